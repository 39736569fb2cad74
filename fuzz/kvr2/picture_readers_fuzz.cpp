// Reads arbitrary bytes as pictures and extension lists in the form a plug-in
// host process sends them (the first byte chooses), then converts, cuts and
// writes back what was read. Errors of our own classes are the expected
// outcome; crashes, sanitizer reports and huge allocations are faults.
#include <cstddef>
#include <cstdint>

#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/plugin_extensions.h"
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

void exercise(kvr2::common::IKVRPicture& picture) {
    const int32_t width = picture.getWidth();
    const int32_t height = picture.getHeight();
    if (static_cast<int64_t>(width) * height > (1 << 20))
        return;
    picture.getRGBPicture();
    if (width >= 2 && height >= 2) {
        picture.getImagePlane(1, 0, 0, 2, 2);
        picture.getImagePlane(2, 0, 0, width & ~1, height & ~1);
    }
    picture.reduceByFour();
    picture.getRGBPicture();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    try {
        P<peru::CMemoryBlock> block = lumi_fuzz::memoryBlockOf(data + 1, size - 1);
        auto in = peru::newObject<peru::CDataInStream>(
            peru::newObject<peru::CMemoryIOStream>(block.get()).get());
        if (data[0] % 2 == 0) {
            auto holder = peru::newObject<kvr2::common::CKVRPictureRemote>(
                nullptr, peru::CMemoryManager::create());
            holder->read(in.get());
            writeBack(*holder);
            exercise(*holder->getPicture());
        } else {
            auto list = peru::newObject<kvr2::common::CPluginExtensions>();
            list->read(in.get());
            writeBack(*list);
        }
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
