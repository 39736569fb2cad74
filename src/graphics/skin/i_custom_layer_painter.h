// graphics/skin/i_custom_layer_painter.h: how an element draws content of
// its own into a custom layer of its skin.
#pragma once

#include "peru/i_base.h"

namespace graphics {
class TEffectGraphicsContext;
struct SPaintContext;
struct SRect;
}  // namespace graphics

namespace graphics::skin {

class CCustomLayer;
class IAnimationSource;
class ITextSource;

/// Implemented by the element being drawn; borrowed for one paint.
class ICustomLayerPainter : public virtual peru::IBase {
public:
    /// Draws into `rect` (pixels of `graphics`); the sources may be null. The
    /// answer is not used by the layer.
    virtual bool paint(CCustomLayer& layer, SPaintContext& context,
                       TEffectGraphicsContext& graphics, const SRect& rect, ITextSource* text,
                       IAnimationSource* animation) = 0;
};

}  // namespace graphics::skin
