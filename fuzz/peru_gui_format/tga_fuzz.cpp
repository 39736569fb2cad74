// Reads arbitrary bytes as a TGA file.
#include "image_fuzz.h"
#include "peru/gui/format/tga_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto loader = peru::newObject<peru::gui::CTGAImageLoader>();
    lumi_fuzz::loadWith(*loader, data, size, "file:///input.tga");
    return 0;
}
