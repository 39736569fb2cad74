// Tests of the named-pipe client inside one process: a server accepts on
// its own thread and both ends talk through real sockets.
#include "peru/win32/pipe_client.h"

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/pipe_manager.h"
#include "peru/pipe_read_errors.h"
#include "peru/win32/pipe_server.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru::win32 {
namespace {

String uniqueName(const char* base) {
    static int counter = 0;
    std::string name =
        std::string(base) + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    return String::fromUTF8(name.c_str(), static_cast<int>(name.size()));
}

// Connects a client from another thread once the server's pipe exists.
class CConnectingListener : public CObject, public virtual IPipeServer::IPipeCreatedListener {
public:
    explicit CConnectingListener(P<IPipeClient> client) : m_client(std::move(client)) {}
    ~CConnectingListener() override {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool onPipeCreated() override {
        m_thread = std::thread([this] { m_connected = m_client->connect(); });
        return true;
    }
    void wait() { m_thread.join(); }
    bool m_connected = false;

private:
    P<IPipeClient> m_client;
    std::thread m_thread;
};

// A connected pair: the accepted (server) end and the named (child) end.
class CPipeClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        String name = uniqueName("client");
        m_server = getPipeManager()->createPipeServer(name);
        m_named = getPipeManager()->createPipeClient(name);
        P<CConnectingListener> listener = newObject<CConnectingListener>(m_named);
        m_accepted = m_server->acceptClient(listener.get());
        listener->wait();
        ASSERT_TRUE(listener->m_connected);
        ASSERT_NE(nullptr, m_accepted);
    }
    static bool waitForBytes(IPipeClient& client, int32_t count) {
        for (int i = 0; i < 500 && client.bytesAvailable() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return client.bytesAvailable() >= count;
    }
    P<IPipeServer> m_server;
    P<IPipeClient> m_named;
    P<IPipeClient> m_accepted;
};

TEST_F(CPipeClientTest, ReadWaitsForAllBytesAcrossWrites) {
    EXPECT_EQ(0, m_accepted->bytesAvailable());
    m_named->write("abcd", 4);
    m_named->write("efgh", 4);
    char bytes[8];
    m_accepted->read(bytes, 8);
    EXPECT_EQ("abcdefgh", std::string(bytes, 8));

    // A read of part of a write leaves the rest waiting.
    m_accepted->write("0123456789", 10);
    ASSERT_TRUE(waitForBytes(*m_named, 10));
    EXPECT_EQ(10, m_named->bytesAvailable());
    m_named->read(bytes, 4);
    EXPECT_EQ("0123", std::string(bytes, 4));
    EXPECT_EQ(6, m_named->bytesAvailable());
    EXPECT_TRUE(m_named->writeByte('z'));
    m_accepted->read(bytes, 1);
    EXPECT_EQ('z', bytes[0]);
}

TEST_F(CPipeClientTest, InStreamDeliversOnlyWhatWaits) {
    P<IPipeInStream> in = m_accepted->getInStream();
    ASSERT_NE(nullptr, in);
    char bytes[16];
    EXPECT_EQ(0, in->read(bytes, 16));  // an idle pipe does not block
    P<IPipeOutStream> out = m_named->getOutStream();
    out->write("hello", 5);
    ASSERT_TRUE(waitForBytes(*m_accepted, 5));
    EXPECT_EQ(5, in->read(bytes, 16));
    EXPECT_EQ("hello", std::string(bytes, 5));
    EXPECT_EQ(-1, in->getLength());
    EXPECT_FALSE(in->isAtEnd());
}

TEST_F(CPipeClientTest, EndOfPeerIsTheFinishedError) {
    m_named->write("last", 4);
    m_named->close();
    // Waiting bytes are still delivered; then the read meets the end.
    char bytes[4];
    m_accepted->read(bytes, 4);
    EXPECT_EQ("Pipe was closed",
              lumi_test::errorTextOf<CFinishedError>([&] { m_accepted->read(bytes, 1); }));
    EXPECT_FALSE(m_accepted->isConnected());
    EXPECT_EQ(nullptr, m_accepted->getInStream());
    EXPECT_EQ(nullptr, m_accepted->getOutStream());
    EXPECT_EQ("Invalid pipe handle",
              lumi_test::errorTextOf<CException>([&] { m_accepted->write("x", 1); }));
}

TEST_F(CPipeClientTest, WaitForBytesWakesOnDataAndOnTheEnd) {
    EXPECT_FALSE(m_accepted->waitForBytes(20));  // nothing came: the wait runs out
    std::thread writer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        m_named->write("go", 2);
    });
    EXPECT_TRUE(m_accepted->waitForBytes(10000));
    writer.join();
    EXPECT_EQ(2, m_accepted->bytesAvailable());
    char bytes[2];
    m_accepted->read(bytes, 2);

    m_named->close();
    EXPECT_TRUE(m_accepted->waitForBytes(10000));
    EXPECT_FALSE(m_accepted->isConnected());
    EXPECT_TRUE(m_accepted->waitForBytes(10000));  // a closed end does not wait
}

