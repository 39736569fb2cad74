// Remote calls between two processes over the real pipe layer: every value
// kind round-trips through a serving program whose reader thread answers.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "peru/cast.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/pipe_manager.h"
#include "peru/remote_stream_client.h"
#include "peru/uri.h"
#include "support/outside_tool.h"
#include "support/program_folder.h"

extern char** environ;

namespace remote_pipe_test {
namespace {

using namespace peru;

struct SRecord {
    int32_t nSize;
    int32_t nValue;
};

class CCall : public CRemoteFunction {
public:
    using CRemoteFunction::CRemoteFunction;
    void execute() override {}
};

// Starts the serving program once the pipe exists.
class CPeerStarter : public CObject, public virtual IPipeServer::IPipeCreatedListener {
public:
    explicit CPeerStarter(std::string name) : m_name(std::move(name)) {}
    bool onPipeCreated() override {
        std::string program = lumi_test::programFolder() + "/peru_remote_peer";
        char* argv[] = {program.data(), m_name.data(), nullptr};
        return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
    }
    pid_t pid = -1;

private:
    std::string m_name;
};

P<CCall> echoCall(P<CMemoryBlock> block) {
    P<CCall> echo = newObject<CCall>("echo");
    const P<CRemoteVar> values[] = {
        newObject<CRemoteVarInteger>("nValue", 41),
        newObject<CRemoteVarInteger64>("nBig", int64_t(1) << 40),
        newObject<CRemoteVarDouble>("fTime", 2.5),
        newObject<CRemoteVarBool>("bFlag", true),
        newObject<CRemoteVarString>("sText", String("grüße")),
        newObject<CRemoteVarURI>("uri", makeURI(String("file:///tmp/a%20b.mp3")).get()),
        newObject<CRemoteVarObject>("pBlock", block),
        newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{8, 77})};
    for (const P<CRemoteVar>& value : values)
        echo->addArgument(value);
    // Results are fresh variables of the same names, so reading proves the trip.
    echo->addResult(newObject<CRemoteVarInteger>("nValue", 0));
    echo->addResult(newObject<CRemoteVarInteger64>("nBig", 0));
    echo->addResult(newObject<CRemoteVarDouble>("fTime", 0));
    echo->addResult(newObject<CRemoteVarBool>("bFlag", false));
    echo->addResult(newObject<CRemoteVarString>("sText", ""));
    echo->addResult(newObject<CRemoteVarURI>("uri", nullptr));
    echo->addResult(newObject<CRemoteVarObject>("pBlock", makeMemoryBlock(0)));
    echo->addResult(newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{}));
    return echo;
}

template <class T>
T* result(CCall& call, size_t index) {
    return cast<T>(call.getResults().at(index).get());
}

TEST(RemotePipeTest, EveryValueKindRoundTripsThroughAServingProcess) {
    const std::string name = "remote-" + std::to_string(getpid());
    P<IPipeServer> server = getPipeManager()->createPipeServer(String(name.c_str()));
    auto starter = newObject<CPeerStarter>(name);
    P<IPipeClient> pipe = server->acceptClient(starter.get());
    ASSERT_TRUE(pipe);
    auto client = newObject<CRemoteStreamClient>(pipe->getInStream(), pipe->getOutStream());

    P<CMemoryBlock> block = makeMemoryBlock(3);
    std::memcpy(block->getData(), "xyz", 3);
    P<CCall> echo = echoCall(block);
    client->call(echo.get());
    EXPECT_EQ(42, result<CRemoteVarInteger>(*echo, 0)->getValue());
    EXPECT_EQ(int64_t(1) << 40, result<CRemoteVarInteger64>(*echo, 1)->getValue());
    EXPECT_EQ(2.5, result<CRemoteVarDouble>(*echo, 2)->getValue());
    EXPECT_TRUE(result<CRemoteVarBool>(*echo, 3)->getValue());
    EXPECT_EQ(String("grüße"), result<CRemoteVarString>(*echo, 4)->getValue());
    EXPECT_EQ(String("/tmp/a b.mp3"), result<CRemoteVarURI>(*echo, 5)->getValue()->getPath());
    auto* received = query<IMemoryBlock>(result<CRemoteVarObject>(*echo, 6)->getValue().get());
    ASSERT_NE(nullptr, received);
    EXPECT_EQ("xyz", std::string(reinterpret_cast<const char*>(received->getData()), 3));
    EXPECT_EQ(77, result<CRemoteVarStruct<SRecord>>(*echo, 7)->getValue().nValue);

    P<CCall> getWidth = newObject<CCall>("getWidth");
    getWidth->addResult(newObject<CRemoteVarInteger>("Result", 0));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(640, client->callInteger(getWidth.get()));
    P<CCall> missing = newObject<CCall>("missing");
    EXPECT_THROW(client->call(missing.get()), CRemoteException);
    EXPECT_FALSE(client->isBroken());

    client->quit();
    int status = -1;
    ASSERT_EQ(starter->pid, waitpid(starter->pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST(RemotePipeTest, PythonDecodesARecordedCall) {
    P<CMemoryBlock> sent = makeMemoryBlock(0);
    auto client = newObject<CRemoteStreamClient>(newObject<CMemoryIOStream>(),
                                                 newObject<CMemoryIOStream>(sent.get()));
    class CVoid : public CRemoteVoid {
    public:
        using CRemoteVoid::CRemoteVoid;
        void execute() override {}
    };
    P<CVoid> procedure = newObject<CVoid>("setMaxSize");
    procedure->addArgument(newObject<CRemoteVarInteger>("nWidth", 1920));
    procedure->addArgument(newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{8, -3}));
    client->call(procedure.get());
    const std::string bytes(reinterpret_cast<const char*>(sent->getData()),
                            static_cast<size_t>(sent->getSize()));
    const char* script =
        "import struct,sys\n"
        "d=open(sys.argv[1],'rb').read(); p=0; out=[]\n"
        "def s():\n"
        "    global p; n,=struct.unpack_from('<I',d,p); p+=4; v=d[p:p+n].decode(); p+=n; return v\n"
        "out.append(s()); out.append(s()); out.append(s())\n"
        "v,=struct.unpack_from('<i',d,p); p+=4; out.append(str(v))\n"
        "n,a,b=struct.unpack_from('<Iii',d,p); p+=12; out.append('%d:%d,%d'%(n,a,b))\n"
        "out.append(s()); out.append(str(p==len(d)))\n"
        "print(' '.join(out))\n";
    lumi_test::SToolResult decoded = lumi_test::runTool(
        std::string("python3 -c \"$(cat <<'PY'\n") + script + "PY\n)\" @FILE@", bytes);
    EXPECT_EQ("void setMaxSize nWidth 1920 8:8,-3 execute True\n", decoded.output);
}

}  // namespace
}  // namespace remote_pipe_test
