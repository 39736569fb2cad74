// Tests of the named-pipe server: a real child process (this test program
// started again from `onPipeCreated`) exchanging 1 MB each way, the accept
// limit, the refusal of other users, the accept thread with its listeners,
// and the write-to-all stream.
#include "peru/win32/pipe_server.h"

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/pipe_manager.h"
#include "peru/pipe_read_errors.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/spawn.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"
#include "support/string_printer.h"

extern char** environ;

namespace peru::win32 {
namespace pipe_server_test {
namespace {

constexpr int32_t kMegabyte = 1 << 20;
constexpr const char* kPeerVariable = "LUMI_PIPE_TEST_PEER";

String uniqueName(const char* base) {
    static int counter = 0;
    std::string name =
        std::string(base) + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    return String::fromUTF8(name.c_str(), static_cast<int>(name.size()));
}

std::vector<char> pattern(int32_t size, int seed) {
    std::vector<char> bytes(static_cast<size_t>(size));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 31 + static_cast<size_t>(seed)) % 251);
    return bytes;
}

// The child's side: runs only when the parent test started this program with
// the pipe name in the environment.
TEST(CPipeServerPeerTest, EchoesOneMegabyteTransformed) {
    const char* name = std::getenv(kPeerVariable);
    if (!name)
        GTEST_SKIP() << "runs as the child of CPipeServerTest.TwoProcessesExchangeOneMegabyte";
    P<IPipeClient> client =
        getPipeManager()->createPipeClient(String::fromUTF8(name, static_cast<int>(strlen(name))));
    ASSERT_TRUE(client->connect());
    std::vector<char> received(kMegabyte);
    client->read(received.data(), kMegabyte);
    ASSERT_EQ(pattern(kMegabyte, 1), received);
    std::vector<char> answer = pattern(kMegabyte, 2);
    client->write(answer.data(), kMegabyte);
    client->close();
}

// Starts this program as the child once the pipe exists.
class CChildStarter : public CObject, public virtual IPipeServer::IPipeCreatedListener {
public:
    explicit CChildStarter(std::string name) : m_name(std::move(name)) {}
    bool onPipeCreated() override {
        std::string filter = "--gtest_filter=CPipeServerPeerTest.EchoesOneMegabyteTransformed";
        std::string self = "/proc/self/exe";
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        environment.push_back(std::string(kPeerVariable) + "=" + m_name);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        char* argv[] = {self.data(), filter.data(), nullptr};
        return posix_spawn(&m_pid, self.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
    }
    int waitForExit() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t m_pid = -1;

private:
    std::string m_name;
};

TEST(CPipeServerTest, TwoProcessesExchangeOneMegabyte) {
    String name = uniqueName("exchange");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    P<CChildStarter> starter = newObject<CChildStarter>(toUTF8Bytes(name));
    P<IPipeClient> client = server->acceptClient(starter.get());
    ASSERT_NE(nullptr, client);
    EXPECT_EQ(1, server->getClientCount());

    std::vector<char> sent = pattern(kMegabyte, 1);
    client->write(sent.data(), kMegabyte);
    std::vector<char> received(kMegabyte);
    client->read(received.data(), kMegabyte);
    EXPECT_EQ(pattern(kMegabyte, 2), received);
    // The child's end shows as the finished error.
    char byte;
    EXPECT_THROW(client->read(&byte, 1), CFinishedError);
    EXPECT_EQ(0, starter->waitForExit());
}

TEST(CPipeServerTest, GivesUpWhenNoClientComes) {
    P<IPipeServer> server = getPipeManager()->createPipeServer(uniqueName("nobody"));
    cast<CPipeServer>(server.get())->setAcceptLimit(100);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(nullptr, server->acceptClient(nullptr));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(0, server->getClientCount());
}

// Connects from another thread and keeps the outcome.
class CConnectingListener : public CObject, public virtual IPipeServer::IPipeCreatedListener {
public:
    CConnectingListener(String name, bool answer) : m_name(std::move(name)), m_answer(answer) {}
    ~CConnectingListener() override {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool onPipeCreated() override {
        m_socketExists = access(toUTF8Bytes(m_path).c_str(), F_OK) == 0;
        if (m_answer) {
            m_thread = std::thread([this] {
                m_client = getPipeManager()->createPipeClient(m_name);
                m_connected = m_client->connect();
            });
        }
        return m_answer;
    }
    void join() { m_thread.join(); }
    String m_name;
    String m_path;
    bool m_answer;
    bool m_socketExists = false;
    bool m_connected = false;
    P<IPipeClient> m_client;
    std::thread m_thread;
};

TEST(CPipeServerTest, PeerOfAnotherUserIsRefused) {
    String name = uniqueName("foreign");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    auto* concrete = cast<CPipeServer>(server.get());
    concrete->setAcceptLimit(300);
    concrete->setPeerUserIdForTesting(geteuid() + 1);  // this process counts as a stranger
    P<CConnectingListener> listener = newObject<CConnectingListener>(name, true);
    EXPECT_EQ(nullptr, server->acceptClient(listener.get()));
    listener->join();
    ASSERT_TRUE(listener->m_connected);
    // The refused connection was closed by the server.
    char byte;
    EXPECT_THROW(listener->m_client->read(&byte, 1), CFinishedError);
}

TEST(CPipeServerTest, OnlyTheExpectedProcessIsAdmittedAndItsEndEndsTheWait) {
    String name = uniqueName("expected");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    int error = 0;
    pid_t child = os::spawnProcess("/bin/sleep", {"sleep", "0.5"}, "", 0, error);
    ASSERT_GT(child, 0);
    cast<CPipeServer>(server.get())->setExpectedPeerProcess(child);
    // This process connects in the child's place and is refused; the child's
    // end ends the wait long before the accept limit.
    P<CConnectingListener> listener = newObject<CConnectingListener>(name, true);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(nullptr, server->acceptClient(listener.get()));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    listener->join();
    ASSERT_TRUE(listener->m_connected);
    char byte;
    EXPECT_THROW(listener->m_client->read(&byte, 1), CFinishedError);
    int exitCode = -1;
    EXPECT_TRUE(os::waitForChild(child, 5000, exitCode));
    EXPECT_EQ(0, exitCode);
}

TEST(CPipeServerTest, DecliningListenerLeavesNoPipe) {
    String name = uniqueName("declined");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    P<CConnectingListener> listener = newObject<CConnectingListener>(name, false);
    listener->m_path = server->getPipeName();
    EXPECT_EQ(nullptr, server->acceptClient(listener.get()));
    EXPECT_TRUE(listener->m_socketExists);
    EXPECT_NE(0, access(toUTF8Bytes(server->getPipeName()).c_str(), F_OK));
    EXPECT_FALSE(getPipeManager()->createPipeClient(name)->connect());
}

TEST(CPipeServerTest, SocketIsPrivateToTheUser) {
    String name = uniqueName("private");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    P<CConnectingListener> listener = newObject<CConnectingListener>(name, true);
    std::string path = toUTF8Bytes(server->getPipeName());
    struct stat socketInfo {};
    struct stat folderInfo {};
    class CProbe : public CObject, public virtual IPipeServer::IPipeCreatedListener {
    public:
        CProbe(std::string path, struct stat& socket, struct stat& folder,
               CConnectingListener& next)
            : m_path(std::move(path)), m_socket(socket), m_folder(folder), m_next(next) {}
        bool onPipeCreated() override {
            stat(m_path.c_str(), &m_socket);
            stat(m_path.substr(0, m_path.rfind('/')).c_str(), &m_folder);
            return m_next.onPipeCreated();
        }
        std::string m_path;
        struct stat& m_socket;
        struct stat& m_folder;
        CConnectingListener& m_next;
    };
    P<CProbe> probe = newObject<CProbe>(path, socketInfo, folderInfo, *listener);
    EXPECT_NE(nullptr, server->acceptClient(probe.get()));
    listener->join();
    EXPECT_EQ(0600u, socketInfo.st_mode & 0777);
    EXPECT_EQ(0700u, folderInfo.st_mode & 0777);
}

// Records what the server reports.
class CRecordingListener : public CObject, public virtual IPipeServerListener {
public:
    void onClientConnected(IPipeServer*, IPipeClient*) override { ++m_connected; }
    void onClientDisconnected(IPipeServer*, IPipeClient*) override { ++m_disconnected; }
    void onDataAvailable(IPipeServer*, IPipeClient* client) override {
        ++m_data;
        // Consume, so that the next poll does not report the same bytes.
        char bytes[64];
        client->read(bytes, std::min(client->bytesAvailable(), 64));
    }
    std::atomic<int> m_connected{0};
    std::atomic<int> m_disconnected{0};
    std::atomic<int> m_data{0};
};

bool waitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

TEST(CPipeServerTest, AcceptThreadReportsConnectionsDataAndEnds) {
    String name = uniqueName("thread");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    server->setWaitInterval(20);
    P<CRecordingListener> recorder = newObject<CRecordingListener>();
    server->addListener(recorder.get());
    EXPECT_EQ(nullptr, server->getOutStream());
    EXPECT_EQ("Error write to server clients. No clients connected.",
              lumi_test::errorTextOf<CException>([&] { server->writeToAll("x", 1); }));

    server->start();
    EXPECT_TRUE(server->isRunning());
    EXPECT_TRUE(server->getListeningSignal()->wait(0));
    P<IPipeClient> first = getPipeManager()->createPipeClient(name);
    P<IPipeClient> second = getPipeManager()->createPipeClient(name);
    ASSERT_TRUE(first->connect());
    ASSERT_TRUE(second->connect());
    ASSERT_TRUE(waitUntil([&] { return server->getClientCount() == 2; }));
    // The signals are set after the listeners heard of the change.
    EXPECT_TRUE(server->getConnectedSignal()->wait(5000));
    EXPECT_EQ(2, recorder->m_connected.load());

    // One block to every client, also through the stream.
    P<IPipeOutStream> out = server->getOutStream();
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(out.get(), server->getOutStream().get());
    EXPECT_EQ(2, server->writeToAll("ab", 2));
    out->write("c", 1);
    char bytes[3];
    first->read(bytes, 3);
    EXPECT_EQ("abc", std::string(bytes, 3));
    second->read(bytes, 3);
    EXPECT_EQ("abc", std::string(bytes, 3));

    // Data of a client with an attachment is not reported.
    server->getClient(0)->setAttachment(server.get());
    first->write("quiet", 5);
    second->write("loud", 4);
    ASSERT_TRUE(waitUntil([&] { return recorder->m_data.load() == 1; }));

    second->close();
    ASSERT_TRUE(waitUntil([&] { return recorder->m_disconnected.load() == 1; }));
    EXPECT_TRUE(server->getDisconnectedSignal()->wait(5000));
    EXPECT_EQ(1, server->getClientCount());
    EXPECT_EQ(1, recorder->m_data.load());

    server->stop();
    EXPECT_FALSE(server->isRunning());
    EXPECT_EQ(0, server->getClientCount());
    EXPECT_FALSE(server->getListeningSignal()->wait(0));
    server->removeListener(recorder.get());
}

TEST(CPipeServerTest, StartFailsWhenThePipeIsTaken) {
    String name = uniqueName("taken");
    P<IPipeServer> running = getPipeManager()->createPipeServer(name);
    running->start();
    P<IPipeServer> second = getPipeManager()->createPipeServer(name);
    EXPECT_EQ("Error starting Pipe Server",
              lumi_test::errorTextOf<CException>([&] { second->start(); }));
    second->stop();
    running->stop();
}

TEST(CPipeServerTest, PollReportsOneEventPerCallLastConnectionFirst) {
    String name = uniqueName("poll");
    P<IPipeServer> server = getPipeManager()->createPipeServer(name);
    P<CRecordingListener> recorder = newObject<CRecordingListener>();
    server->addOwnedListener(recorder.get());
    std::vector<P<IPipeClient>> peers;
    for (int i = 0; i < 2; ++i) {
        P<CConnectingListener> listener = newObject<CConnectingListener>(name, true);
        ASSERT_NE(nullptr, server->acceptClient(listener.get()));
        listener->join();
        peers.push_back(listener->m_client);
    }
    peers[0]->close();
    peers[1]->close();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    P<IPipeClient> last = server->getClient(1);
    server->pollClients();
    EXPECT_EQ(1, recorder->m_disconnected.load());
    EXPECT_EQ(1, server->getClientCount());
    EXPECT_FALSE(last->isConnected());
    server->pollClients();
    EXPECT_EQ(2, recorder->m_disconnected.load());
    EXPECT_EQ(0, server->getClientCount());
}

TEST(CPipeServerTest, SecurityDescriptorText) {
    using SEntry = CPipeServer::SAccessEntry;
    struct SCase {
        std::vector<SEntry> entries;
        const char* expected;
    };
    const SCase cases[] = {
        {{{1, 1, 8}, {0, 1, 8}}, "D:(A;OICI;GA;;;AU)(A;OICI;GA;;;BA)"},
        {{{2, 0, 3}}, "D:(D;OICI;GRGW;;;AN)"},
        {{{3, 1, 12}, {9, 1, 4}}, "D:(A;OICI;GA;;;BG)(A;OICI;GX;;;)"},
        {{}, "D:"},
    };
    int index = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(String(c.expected), CPipeServer::buildSecurityDescriptor(c.entries));
    }
}

}  // namespace
}  // namespace pipe_server_test
}  // namespace peru::win32
