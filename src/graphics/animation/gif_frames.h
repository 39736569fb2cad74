// graphics/animation/gif_frames.h: decodes a GIF with the base library's GIF
// reader (the toolkit's decoder crashes, leaks and over-allocates on damaged
// files) and composes every frame onto the full canvas as a viewer shows it
// (positions, transparency, disposal), as plain images: no display needed.
#pragma once

#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "graphics_animation_export.h"

class wxInputStream;

namespace graphics::animation {

struct SGifFrames {
    /// The logical size of the animation.
    wxSize size;
    /// Composed frames in showing order, each of `size`.
    std::vector<wxImage> frames;
    /// Milliseconds, one per frame.
    std::vector<int> delays;
};

/// Most bytes of a GIF file read.
inline constexpr size_t kMaxGifBytes = size_t(256) << 20;

/// Decodes and composes the GIF in `in` into `result`; false when the bytes
/// are no GIF the reader reads or are damaged anywhere, or when the canvas
/// or the composed frames would exceed the animation part of the pixel
/// budget (then `result` is empty); a GIF without frames
/// gives true and no frames. Each frame is composed on the previous one's
/// canvas, so the work grows linearly with the frame count. Delays are
/// milliseconds, -1 for a frame without a graphic control extension.
GRAPHICS_ANIMATION_EXPORT bool decodeGifFrames(wxInputStream& in, SGifFrames& result);

}  // namespace graphics::animation
