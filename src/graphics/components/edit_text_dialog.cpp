// graphics/components/edit_text_dialog.cpp: the text dialog's construction,
// modal run, event routing, preview and font label.
#include "graphics/components/edit_text_dialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/components/color_combo_box.h"
#include "graphics/components/editor.h"
#include "graphics/components/font_weights.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/view.h"
#include "graphics/element_casts.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/text_fit.h"
#include "peru/wxutil/owner_centring.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

wxBEGIN_EVENT_TABLE(CEditTextDialog, CModalFrame)
    EVT_COMBOBOX(kIdTextColour, CEditTextDialog::OnColourSelected)
    EVT_MENU(kIdTextConvex, CEditTextDialog::OnConvex)
    EVT_MENU(kIdTextConcave, CEditTextDialog::OnConcave)
    EVT_UPDATE_UI_RANGE(kIdTextConvex, kIdTextConcave, CEditTextDialog::OnUpdateConvex)
    EVT_MENU(kIdTextBold, CEditTextDialog::OnBold)
    EVT_MENU(kIdTextItalic, CEditTextDialog::OnItalic)
    EVT_MENU(kIdTextUnderline, CEditTextDialog::OnUnderline)
    EVT_UPDATE_UI_RANGE(kIdTextBold, kIdTextUnderline, CEditTextDialog::OnUpdateBold)
    EVT_MENU(kIdTextAlignLeft, CEditTextDialog::OnAlignLeft)
    EVT_MENU(kIdTextAlignCentre, CEditTextDialog::OnAlignCentre)
    EVT_MENU(kIdTextAlignRight, CEditTextDialog::OnAlignRight)
    EVT_UPDATE_UI_RANGE(kIdTextAlignLeft, kIdTextAlignRight, CEditTextDialog::OnUpdateAlign)
    EVT_MENU(kIdTextFont, CEditTextDialog::OnFont)
    EVT_BUTTON(kIdTextFont, CEditTextDialog::OnFont)
    EVT_UPDATE_UI(kIdTextFont, CEditTextDialog::OnUpdateFontButton)
    EVT_MENU(kIdTextIndentMore, CEditTextDialog::OnIndentMore)
    EVT_MENU(kIdTextIndentLess, CEditTextDialog::OnIndentLess)
    EVT_MENU(kIdTextParagraphSpacingMore, CEditTextDialog::OnParagraphSpacingMore)
    EVT_MENU(kIdTextParagraphSpacingLess, CEditTextDialog::OnParagraphSpacingLess)
    EVT_MENU_RANGE(kIdTextLineSpacingHalf, kIdTextLineSpacingNormal, CEditTextDialog::OnLineSpacing)
    EVT_MENU(kIdTextInsertSymbol, CEditTextDialog::OnInsertSymbol)
    EVT_MENU(kIdTextInsertUrl, CEditTextDialog::OnInsertUrl)
    EVT_TEXT_URL(wxID_ANY, CEditTextDialog::OnTextUrl)
    EVT_TEXT(wxID_ANY, CEditTextDialog::OnTextUpdated)
    EVT_BUTTON(kIdTextOk, CEditTextDialog::OnOk)
    EVT_MENU(kIdTextOk, CEditTextDialog::OnOk)
    EVT_BUTTON(kIdTextHelp, CEditTextDialog::OnHelp)
    EVT_MENU(kIdTextHelp, CEditTextDialog::OnHelp)
    EVT_BUTTON(wxID_CANCEL, CEditTextDialog::OnCancel)
    EVT_MENU(wxID_CANCEL, CEditTextDialog::OnCancel)
wxEND_EVENT_TABLE()

CEditTextDialog::CEditTextDialog(CEditor* editor, wxWindow* parent, long style, bool menuBar,
                                 bool toolBar, CGraphicElement* element)
    : CModalFrame(parent, wxID_ANY,
                  wxutil::localizeWx("graphics.CEditTextDialog.Title", "Text Editor"),
                  wxDefaultPosition, wxSize(700, 400), style),
      m_editor(editor), m_edited(element) {
    if (element) {
        m_editedSize = element->getSize();
        m_editedCentre = element->getCenter();
        if (editor && editor->getDocument())
            m_page = editor->getDocument()->getContentBox();
        peru::P<CGraphicElement> clone = element->clone();
        m_previewClone = toGraphicTextRef(clone.get());
    }
    if (m_previewClone)
        m_previewCircle = toGraphicTextCircle(m_previewClone.get(), true);
    buildLayout(menuBar, toolBar, m_previewClone != nullptr, m_previewCircle != nullptr);
}

CEditTextDialog::~CEditTextDialog() = default;

bool CEditTextDialog::edit(int mode, wxRichTextBuffer& buffer) {
    return editBuffer(mode, buffer, wxRect(), nullptr);
}

