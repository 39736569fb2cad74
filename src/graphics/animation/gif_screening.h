// graphics/animation/gif_screening.h: walks the blocks of a GIF file before
// the decoder sees it, so that pictures too large to hold are refused
// before anything is allocated for them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace graphics::animation {

/// What the blocks of a GIF declare.
struct SGifOutline {
    int64_t frames = 0;
    /// The sum of the frames' own pixel counts.
    int64_t framePixels = 0;
    /// The logical screen, grown to hold every frame's rectangle.
    int64_t canvasWidth = 0;
    int64_t canvasHeight = 0;
};

/// Reads the outline of the GIF in `bytes`; false when they start no GIF.
/// A file cut short answers what was read up to the cut.
bool outlineGif(const unsigned char* bytes, size_t length, SGifOutline& outline);

}  // namespace graphics::animation
