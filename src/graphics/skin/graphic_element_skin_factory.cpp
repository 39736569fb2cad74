// graphics/skin/graphic_element_skin_factory.cpp: the skin button factory.
#include "graphics/skin/graphic_element_skin_factory.h"

#include "graphics/skin/graphic_skin_button.h"

namespace graphics::skin {

// Matches the name without regard to case and returns a skinless button with default label and
// size, or null for other names.
peru::P<CGraphicElement> CGraphicElementSkinFactory::create(const wxString& nodeName) {
    if (nodeName.IsSameAs("skin-button", false))
        return CGraphicSkinButton::create();
    return nullptr;
}

}  // namespace graphics::skin
