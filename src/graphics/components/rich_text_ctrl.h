// graphics/components/rich_text_ctrl.h: the text dialog's editing field, a
// rich-text control that paints the way graphic documents draw text.
#pragma once

#include <wx/richtext/richtextctrl.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// Shows a copy of a rich-text buffer (`setBuffer`) and gives its content
/// back through the rich-text XML form (`copyBufferTo`), which keeps text,
/// paragraphs and character and paragraph styles. Paints through an effect
/// DC (`graphics::paintRichTextCtrl`). A window owned by its parent; main
/// thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CRichTextCtrl : public wxRichTextCtrl {
public:
    CRichTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = wxTextCtrlNameStr);

    /// Shows a copy of `buffer`, caret at 0, no undo steps. Always true.
    bool setBuffer(const wxRichTextBuffer& buffer);
    /// Replaces `target`'s content with the control's.
    void copyBufferTo(wxRichTextBuffer& target);
    /// A field behind text that is mostly light turns dark, and back: white titles stay
    /// readable while they are typed. The colours are those of the characters (the typing
    /// style's for an empty text).
    void contrastWithText();

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
