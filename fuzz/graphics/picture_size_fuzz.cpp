// Reads arbitrary bytes as a picture header: the declared size and the budget check every
// loader of outside pictures makes before decoding. A TIFF within the budget is decoded
// too, and must not be larger than its header declared: a decoder that allocates for
// another directory than the one read would slip past the budget. Crashes, sanitizer
// reports and a larger picture are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "graphics/picture_size.h"
#include "support/image_handlers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumi_fuzz::startImageHandlers();
    int64_t width = 0, height = 0;
    const bool read = graphics::readPictureSize(data, size, width, height);
    const bool within = graphics::isPictureWithinBudget(data, size);
    if (within &&
        (!read || width <= 0 || height <= 0 || width * height > graphics::kMaxPicturePixels))
        abort();
    const bool tiff =
        size >= 4 && ((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'));
    // Small pictures only: the decoder's time is not what is fuzzed here.
    if (!tiff || !within || width * height > (int64_t(1) << 20))
        return 0;
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    wxImage image;
    // Of a size tag given twice the check counts the larger; the decoder may take either.
    if (image.LoadFile(stream, wxBITMAP_TYPE_TIFF) &&
        (image.GetWidth() > width || image.GetHeight() > height))
        abort();
    return 0;
}
