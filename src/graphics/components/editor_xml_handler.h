// graphics/components/editor_xml_handler.h: the XRC handler of the class
// "CEditor", registered by the shell with `registerEditorXmlHandler`.
#pragma once

#include "graphics/components/view_xml_handler.h"

namespace graphics::components {

/// Owned by wxXmlResource once added; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CEditorXmlHandler : public CViewXmlHandler {
public:
    /// A `CEditor` (or the instance given) made with the resource's size,
    /// position and id, initialised once the window exists.
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CEditorXmlHandler);
};

/// Adds a `CEditorXmlHandler` to the global resource loader.
GRAPHICS_COMPONENTS_EXPORT void registerEditorXmlHandler();

}  // namespace graphics::components
