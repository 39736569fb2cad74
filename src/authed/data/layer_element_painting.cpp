/*
 * Lets an element's ordinary paint routine draw into a skin layer by changing the matrix, not the
 * element's own position or size.
 */
#include "authed/data/layer_element_painting.h"

#include "graphics/effect_graphics_context.h"

namespace authed::data {

void paintElementInLayer(const graphics::SPoint& center, const graphics::SPoint& size,
                         const graphics::SRect& layerRect, graphics::SPaintContext& context,
                         graphics::TEffectGraphicsContext& graphics,
                         const std::function<void(graphics::SPaintContext&)>& paint) {
    // A zero size would be a divisor in the scale below.
    if (!graphics.getDC() || size.x == 0 || size.y == 0) return;
    // The innermost step applies first. For centre (100, 50), size 200 by 100 and a layer of 400
    // by 200 centred at (300, 180), corner (0, 0) goes to (-100, -50), then (-200, -100), then
    // (100, 80), the layer's corner.
    const graphics::SMatrix toLayer = graphics::SMatrix::multiply(
        graphics::SMatrix::makeTranslationTo(layerRect.getCenter()),
        graphics::SMatrix::multiply(
            graphics::SMatrix::makeScale(layerRect.width / size.x, layerRect.height / size.y),
            graphics::SMatrix::makeTranslation(-center.x, -center.y)));
    graphics::SPaintContext inLayer = context.copyWithDC(graphics.getDC(), context.owner);
    inLayer.matrix = toLayer;
    inLayer.graphicsContext = &graphics;
    paint(inLayer);
    // `paint` worked on a copy, so its redraw request would otherwise be lost.
    context.nextRedrawDelay = inLayer.nextRedrawDelay;
}

}  // namespace authed::data
