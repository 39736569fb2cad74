// authed/data/layer_element_painting.h: drawing an element inside a skin's
// custom layer, its own rectangle mapped onto the layer's rectangle.
#pragma once

#include <functional>

#include "graphics/matrix.h"
#include "graphics/paint_context.h"
#include "graphics/rect.h"

namespace graphics {
class TEffectGraphicsContext;
}

namespace authed::data {

/// Calls `paint` with a copy of `context` whose matrix maps the rectangle of
/// `center` and `size` (document units) onto `layerRect` and which draws
/// through `graphics`; the redraw request comes back into `context`. Draws
/// nothing for an element of zero width or height.
void paintElementInLayer(const graphics::SPoint& center, const graphics::SPoint& size,
                         const graphics::SRect& layerRect, graphics::SPaintContext& context,
                         graphics::TEffectGraphicsContext& graphics,
                         const std::function<void(graphics::SPaintContext&)>& paint);

}  // namespace authed::data
