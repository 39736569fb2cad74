// authed/data/draw_scaled_bitmap.h: fitting a picture into a rectangle by a
// disc-menu scale mode (movie images and their animations).
#pragma once

#include <cstdint>

#include "authed_data_export.h"
#include "graphics/rect.h"

class wxBitmap;

namespace graphics {
class TEffectGraphicsContext;
}

namespace authed::data {

/// Mode 0 ("scale-width"): the whole picture as large as fits, centred, on
/// black. Mode 1 ("scale-height"): the picture as high as the rectangle,
/// centred on black; a wide one reaches beyond the left and right edges.
/// Mode 2 ("scale-fitting"): the picture cropped evenly to the rectangle's
/// shape and stretched over it, nothing filled. Other modes, and an empty
/// picture or rectangle, draw nothing. Main thread; raises nothing.
AUTHED_DATA_EXPORT void drawScaledBitmap(graphics::TEffectGraphicsContext& context,
                                         const graphics::SRect& rect, const wxBitmap& picture,
                                         int32_t scaleMode);

}  // namespace authed::data
