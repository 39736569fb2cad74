// med/widgets/editor_controls_xml_handler.cpp: creating the editor button and the
// clickable bitmap from a layout.
#include "med/widgets/editor_controls_xml_handler.h"

#include "med/widgets/clickable_static_bitmap.h"
#include "med/widgets/movie_editor_button.h"

namespace med {

// Builds the editor's two custom controls when the layout loader meets their class names:
// CanHandle claims the node, then DoCreateResource makes and sets up the control. AddWindowStyles
// registers the common window styles, so that GetStyle knows their names.
CEditorControlsXmlHandler::CEditorControlsXmlHandler() { AddWindowStyles(); }

bool CEditorControlsXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "CMovieEditorButton") || IsOfClass(node, "CClickableStaticBitmap");
}

wxObject* CEditorControlsXmlHandler::DoCreateResource() {
    if (m_class == "CMovieEditorButton") {
        XRC_MAKE_INSTANCE(button, CMovieEditorButton)
        button->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                       GetStyle(), wxDefaultValidator, GetName());
        SetupWindow(button);
        return button;
    }
    // Reached for the other class CanHandle accepts; a third class named there would need its own
    // branch before this one.
    XRC_MAKE_INSTANCE(bitmap, CClickableStaticBitmap)
    bitmap->Create(m_parentAsWindow, GetID(), GetBitmap("bitmap"), GetPosition(), GetSize(),
                   GetStyle(), GetName());
    SetupWindow(bitmap);
    return bitmap;
}

}  // namespace med
