// Reads arbitrary bytes as a raw progress picture, as the editor reads them
// from the worker pipe: the first byte chooses RGB or YUV 4:2:0, the rest is
// the picture's raw form. A picture that was read is written back. Stream
// errors are the expected outcome; crashes, sanitizer reports and
// allocations beyond the picture limit are faults.
#include <cstddef>
#include <cstdint>

#include "moviedisc/kvrstatus/rgb_image.h"
#include "moviedisc/kvrstatus/yuv420_image.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace moviedisc::kvrstatus;
    if (size == 0 || size > (1u << 20))
        return 0;
    try {
        peru::P<peru::CMemoryBlock> block = lumi_fuzz::memoryBlockOf(data + 1, size - 1);
        peru::P<peru::CMemoryIOStream> in =
            peru::newObject<peru::CMemoryIOStream>(block.get(), nullptr);
        peru::P<IImage> image;
        if (data[0] & 1)
            image = peru::newObject<CYUV420Image>();
        else
            image = peru::newObject<CRGBImage>();
        image->readFrom(in.get());
        peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
        image->writeTo(out.get());
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
