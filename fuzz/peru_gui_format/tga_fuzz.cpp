// Reads arbitrary bytes as a TGA file, from a stream that knows its length
// or (first byte odd) from one that does not, as a pipe.
#include "image_fuzz.h"
#include "peru/gui/format/tga_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size < 1 || size > lumi_fuzz::kMaxInput)
        return 0;
    try {
        P<IInStream> stream = lumi_fuzz::memoryStream(data + 1, size - 1, "file:///input.tga");
        if (data[0] & 1)
            stream = newObject<lumi_fuzz::CUnknownLengthStream>(stream.get());
        if (P<gui::IImage> image = gui::CTGAImageLoader::decode(stream.get()))
            lumi_fuzz::touchPixels(*image);
    } catch (const CException&) {
        // The refusal of a bad picture is the expected outcome.
    }
    return 0;
}