bool CEditTextDialog::editBuffer(int mode, wxRichTextBuffer& buffer, const wxRect& placement,
                                 wxKeyEvent* key) {
    if (placement.width != 0) {
        wxRect area = placement;
        area.width = std::max(area.width, 450);
        area.height = std::max(area.height, 50);
        const wxPoint offset = ClientToScreen(m_textField->GetPosition()) - GetPosition();
        Move(area.GetTopLeft() - offset - wxPoint(4, 4));
        SetSize(GetSize() - m_textField->GetSize() + area.GetSize());
    } else {
        wxutil::centreOnOwnerOnceShown(*this);
    }
    m_textField->setBuffer(buffer);
    if (m_textField->GetBuffer().GetOwnRange().GetLength() > 0) {
        m_textField->SelectAll();
        m_textField->MoveEnd(0);
    }
    m_textField->SetInsertionPoint(0);
    if (key)
        replayEvent(*key);
    m_textField->SetFocus();
    UpdateWindowUI(wxUPDATE_UI_NONE);

    // Ctrl+A selects all, as the Edit menu's item says.
    wxAcceleratorEntry keys[5];
    keys[0].Set(wxACCEL_NORMAL, WXK_ESCAPE, wxID_CANCEL);
    keys[1].Set(wxACCEL_CTRL, WXK_RETURN, kIdTextOk);
    keys[2].Set(wxACCEL_CTRL, 'A', wxID_SELECTALL);
    keys[3].Set(wxACCEL_ALT, 'S', kIdTextOk);
    keys[4].Set(wxACCEL_NORMAL, WXK_F1, kIdTextHelp);
    SetAcceleratorTable(wxAcceleratorTable(5, keys));
    Layout();

    m_wasEmpty = m_textField->IsEmpty();
    const bool confirmed = ShowModal() == wxID_OK;
    if (!confirmed)
        return false;
    wxRichTextBuffer& edited = m_textField->GetBuffer();
    const wxString plain = edited.GetTextForRange(edited.GetOwnRange());
    if (mode == 1 && !plain.empty()) {
        wxRichTextAttr first;
        edited.GetStyle(0, first);
        buffer.ResetAndClearCommands();
        buffer.Clear();
        buffer.AddParagraphs(plain);
        buffer.SetStyle(buffer.GetOwnRange(), first, wxRICHTEXT_SETSTYLE_NONE);
        buffer.Invalidate(wxRICHTEXT_ALL);
    } else {
        m_textField->copyBufferTo(buffer);
    }
    buffer.Modify(true);
    return true;
}

bool CEditTextDialog::ProcessEvent(wxEvent& event) {
    if (event.IsCommandEvent() && !wxDynamicCast(&event, wxChildFocusEvent)) {
        wxWindow* focus = wxFindFocusDescendant(this);
        // An event that comes from the focused window (or from inside it)
        // has been there already.
        auto* origin = wxDynamicCast(event.GetEventObject(), wxWindow);
        bool fromFocus = false;
        for (wxWindow* w = origin; focus && w && !fromFocus; w = w->GetParent())
            fromFocus = w == focus;
        if (focus && focus != this && !fromFocus &&
            m_forwarder.forward(event, focus->GetEventHandler(), true))
            return true;
    }
    return CModalFrame::ProcessEvent(event);
}

void CEditTextDialog::replayEvent(wxKeyEvent& event) {
    CEditorEventForwarder forwarder;
    forwarder.forward(event, m_textField->GetEventHandler(), true);
}

void CEditTextDialog::updatePreview() {
    m_textField->contrastWithText();
    if (!m_previewClone)
        return;
    wxRichTextBuffer text;
    m_textField->copyBufferTo(text);
    if (!m_previewCircle) {
        // The clone shows the text as OK will place it.
        m_previewClone->setSize(m_editedSize);
        m_previewClone->setCenter(m_editedCentre);
        const STextFit fit = fitTextElement(*m_previewClone, text, m_page);
        if (fit.fontScale != 1)
            scaleFontSizes(text, fit.fontScale);
        m_previewClone->setSize(fit.size);
        m_previewClone->setCenter(fit.centre);
        if (m_preview)
            m_preview->setViewArea(m_previewClone->getBoundingRect());
    }
    m_previewClone->setRichTextBuffer(&text);
    if (m_previewCircle)
        m_previewCircle->setCircleData(m_circleType);
    if (m_preview) {
        m_preview->Refresh(false);
        m_preview->Update();
    }
}

void CEditTextDialog::updateFontButton() {
    if (!m_fontButton)
        return;
    m_updating = true;
    wxRichTextAttr style = m_textField->GetBuffer().GetBasicStyle();
    long position = m_textField->HasSelection() ? m_textField->GetSelectionRange().GetStart() : -1;
    if (position < 0)
        position = m_textField->GetAdjustedCaretPosition(m_textField->GetCaretPosition());
    if (position >= 0) {
        wxRichTextAttr at;
        if (m_textField->GetStyle(position, at))
            style = at;
    }
    wxString shape;
    if (isBoldWeight(style.GetFontWeight()))
        shape = wxutil::localizeWx("graphics.CEditTextDialog.Info.Bold", "Bold");
    else if (style.GetFontStyle() == wxFONTSTYLE_ITALIC)
        shape = wxutil::localizeWx("graphics.CEditTextDialog.Info.Italic", "Italic");
    else if (style.GetFontStyle() == wxFONTSTYLE_NORMAL)
        shape = wxutil::localizeWx("graphics.CEditTextDialog.Info.Normal", "Normal");
    const wxString label =
        wxutil::localizeWx("graphics.CEditTextDialog.Info.FontButton", "Font:") + " " +
        wxString::Format("%s, %d, %s", style.GetFontFaceName(), style.GetFontSize(), shape);
    if (!label.IsSameAs(m_fontButton->GetLabel(), false))
        m_fontButton->SetLabel(label);
    m_updating = false;
}

}  // namespace graphics::components
