// graphics/animation/graphic_element_animation_factory.cpp
#include "graphics/animation/graphic_element_animation_factory.h"

#include "graphics/animation/animation.h"
#include "graphics/animation/animation_prototypes.h"
#include "graphics/animation/gif_animation.h"
#include "graphics/animation/graphic_animation_image.h"

namespace graphics::animation {

// Construction fills the prototype registry, so a factory has to exist before stored animations
// are read; create then only matches the element name and does not consult those prototypes.
CGraphicElementAnimationFactory::CGraphicElementAnimationFactory() {
    registerAnimationPrototype(peru::newObject<CAnimation>(-1));
    registerAnimationPrototype(peru::newObject<CGIFAnimation>());
}

peru::P<CGraphicElement> CGraphicElementAnimationFactory::create(const wxString& typeName) {
    // The false argument ignores letter case; every match yields a separate element, empty and
    // stopped.
    if (typeName.IsSameAs(CGraphicAnimationImage::kCustomTypeName, false))
        return peru::newObject<CGraphicAnimationImage>();
    return nullptr;
}

}  // namespace graphics::animation
