// Reads arbitrary bytes as a GIF file.
#include "image_fuzz.h"
#include "peru/gui/format/gif_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto loader = peru::newObject<peru::gui::CGIFImageLoader>();
    lumi_fuzz::loadWith(*loader, data, size, "file:///input.gif");
    return 0;
}
