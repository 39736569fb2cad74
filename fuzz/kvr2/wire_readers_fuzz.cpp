// Reads arbitrary bytes as what a plug-in host process sends (the first byte
// chooses): an audio chunk in its pipe form, a framework context, or log
// text merged into the plug-in log; then writes or prints what was read.
// Errors of our own classes are the expected outcome; crashes, sanitizer
// reports and huge allocations are faults.
#include <cstddef>
#include <cstdint>

#include "kvr2/audio/audio_chunk_remote.h"
#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/log_manager.h"
#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/memory_manager.h"
#include "support/fuzz_input.h"

namespace {

using peru::P;

void writeBack(peru::ISerializable& object) {
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(0);
    auto out = peru::newObject<peru::CDataOutStream>(
        peru::newObject<peru::CMemoryIOStream>(block.get()).get());
    object.write(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    try {
        P<peru::CMemoryBlock> block = lumi_fuzz::memoryBlockOf(data + 1, size - 1);
        auto in = peru::newObject<peru::CDataInStream>(
            peru::newObject<peru::CMemoryIOStream>(block.get()).get());
        switch (data[0] % 3) {
        case 0: {
            auto chunk = peru::newObject<kvr2::audio::CAudioChunkRemote>(
                nullptr, peru::CMemoryManager::create());
            while (!in->isAtEnd() && in->getPosition() < in->getLength()) {
                chunk->read(in.get());
                writeBack(*chunk);
            }
            break;
        }
        case 1: {
            auto context = peru::newObject<kvr2::audio::CKVRContextAudio>();
            context->read(in.get());
            writeBack(*context);
            break;
        }
        default: {
            auto log = peru::newObject<kvr2::common::CLogManager>(peru::String("log"));
            log->logXml(kvr2::common::kLogError,
                        peru::String::fromUTF8(reinterpret_cast<const char*>(data + 1),
                                               static_cast<int>(size - 1)));
            log->toString();
            break;
        }
        }
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
