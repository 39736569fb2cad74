// peru/gui/format/picture_budget.h: the one limit on the size of a decoded
// picture, checked by every loader before it allocates, and the allocation of
// picture buffers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "peru/i_uri.h"
#include "peru_gui_format_export.h"

namespace peru::gui {

/// The most pixels a picture may have: 2^28, e.g. 16384 x 16384; as 32-bit
/// RGBA 1 GiB.
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 28;
inline constexpr int64_t kMaxPictureBytes = kMaxPicturePixels * 4;
/// Animations redraw their whole canvas for every frame, so their canvas is
/// held to less: 4096 x 4096 at most.
inline constexpr uint32_t kMaxAnimationCanvasSide = 4096;
/// Animations that keep every frame composed (GIF) hold all their frames'
/// pixels together to four of the largest canvases (64 frames of
/// 1024 x 1024): composing them takes well under a second.
inline constexpr int64_t kMaxAnimationPixels =
    int64_t(4) * kMaxAnimationCanvasSide * kMaxAnimationCanvasSide;

/// Animations show at most this many frames: a file that repeats its frames
/// beyond them (an MNG may loop 2^31 times) ends there, a finished animation.
inline constexpr int64_t kMaxAnimationFrames = 10000;

/// Raises `CFileCorruptedError` (naming `uri`) when a picture of this size
/// is over the budget or the size is negative.
PERU_GUI_FORMAT_EXPORT void checkPictureSize(int64_t width, int64_t height, const IURI* uri);

/// An uninitialised picture buffer of `bytes` (huge pages advised from
/// 2 MiB on); raises `COutOfmemoryException` when it cannot be had. Free it
/// with `freePictureBuffer`.
PERU_GUI_FORMAT_EXPORT uint8_t* allocatePictureBuffer(size_t bytes);
PERU_GUI_FORMAT_EXPORT void freePictureBuffer(uint8_t* buffer);

}  // namespace peru::gui
