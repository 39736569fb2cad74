// graphics/components/modal_frame_xml_handler.cpp
#include "graphics/components/modal_frame_xml_handler.h"

#include <wx/artprov.h>
#include <wx/dialog.h>

#include "graphics/components/modal_frame.h"

namespace graphics::components {

// Turns a matching layout node into a modal frame. The constructor registers the style names,
// which GetStyle later uses to translate the node's style text into bits; CanHandle selects the
// nodes and DoCreateResource builds the window and its children.
wxIMPLEMENT_DYNAMIC_CLASS(CModalFrameXmlHandler, wxXmlResourceHandler);

CModalFrameXmlHandler::CModalFrameXmlHandler() {
    // The layout file's style names, with the values they had when it was
    // written; several are gone from the toolkit or mean other bits now.
    XRC_ADD_STYLE(wxSTAY_ON_TOP);
    XRC_ADD_STYLE(wxCAPTION);
    XRC_ADD_STYLE(wxDEFAULT_DIALOG_STYLE);
    XRC_ADD_STYLE(wxSYSTEM_MENU);
    XRC_ADD_STYLE(wxRESIZE_BORDER);
    XRC_ADD_STYLE(wxCLOSE_BOX);
    XRC_ADD_STYLE(wxDIALOG_NO_PARENT);
    XRC_ADD_STYLE(wxTAB_TRAVERSAL);
    AddStyle("wxWS_EX_VALIDATE_RECURSIVELY", 0x1);
    AddStyle("wxDIALOG_EX_METAL", 0x40);
    XRC_ADD_STYLE(wxMAXIMIZE_BOX);
    XRC_ADD_STYLE(wxMINIMIZE_BOX);
    XRC_ADD_STYLE(wxFRAME_SHAPED);
    AddStyle("wxDIALOG_EX_CONTEXTHELP", 0x80);
    // A value of 0 makes the name known to the style parser without setting a bit.
    AddStyle("wxDIALOG_MODAL", 0);
    AddStyle("wxTHICK_FRAME", 0x40);
    AddStyle("wxRESIZE_BOX", 0x200);
    AddStyle("wxDIALOG_MODELESS", 0);
    AddStyle("wxNO_3D", 0);
    AddWindowStyles();
}

wxObject* CModalFrameXmlHandler::DoCreateResource() {
    // An instance of another class, or none, gives null here and a new frame is made.
    auto* frame = dynamic_cast<CModalFrame*>(m_instance);
    if (!frame)
        frame = new CModalFrame();
    // The default constructor makes no window, so this must come before the calls below that size,
    // move and fill the frame.
    frame->Create(m_parentAsWindow, GetID(), GetText("title"), wxDefaultPosition, wxDefaultSize,
                  GetStyle("style", wxDEFAULT_DIALOG_STYLE), GetName());
    if (HasParam("size"))
        frame->SetClientSize(GetSize(wxT("size"), frame));
    if (HasParam("pos"))
        frame->Move(GetPosition());
    if (HasParam("icon"))
        frame->SetIcon(GetIcon("icon", wxART_FRAME_ICON));
    SetupWindow(frame);
    CreateChildren(frame);
    // Comes last so that the final size is centred; it overrides a position set from "pos".
    if (GetBool("centered", false))
        frame->Centre();
    return frame;
}

bool CModalFrameXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "wxFrame") && node->GetAttribute("subclass") == "CModalFrame";
}

void registerModalFrameXmlHandler() {
    // Inserting puts the handler ahead of those already registered, so it is asked about a node
    // before them.
    wxXmlResource::Get()->InsertHandler(new CModalFrameXmlHandler);
}

}  // namespace graphics::components