TEST_F(CPipeClientTest, LivenessTestMarksAGonePeerClosed) {
    m_accepted = nullptr;
    m_server->stop();  // drops the server's connection, closing its end
    for (int i = 0; i < 100 && m_named->isConnected(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(m_named->isConnected());
    EXPECT_THROW(m_named->writeByte('x'), CException);
}

TEST_F(CPipeClientTest, BrokenPipeFoundByWriteIsReported) {
    // Keep the named end "connected" in its own eyes: the peer goes, and the
    // next writes fail without raising SIGPIPE.
    m_server->stop();
    m_accepted->close();
    bool ok = true;
    for (int i = 0; i < 10 && ok; ++i)
        ok = m_named->writeByte('x');
    EXPECT_FALSE(ok);
    EXPECT_EQ("Error write data to pipe",
              lumi_test::errorTextOf<CException>([&] { m_named->write("abc", 3); }));
}

TEST_F(CPipeClientTest, CloseFromAnotherThreadAbortsAWaitingRead) {
    std::thread closer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_accepted->close();
    });
    char byte;
    EXPECT_EQ("Read was aborted",
              lumi_test::errorTextOf<CAbortedError>([&] { m_accepted->read(&byte, 1); }));
    closer.join();
    EXPECT_EQ("Invalid pipe handle",
              lumi_test::errorTextOf<CException>([&] { m_accepted->read(&byte, 1); }));
}

TEST_F(CPipeClientTest, ConnectingAgainKeepsTheOpenPipe) {
    EXPECT_TRUE(m_named->connect());
    m_named->write("x", 1);
    char byte;
    m_accepted->read(&byte, 1);
    EXPECT_EQ('x', byte);
}

TEST_F(CPipeClientTest, AttachmentIsKeptAndReplaced) {
    P<CObject> first = newObject<CObject>();
    m_accepted->setAttachment(first.get());
    EXPECT_EQ(cast<IBase>(first.get()), m_accepted->getAttachment().get());
    m_accepted->setAttachment(nullptr);
    EXPECT_EQ(nullptr, m_accepted->getAttachment());
}

TEST(CPipeClientAloneTest, ConnectWithoutServerAnswersFalse) {
    P<IPipeClient> client = getPipeManager()->createPipeClient(uniqueName("nobody"));
    EXPECT_FALSE(client->connect());
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(nullptr, client->getInStream());
    EXPECT_EQ("Invalid pipe handle",
              lumi_test::errorTextOf<CException>([&] { client->bytesAvailable(); }));
}

TEST(CPipeClientAloneTest, NameTooLongForASocketPathIsRefused) {
    String name = String::fromUTF8(std::string(200, 'n').c_str(), 200);
    EXPECT_THROW(getPipeManager()->createPipeClient(name), CInvalidArgError);
    EXPECT_THROW(getPipeManager()->createPipeServer(name), CInvalidArgError);
}

}  // namespace
}  // namespace peru::win32
