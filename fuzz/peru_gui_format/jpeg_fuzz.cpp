// Reads arbitrary bytes as a JPEG file, their EXIF orientation, and the same bytes as
// the TIFF block of an EXIF segment.
#include "image_fuzz.h"
#include "peru/gui/format/jpg/exif_orientation.h"
#include "peru/gui/format/jpg/exif_tags.h"
#include "peru/gui/format/jpg/jpg_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto loader = peru::newObject<peru::gui::format::jpg::CJPGLoader>();
    lumi_fuzz::loadWith(*loader, data, size, "file:///input.jpg");
    peru::gui::format::jpg::readExifOrientation(data, size);
    peru::gui::format::jpg::readExifTags(data, size);
    return 0;
}
