// The worker's pipe loop and handlers against a test editor that serves the
// real pipe and writes packets, or crafted bytes, to a real vornexa: exit
// statuses, replies, handles and the error report byte for byte.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "mge/slv/ack_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "peru/i_pipe_server.h"
#include "peru/object.h"
#include "peru/pipe_manager.h"
#include "peru/win32/utf8_text.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

// Runs a real worker process at the far end of a pipe that the test serves, writes packets or raw
// bytes to it, and judges it by its replies, exit status and report file. SetUp creates the pipe
// server and passes acceptClient a listener that spawns the worker once the pipe exists. A test
// then sends its requests, reads the replies in the same order and calls exitStatus, which reaps
// the process; the report is read after that, when the worker can no longer write to it. TearDown
// kills a worker that is still running.
extern char** environ;

namespace {

using mge::slv::CFunctionCallPacket;

// Lowest byte first: 17 gives 11 00 00 00 in hex. The shift works on the unsigned value, so a
// negative number gives its two's complement bytes: -5 becomes fb ff ff ff.
std::string int32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char(uint32_t(value) >> (8 * i));
    return bytes;
}

/// A wire string: length, then the bytes.
std::string wire(const std::string& text) { return int32(int32_t(text.size())) + text; }

/// Starts the worker when the pipe exists.
class CWorkerStarter : public peru::CObject,
                       public virtual peru::IPipeServer::IPipeCreatedListener {
public:
    CWorkerStarter(std::string pipeName, std::string reportUri)
        : m_pipeName(std::move(pipeName)), m_reportUri(std::move(reportUri)) {}
    // Hands the worker this process's id, the pipe name and the report's address, in that order.
    // The answer is false when the process could not be spawned.
    bool onPipeCreated() override {
        const std::string program = lumi_test::programFolder() + "/vornexa";
        const std::string self = std::to_string(getpid());
        // The array points into the strings, which therefore have to live until posix_spawn
        // returns.
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(self.c_str()),
                        const_cast<char*>(m_pipeName.c_str()),
                        const_cast<char*>(m_reportUri.c_str()), nullptr};
        return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
    }
    // Stays 0 until the spawn. TearDown checks for this, because kill with pid 0 would signal the
    // test's own process group.
    pid_t pid = 0;

private:
    std::string m_pipeName;
    std::string m_reportUri;
};

