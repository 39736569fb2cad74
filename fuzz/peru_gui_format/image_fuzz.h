// fuzz/peru_gui_format/image_fuzz.h: the part every picture target shares:
// loading through one loader from a stream named like a file, and touching
// every pixel of the result so that a sanitizer sees a short buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/gui/format/i_image.h"
#include "peru/gui/format/i_image_loader.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "support/fuzz_input.h"

namespace lumi_fuzz {

/// Reads each row of the picture as 32-bit RGBA.
inline uint32_t touchPixels(peru::gui::IImage& image) {
    auto rgba = peru::newObject<peru::gui::CRGBAPixelFormat>(32, 8, 0, 8, 8, 8, 16, 8, 24);
    peru::P<peru::gui::IImageScan> scan = image.createScan(rgba.get(), nullptr, nullptr);
    uint32_t sum = 0;
    while (scan->next()) {
        const uint8_t* row = scan->getRow(0);
        for (int32_t i = 0; i < scan->getRowBytes(0); ++i)
            sum += row[i];
    }
    return sum;
}

/// Loads the input with `loader` from a stream named `uri`; errors of our
/// own classes are the expected outcome.
inline void loadWith(peru::gui::IImageLoader& loader, const uint8_t* data, size_t size,
                     const char* uri) {
    if (size > kMaxInput)
        return;
    try {
        auto stream = memoryStream(data, size, uri);
        if (peru::P<peru::gui::IImage> image = loader.tryLoadImage(stream.get(), {}))
            touchPixels(*image);
    } catch (const peru::CException&) {
        // The refusal of a bad picture is the expected outcome.
    }
}

}  // namespace lumi_fuzz
