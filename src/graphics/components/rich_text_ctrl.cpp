// graphics/components/rich_text_ctrl.cpp
#include "graphics/components/rich_text_ctrl.h"

#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>

#include "graphics/rich_text_paint.h"

namespace graphics::components {

namespace {

/// Older stored rich text writes bold as the weight 92, which the toolkit
/// now reads as a number near "thin".
void boldenLegacyWeight(wxRichTextAttr& attributes) {
    constexpr int kLegacyBold = 92;
    if (attributes.HasFontWeight() && attributes.GetFontWeight() == kLegacyBold)
        attributes.SetFontWeight(wxFONTWEIGHT_BOLD);
}

void boldenLegacyWeights(wxRichTextCompositeObject& composite) {
    for (wxRichTextObject* child : composite.GetChildren()) {
        boldenLegacyWeight(child->GetAttributes());
        if (auto* inner = wxDynamicCast(child, wxRichTextCompositeObject))
            boldenLegacyWeights(*inner);
    }
}

}  // namespace

wxBEGIN_EVENT_TABLE(CRichTextCtrl, wxRichTextCtrl)
    EVT_PAINT(CRichTextCtrl::OnPaint)
wxEND_EVENT_TABLE()

CRichTextCtrl::CRichTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                             const wxPoint& position, const wxSize& size, long style,
                             const wxValidator& validator, const wxString& name)
    : wxRichTextCtrl(parent, id, value, position, size, style, validator, name) {}

bool CRichTextCtrl::setBuffer(const wxRichTextBuffer& buffer) {
    wxRichTextBuffer& own = GetBuffer();
    own.ResetAndClearCommands();
    own.Init();
    own.Copy(buffer);
    // The toolkit's control always holds a paragraph, as its own Clear leaves one: a
    // click into a text without any puts the caret where the first key typed then
    // stays behind everything typed after it.
    if (own.GetChildCount() == 0)
        own.AddParagraph(wxEmptyString);
    boldenLegacyWeights(own);
    own.Modify(true);
    own.GetCommandProcessor()->ClearCommands();
    SetInsertionPoint(0);
    LayoutContent();
    PositionCaret();
    SetupScrollbars(true);
    Refresh(false);
    return true;
}

void CRichTextCtrl::copyBufferTo(wxRichTextBuffer& target) {
    wxRichTextXMLHandler handler("XML", "xml", wxRICHTEXT_TYPE_XML);
    wxMemoryOutputStream out;
    if (!handler.SaveFile(&GetBuffer(), out))
        return;
    wxMemoryInputStream in(out);
    // Loading replaces what the target held.
    target.ResetAndClearCommands();
    target.Clear();
    handler.LoadFile(&target, in);
}

void CRichTextCtrl::OnPaint(wxPaintEvent&) { graphics::paintRichTextCtrl(*this); }

}  // namespace graphics::components
