// Feeds arbitrary bytes as the replies of a plug-in host to the remote
// plug-in, source and format clients: each pass makes one call (a byte of
// the input chooses which) and the rest of the input is what the host
// answers. Errors of our own classes are the expected outcome; crashes,
// sanitizer reports, hangs and huge allocations are faults.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kvr2/common/format_client.h"
#include "kvr2/common/kvr_plugin_client.h"
#include "kvr2/common/source_client.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/memory_manager.h"
#include "peru/uri.h"

namespace {

using peru::P;

void callOne(uint8_t choice, kvr2::common::CKVRPluginClient& plugin,
             kvr2::common::CSourceClient& source, kvr2::common::CFormatClient& format) {
    switch (choice % 12) {
    case 0: plugin.getValidTypes(); break;
    case 1: plugin.getValidExtensions(3); break;
    case 2: plugin.tryCreateSource(peru::makeURI(peru::String("file:///a.tpv")), 3, true, nullptr); break;
    case 3: plugin.tryCreateFormat(peru::makeURI(peru::String("file:///a.pcm")), 16, true, nullptr); break;
    case 4: source.getNextPicture(); break;
    case 5: source.getNextAudioChunk(); break;
    case 6: source.getURI(); break;
    case 7: source.getAudioStreamInfos(); break;
    case 8: format.getVideoParameter(); break;
    case 9: format.getEstimatedSizeBytes(1.0); break;
    case 10: plugin.getLog(); break;
    default: source.getDuration(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20))
        return 0;
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(size - 1));
    std::memcpy(block->getData(), data + 1, size - 1);
    auto in = peru::newObject<peru::CMemoryIOStream>(block.get());
    auto out = peru::newObject<peru::CMemoryIOStream>();
    P<peru::IMemoryManager> memory = peru::CMemoryManager::create();
    auto plugin = peru::newObject<kvr2::common::CKVRPluginClient>(in, out, memory);
    auto source = peru::newObject<kvr2::common::CSourceClient>(in, out, memory);
    auto format = peru::newObject<kvr2::common::CFormatClient>(in, out, memory);
    uint8_t choice = data[0];
    // Each pass consumes input or breaks a client, so this loop ends.
    for (int pass = 0; pass < 16 && in->getPosition() < in->getLength(); ++pass) {
        try {
            callOne(choice, *plugin, *source, *format);
        } catch (const peru::CException&) {
        }
        choice = static_cast<uint8_t>(choice * 7 + 3);
    }
    return 0;
}
