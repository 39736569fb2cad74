// graphics/components/rich_text_ctrl.cpp
#include "graphics/components/rich_text_ctrl.h"

#include <algorithm>

#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>
#include <wx/settings.h>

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

/// The field behind light text.
const wxColour kDarkField(48, 48, 48);
/// Luma (0..1) above which a text colour counts as light.
constexpr double kLightText = 0.6;

bool isLight(const wxColour& colour) {
    return colour.IsOk() &&
           (0.299 * colour.Red() + 0.587 * colour.Green() + 0.114 * colour.Blue()) / 255 >
               kLightText;
}

/// Characters in light and in dark colours, each run in the colour it is drawn in.
void countShades(const wxRichTextCompositeObject& composite, const wxColour& inherited, long& light,
                 long& dark) {
    for (const wxRichTextObject* child : composite.GetChildren()) {
        const wxRichTextAttr& own = child->GetAttributes();
        const wxColour colour = own.HasTextColour() ? own.GetTextColour() : inherited;
        if (auto* inner = wxDynamicCast(child, wxRichTextCompositeObject))
            countShades(*inner, colour, light, dark);
        else
            (isLight(colour) ? light : dark) += std::max(1L, child->GetRange().GetLength());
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
    contrastWithText();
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

void CRichTextCtrl::contrastWithText() {
    wxRichTextBuffer& buffer = GetBuffer();
    const wxRichTextAttr& basic = buffer.GetBasicStyle();
    const wxColour base = basic.HasTextColour() ? basic.GetTextColour() : *wxBLACK;
    long light = 0, dark = 0;
    if (buffer.GetOwnRange().GetLength() > 1) {
        countShades(buffer, base, light, dark);
    } else {
        const wxRichTextAttr typing = GetDefaultStyleEx();
        (isLight(typing.HasTextColour() ? typing.GetTextColour() : base) ? light : dark) = 1;
    }
    const wxColour field =
        light > dark ? kDarkField : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    if (GetBackgroundColour() == field)
        return;
    SetBackgroundColour(field);
    Refresh(false);
}

void CRichTextCtrl::OnPaint(wxPaintEvent&) { graphics::paintRichTextCtrl(*this); }

}  // namespace graphics::components
