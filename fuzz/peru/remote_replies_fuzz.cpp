// Feeds arbitrary bytes to both sides of the remote-call layer: as the reply
// to calls of every value kind, and as incoming calls to a serving client.
// Errors of our own classes are the expected outcome; crashes, sanitizer
// reports, hangs and huge allocations are faults.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/remote_stream_client.h"
#include "support/fuzz_input.h"

namespace {

using namespace peru;

class CFuzzFunction : public CRemoteFunction {
public:
    using CRemoteFunction::CRemoteFunction;
    void execute() override {}
};

struct SRecord {
    int32_t nSize;
    int32_t nValue;
};

P<CFuzzFunction> everyKind(const char* name) {
    P<CFuzzFunction> function = newObject<CFuzzFunction>(name);
    function->addArgument(newObject<CRemoteVarString>("sText", ""));
    function->addArgument(newObject<CRemoteVarURI>("uri", nullptr));
    function->addResult(newObject<CRemoteVarInteger>("Result", 0));
    function->addResult(newObject<CRemoteVarInteger64>("nBig", 0));
    function->addResult(newObject<CRemoteVarDouble>("fTime", 0));
    function->addResult(newObject<CRemoteVarBool>("bFlag", false));
    function->addResult(newObject<CRemoteVarString>("sName", ""));
    function->addResult(newObject<CRemoteVarURI>("uri", nullptr));
    function->addResult(newObject<CRemoteVarObject>("pBlock", makeMemoryBlock(0)));
    function->addResult(newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{8, 0}));
    return function;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    P<CMemoryBlock> block = lumi_fuzz::memoryBlockOf(data + 1, size - 1);
    auto in = newObject<CMemoryIOStream>(block.get());
    auto client = newObject<CRemoteStreamClient>(in, newObject<CMemoryIOStream>());
    const bool serving = data[0] % 2 == 1;
    if (serving)
        client->registerProcedure(everyKind("call"));
    P<CFuzzFunction> function = everyKind("call");
    // Each pass consumes at least one byte or ends, so this loop ends.
    for (int pass = 0; pass < 64 && in->getPosition() < in->getLength(); ++pass) {
        try {
            if (serving)
                client->serveCall();
            else
                client->call(function.get());
        } catch (const CException&) {
            if (!serving)
                break;  // the client is broken now
        }
    }
    return 0;
}
