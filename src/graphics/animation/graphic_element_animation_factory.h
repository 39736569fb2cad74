// graphics/animation/graphic_element_animation_factory.h: the element factory
// of animated images; making it registers the animation classes by which
// documents recreate stored animations.
#pragma once

#include <wx/string.h>

#include "graphics/element_types.h"
#include "graphics_animation_export.h"
#include "peru/object.h"

namespace graphics::animation {

/// Reference counted; the application makes one at start and hands it to
/// `registerGraphicElementFactory`. Main thread only; throws nothing.
class GRAPHICS_ANIMATION_EXPORT CGraphicElementAnimationFactory
    : public peru::CObject,
      public virtual IGraphicElementFactory {
public:
    /// Registers a frame animation ("animation") and a GIF animation ("gif")
    /// as prototypes.
    CGraphicElementAnimationFactory();

    /// A new animated image for "animation-image" in any letter case; null
    /// for other names.
    peru::P<CGraphicElement> create(const wxString& typeName) override;
};

}  // namespace graphics::animation
