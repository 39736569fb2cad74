// Reads arbitrary bytes as a TIFF the way the editor takes a picture from outside: the
// header within the pixel budget first, then libtiff over the bytes in memory. A null
// image is the expected outcome of damage; crashes, sanitizer reports, a picture larger
// than its header declared, and leaks are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/image.h>

#include "graphics/components/tiff_picture.h"
#include "graphics/picture_size.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t width = 0, height = 0;
    if (!graphics::components::isTiff(data, size) || !graphics::isPictureWithinBudget(data, size) ||
        !graphics::readPictureSize(data, size, width, height))
        return 0;
    // Large declared pictures too: the decoder refuses, before allocating, those whose
    // strips the bytes cannot hold.
    const wxImage image = graphics::components::decodeTiff(data, size);
    // Of a size tag given twice the header check counts the larger; libtiff takes the first.
    if (image.IsOk() && (image.GetWidth() > width || image.GetHeight() > height))
        abort();
    return 0;
}
