// The serving end of the two-process remote-call tests: connects to the pipe
// named on the command line and answers "echo" (every value kind back) and
// "getWidth" on its reader thread until "Quit"; with a second argument
// "serve" it serves on its main thread instead (for the benchmark, without
// the reader thread's polling).
#include <atomic>
#include <chrono>
#include <thread>

#include "peru/memory_block.h"
#include "peru/pipe_manager.h"
#include "peru/remote_stream_client.h"

namespace {

using namespace peru;

struct SRecord {
    int32_t nSize;
    int32_t nValue;
};

// Reads the arguments, then hands each one back as a result.
class CEcho : public CRemoteFunction {
public:
    CEcho() : CRemoteFunction("echo") {
        addArgument(m_int = newObject<CRemoteVarInteger>("nValue", 0));
        addArgument(m_int64 = newObject<CRemoteVarInteger64>("nBig", 0));
        addArgument(m_double = newObject<CRemoteVarDouble>("fTime", 0));
        addArgument(m_bool = newObject<CRemoteVarBool>("bFlag", false));
        addArgument(m_string = newObject<CRemoteVarString>("sText", ""));
        addArgument(m_uri = newObject<CRemoteVarURI>("uri", nullptr));
        addArgument(m_object = newObject<CRemoteVarObject>("pBlock", makeMemoryBlock(0)));
        addArgument(m_record = newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{}));
        for (const P<CRemoteVar>& argument : getArguments())
            addResult(argument);
    }
    void execute() override { m_int->setValue(m_int->getValue() + 1); }

private:
    P<CRemoteVarInteger> m_int;
    P<CRemoteVarInteger64> m_int64;
    P<CRemoteVarDouble> m_double;
    P<CRemoteVarBool> m_bool;
    P<CRemoteVarString> m_string;
    P<CRemoteVarURI> m_uri;
    P<CRemoteVarObject> m_object;
    P<CRemoteVarStruct<SRecord>> m_record;
};

class CGetWidth : public CRemoteFunction {
public:
    CGetWidth() : CRemoteFunction("getWidth") {
        addResult(newObject<CRemoteVarInteger>("Result", 640));
    }
    void execute() override {}
};

std::atomic<bool> g_quit{false};

class CQuit : public CRemoteVoid {
public:
    CQuit() : CRemoteVoid("Quit") {}
    void execute() override { g_quit = true; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return 2;
    P<IPipeClient> pipe = getPipeManager()->createPipeClient(String(argv[1]));
    if (!pipe->connect())
        return 3;
    auto remote = newObject<CRemoteStreamClient>(pipe->getInStream(), pipe->getOutStream());
    remote->registerProcedure(newObject<CEcho>());
    remote->registerProcedure(newObject<CGetWidth>());
    remote->registerProcedure(newObject<CQuit>());
    if (argc == 3) {
        while (!g_quit)
            remote->serveOnce();
        return 0;
    }
    remote->startThread(1);
    for (int i = 0; i < 30000 && !g_quit && pipe->isConnected(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    remote->stopThread();
    return g_quit ? 0 : 4;
}
