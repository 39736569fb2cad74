// graphics/skin/graphic_element_skin_factory.h: makes skin buttons for the
// document readers, by their type name "skin-button".
#pragma once

#include "graphics/element_types.h"
#include "graphics_skin_export.h"
#include "peru/object.h"

namespace graphics::skin {

/// No state. The application (and the render worker) registers one at
/// start with `registerGraphicElementFactory`. Main thread; throws nothing.
class GRAPHICS_SKIN_EXPORT CGraphicElementSkinFactory : public peru::CObject,
                                                        public virtual IGraphicElementFactory {
public:
    /// A new skin button for "skin-button" in any letter case; null
    /// otherwise.
    peru::P<CGraphicElement> create(const wxString& nodeName) override;
};

}  // namespace graphics::skin