/// One worker on a pipe this test serves.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps test programs that run side by side apart, and the counter keeps
        // the tests within one program apart.
        const std::string name =
            "vornexa-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        // Created empty beforehand, so a worker that reports nothing leaves a file that reads as
        // "".
        m_folder.write("report", "");
        m_server = peru::getPipeManager()->createPipeServer(peru::win32::fromUTF8Bytes(name));
        m_starter = peru::newObject<CWorkerStarter>(name, "file://" + m_folder.path("report"));
        m_pipe = m_server->acceptClient(m_starter.get());
        ASSERT_TRUE(m_pipe);
    }
    void TearDown() override {
        // A process that was already reaped is left alone, since the system may have given its id
        // to another one.
        if (m_starter->pid > 0 && !m_exited) {
            kill(m_starter->pid, SIGKILL);
            waitpid(m_starter->pid, nullptr, 0);
        }
    }
    void send(const std::string& bytes) {
        m_pipe->write(bytes.data(), int32_t(bytes.size()));
    }
    void send(const CFunctionCallPacket& call) { mge::slv::writePacket(m_pipe.get(), &call); }
    /// A call's reply "intresult", or -100 when the reply is no result.
    int32_t result() {
        // Takes the next packet from the pipe, whichever request it answers, so reads must follow
        // the order of the requests. An acknowledgement or a call with an id other than 1 gives
        // -100, which no test expects.
        peru::P<mge::slv::IDataPacket> reply = mge::slv::readPacket(m_pipe.get());
        auto* call = dynamic_cast<CFunctionCallPacket*>(reply.get());
        return call && call->getFunctionId() == 1 ? call->getIntParameter("intresult") : -100;
    }
    std::string replyType() {
        return peru::win32::toUTF8Bytes(mge::slv::readPacket(m_pipe.get())->getTypeName());
    }
    /// Closes the editor's end and answers the worker's exit status (-1 when
    /// it did not end within 10 s).
    int exitStatus(bool close = true) {
        if (close) {
            // Both the client end and the server go, so the worker finds its pipe closed. With
            // close false the pipe stays open and the worker has to end of its own accord.
            m_pipe = nullptr;
            m_server->stop();
        }
        for (int i = 0; i < 1000; ++i) {
            int status = 0;
            // WNOHANG answers 0 while the worker still runs, so 1000 rounds of 10 ms make up the
            // 10 s.
            if (waitpid(m_starter->pid, &status, WNOHANG) == m_starter->pid) {
                m_exited = true;
                // A worker ended by a signal has no exit status and also gives -1.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    std::string report() const { return m_folder.read("report"); }

    lumi_test::CTempFolder m_folder;
    peru::P<peru::IPipeServer> m_server;
    peru::P<CWorkerStarter> m_starter;
    peru::P<peru::IPipeClient> m_pipe;
    bool m_exited = false;
};

// Parameters travel as text, numbers too: handle 1 is sent as "1".
peru::P<CFunctionCallPacket> call(int32_t id, std::vector<std::pair<const char*, std::string>> parameters = {}) {
    peru::P<CFunctionCallPacket> packet = peru::newObject<CFunctionCallPacket>(id);
    for (const auto& [name, value] : parameters)
        packet->setParameter(name, peru::win32::fromUTF8Bytes(value));
    return packet;
}

TEST_F(ProtocolTest, BouncesComeBackByteForByteAndAClosedPipeEndsWith254) {
    // The explicit length 9 keeps the leading zero byte in the string. The packet has 30 bytes: 4
    // + 13 for the type name and 4 + 9 for the content.
    const std::string bounce = wire("CBouncePacket") + wire(std::string("\x00\x01\xff bytes", 9));
    // The second round shows that the worker reads on after it has replied.
    for (int i = 0; i < 2; ++i) {
        send(bounce);
        std::string back(bounce.size(), '\0');
        ASSERT_TRUE(m_pipe->getInStream());
        m_pipe->getInStream()->readFully(back.data(), int32_t(back.size()));
        EXPECT_EQ(bounce, back);
    }
    EXPECT_EQ(254, exitStatus());
    EXPECT_EQ("", report());
}

TEST_F(ProtocolTest, AnAcknowledgementOutsideACallEndsWith253) {
    mge::slv::writePacket(m_pipe.get(), peru::newObject<mge::slv::CAckPacket>().get());
    // The pipe stays open, so the status comes from the packet and not from a closed pipe, which
    // would give 254.
    EXPECT_EQ(253, exitStatus(false));
}

TEST_F(ProtocolTest, HandlesCountFromZeroAndRepliesFollowTheRequest) {
    const std::string out = "file://" + m_folder.path("x.wmv");
    // Had either of these two been answered, the first result() below would read that answer and
    // not handle 0.
    send(*call(0));   // not a request: ignored
    send(*call(12));  // a call-back id: ignored
    send(*call(2, {{"outputfileuri", out}, {"twopassencoding", "0"}}));
    EXPECT_EQ(0, result());
    send(*call(2, {{"outputfileuri", out}, {"twopassencoding", "1"}}));
    EXPECT_EQ(1, result());
    send(*call(5, {{"graphbuilderhandle", "1"}, {"outputfileuri", out + ".xml"}}));
    EXPECT_EQ("CAckPacket", replyType());
    // Nothing is read for this call; the next acknowledgement belongs to call 7.
    send(*call(6, {{"graphbuilderhandle", "1"}}));  // no reply
    send(*call(7, {{"graphbuilderhandle", "0"}}));
    EXPECT_EQ("CAckPacket", replyType());
    send(*call(9, {{"graphbuilderhandle", "0"}, {"logfileuri", out + ".log"}}));
    EXPECT_EQ("CAckPacket", replyType());
    send(*call(10, {{"graphbuilderhandle", "1"}, {"encodertype", "0"}}));
    EXPECT_EQ("CAckPacket", replyType());
    // 254 is the ending by a closed pipe, so none of the calls above was refused: a bad handle
    // ends the worker with 0 and a report.
    EXPECT_EQ(254, exitStatus());
    EXPECT_EQ("", report());
}

// The bytes go to the pipe unchanged, without the packet classes, so they can hold lengths and
// counts that a proper packet would not.
struct SBadInput {
    const char* name;
    std::string bytes;
    std::string report;
};

// Makes googletest print the case by its name.
void PrintTo(const SBadInput& input, std::ostream* out) { *out << input.name; }

class BadInputTest : public ProtocolTest, public ::testing::WithParamInterface<SBadInput> {};

TEST_P(BadInputTest, WritesTheReportAndEndsWith0) {
    send(GetParam().bytes);
    // The worker ends by itself on bad input while the pipe is still open, and with 0; that input
    // was refused shows in the report.
    EXPECT_EQ(0, exitStatus(false));
    EXPECT_EQ(GetParam().report, report());
}

// The type name that starts a call. After it come the id, the parameter count, and a name and a
// value for each parameter: id 5, count 1, "graphbuilderhandle", "7" in the first case, where no
// handle has been made yet.
const std::string kCall = wire("CFunctionCallPacket");

// The last three cases stop at a length or count with little or nothing behind it. As the pipe
// stays open, the worker has to refuse the number itself: waiting for the announced 0x7fffffff
// bytes would never end.
INSTANTIATE_TEST_SUITE_P(
    Worker, BadInputTest,
    ::testing::Values(
        SBadInput{"invalid handle",
                  kCall + int32(5) + int32(1) + wire("graphbuilderhandle") + wire("7"),
                  "peru::CException\nType: vornexa error\ntext: invalid graphbuilderhandle"},
        SBadInput{"id 17", kCall + int32(17) + int32(0),
                  "peru::CException\nType: vornexa error\ntext: invalid function call id: 17"},
        SBadInput{"id -1", kCall + int32(-1) + int32(0),
                  "peru::CException\nType: vornexa error\ntext: invalid function call id: -1"},
        SBadInput{"huge string", kCall + int32(2) + int32(1) + int32(0x7fffffff),
                  "peru::CException\nType: vornexa error\ntext: String length too large"},
        SBadInput{"negative string", int32(-5) + "x",
                  "peru::CException\nType: vornexa error\ntext: String length invalid"},
        SBadInput{"parameter count", kCall + int32(2) + int32(1000000),
                  "peru::CException\nType: vornexa error\ntext: Parameter count too large"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Googletest takes letters, digits and underscores in these names, so "id 17" becomes
        // "id_17" and "id -1" becomes "id__1". The results must stay distinct.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

}  // namespace
