// graphics/credit_frames.h: the frames of credits at a time position:
// scrolling credits through the tile cache (graphic_bitmap_tiling.h) and
// credits that fade one document into the next; bitmaps are 32-bit with
// alpha and belong to the caller.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"
#include "peru/p.h"

namespace graphics {

class CGraphicBitmapTiling;
class CGraphicContainer;
class CGraphicDocument;

/// Frame sides are clamped to this many pixels.
constexpr int kMaxCreditFrameSide = 8192;

/// Width of a scrolling credits document: its frame is this wide and 100 / aspect high.
constexpr double kScrollingCreditsWidth = 100;

/// One frame of fading credits.
struct SFadingFrameParameters {
    /// Shown one after another, each for the same time slot.
    std::vector<peru::P<CGraphicDocument>> documents;
    /// Drawn behind the documents; borrowed, may be null.
    const wxBitmap* background = nullptr;
    /// "bt_transparent": no background; `maxAlpha` caps the opacity.
    wxString backgroundType;
    double duration = 0;
    int width = 0;
    int height = 0;
    /// Same unit as `duration`.
    double position = 0;
    int maxAlpha = 255;
};

/// A 32-bit bitmap with alpha, clear, with `source` (may be null) drawn at
/// (0, 0) without mask; null when a side is below 1. Sides above
/// `kMaxCreditFrameSide` are clamped.
GRAPHICS_EXPORT wxBitmap* makeBitmap(int width, int height, const wxBitmap* source);

/// One frame of scrolling credits: over `background`, the view of `window`
/// size through the cache, from just above the content's top at position 0
/// to just below its bottom at `duration`. No content without a cache or
/// with a duration <= 0.
GRAPHICS_EXPORT wxBitmap* renderTiledBitmap(CGraphicBitmapTiling* tiling, int width, int height,
                                            double duration, const wxBitmap* background,
                                            const SRect& content, SPoint window,
                                            double position);

/// The part of a scrolling credits document that passes through the frame: its content
/// box when it has one; else, as the credits page edits it, the page's whole width and
/// from the top of its first element down to the last line it draws (a text's box may
/// reach far below its text). Main thread only: texts are laid out on a memory DC.
GRAPHICS_EXPORT SRect scrollingCreditsArea(CGraphicContainer& document);

/// The document whose slot holds the position (a position on a boundary
/// belongs to the earlier one), faded in and out; null past the last
/// document, without documents or with a duration <= 0.
GRAPHICS_EXPORT wxBitmap* renderFadingFrame(const SFadingFrameParameters& parameters);

/// Opacity `t` into a slot: rising and falling as 270 * sin over `fade` at
/// the slot's ends, capped by `maxAlpha` (0..255).
GRAPHICS_EXPORT uint8_t fadeAlpha(double t, double slot, double fade, int maxAlpha);

/// A copy whose alpha is nowhere above `alpha`.
GRAPHICS_EXPORT wxBitmap* limitAlpha(const wxBitmap& bitmap, int alpha);

/// Paints `area` of the container, scaled to fit (width x height) and
/// anchored at the top left, over the bitmap's content.
GRAPHICS_EXPORT void renderDocumentArea(wxBitmap& bitmap, CGraphicContainer& container,
                                        double width, double height, const SRect& area);

}  // namespace graphics
