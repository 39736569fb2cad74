// graphics/components/modal_frame_xml_handler.h: the XRC handler of frames
// laid out as "wxFrame" nodes with the subclass "CModalFrame".
#pragma once

#include <wx/xrc/xmlres.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// Makes a `CModalFrame` (or fills the instance given) from a "wxFrame" node
/// whose "subclass" is "CModalFrame"; other frames are left to the standard
/// handler. Knows the old style names the layout file may still use. Owned
/// by wxXmlResource once added, which must happen before the standard
/// handlers are added; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CModalFrameXmlHandler : public wxXmlResourceHandler {
public:
    CModalFrameXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CModalFrameXmlHandler);
};

/// Adds a `CModalFrameXmlHandler` to the global resource loader.
GRAPHICS_COMPONENTS_EXPORT void registerModalFrameXmlHandler();

}  // namespace graphics::components
