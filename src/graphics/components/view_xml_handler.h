// graphics/components/view_xml_handler.h: the XRC handler of the class
// "CView", registered by the shell with `registerViewXmlHandler`.
#pragma once

#include <wx/xrc/xmlres.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// Owned by wxXmlResource once added; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CViewXmlHandler : public wxXmlResourceHandler {
public:
    CViewXmlHandler();
    /// A `CView` (or the instance given) made with the resource's size,
    /// position and id; the resource's style is not used.
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CViewXmlHandler);
};

/// Adds a `CViewXmlHandler` to the global resource loader.
GRAPHICS_COMPONENTS_EXPORT void registerViewXmlHandler();

}  // namespace graphics::components
