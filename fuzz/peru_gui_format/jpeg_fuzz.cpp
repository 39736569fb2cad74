// Reads arbitrary bytes as a JPEG file.
#include "image_fuzz.h"
#include "peru/gui/format/jpg/jpg_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto loader = peru::newObject<peru::gui::format::jpg::CJPGLoader>();
    lumi_fuzz::loadWith(*loader, data, size, "file:///input.jpg");
    return 0;
}
