// graphics/components/edit_text_dialog_commands.cpp: the text dialog's
// editing commands: character and paragraph styles, the font page, colours,
// URLs, symbols, the circle type and the buttons. Each ends with the preview.
#include "graphics/components/edit_text_dialog.h"

#include <wx/richtext/richtextformatdlg.h>
#include <wx/textdlg.h>

#include "graphics/components/app.h"
#include "graphics/components/color_combo_box.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/symbol_picker_dialog.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

constexpr int kIndentStep = 100;
constexpr int kParagraphSpacingStep = 20;

/// The selection, or the whole text when nothing is selected.
wxRichTextRange selectionOrAll(CRichTextCtrl& field) {
    return field.HasSelection() ? field.GetSelectionRange() : field.GetBuffer().GetOwnRange();
}

}  // namespace

void CEditTextDialog::OnColourSelected(wxCommandEvent&) {
    if (m_updating)
        return;
    const wxColour colour = m_colourCombo->getColour();
    if (m_textField->HasSelection()) {
        wxRichTextAttr style;
        style.SetTextColour(colour);
        m_textField->SetStyleEx(m_textField->GetSelectionRange(), style,
                                wxRICHTEXT_SETSTYLE_WITH_UNDO |
                                    wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    } else {
        // Nothing selected: the colour is for what is typed next.
        wxRichTextAttr typing = m_textField->GetDefaultStyleEx();
        typing.SetTextColour(colour);
        m_textField->SetDefaultStyle(typing);
    }
    updatePreview();
}

void CEditTextDialog::OnConvex(wxCommandEvent&) {
    m_circleType = 0;
    UpdateWindowUI(wxUPDATE_UI_NONE);
    updatePreview();
}

void CEditTextDialog::OnConcave(wxCommandEvent&) {
    m_circleType = 1;
    UpdateWindowUI(wxUPDATE_UI_NONE);
    updatePreview();
}

void CEditTextDialog::OnUpdateConvex(wxUpdateUIEvent& event) {
    event.Check(m_circleType == (event.GetId() == kIdTextConvex ? 0 : 1));
}

void CEditTextDialog::OnBold(wxCommandEvent&) {
    m_textField->ApplyBoldToSelection();
    updatePreview();
}

void CEditTextDialog::OnItalic(wxCommandEvent&) {
    m_textField->ApplyItalicToSelection();
    updatePreview();
}

void CEditTextDialog::OnUnderline(wxCommandEvent&) {
    m_textField->ApplyUnderlineToSelection();
    updatePreview();
}

void CEditTextDialog::OnUpdateBold(wxUpdateUIEvent& event) {
    switch (event.GetId()) {
    case kIdTextBold:
        event.Check(m_textField->IsSelectionBold());
        break;
    case kIdTextItalic:
        event.Check(m_textField->IsSelectionItalics());
        break;
    default:
        event.Check(m_textField->IsSelectionUnderlined());
    }
}

void CEditTextDialog::OnAlignLeft(wxCommandEvent&) {
    m_textField->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_LEFT);
    updatePreview();
}

void CEditTextDialog::OnAlignCentre(wxCommandEvent&) {
    m_textField->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_CENTRE);
    updatePreview();
}

void CEditTextDialog::OnAlignRight(wxCommandEvent&) {
    m_textField->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_RIGHT);
    updatePreview();
}

void CEditTextDialog::OnUpdateAlign(wxUpdateUIEvent& event) {
    const wxTextAttrAlignment alignment = event.GetId() == kIdTextAlignLeft ? wxTEXT_ALIGNMENT_LEFT
                                          : event.GetId() == kIdTextAlignCentre
                                              ? wxTEXT_ALIGNMENT_CENTRE
                                              : wxTEXT_ALIGNMENT_RIGHT;
    event.Check(m_textField->IsSelectionAligned(alignment));
}

void CEditTextDialog::OnFont(wxCommandEvent&) {
    const wxRichTextRange range = selectionOrAll(*m_textField);
    wxRichTextFormattingDialog dialog(
        wxRICHTEXT_FORMAT_FONT, this,
        wxutil::localizeWx("graphics.CEditTextDialog.FontDialog", "Font Settings"), wxID_ANY,
        wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog.GetStyle(m_textField, range);
    if (dialog.ShowModal() == wxID_OK)
        dialog.ApplyStyle(m_textField, range,
                          wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                              wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    updatePreview();
}

void CEditTextDialog::OnUpdateFontButton(wxUpdateUIEvent&) {
    if (m_colourCombo) {
        m_updating = true;
        m_colourCombo->selectColour(shownTextColour());
        m_updating = false;
    }
    updateFontButton();
}

wxColour CEditTextDialog::shownTextColour() const {
    // The selection's colour; without one the colour of what is typed next: the
    // colour chosen for it, else that of the text before the caret, else the
    // text's own basic colour (a new, empty text has nothing else).
    wxRichTextAttr style;
    if (m_textField->HasSelection()) {
        if (m_textField->GetStyle(m_textField->GetSelectionRange().GetStart(), style) &&
            style.HasTextColour())
            return style.GetTextColour();
    } else {
        if (m_textField->GetDefaultStyleEx().HasTextColour())
            return m_textField->GetDefaultStyleEx().GetTextColour();
        const long caret = m_textField->GetAdjustedCaretPosition(m_textField->GetCaretPosition());
        if (caret >= 0 && m_textField->GetStyle(caret, style) && style.HasTextColour())
            return style.GetTextColour();
    }
    const wxRichTextAttr& basic = m_textField->GetBuffer().GetBasicStyle();
    return basic.HasTextColour() ? basic.GetTextColour() : *wxBLACK;
}

template <class Change> void CEditTextDialog::changeParagraph(long flag, Change change) {
    wxRichTextAttr current;
    current.SetFlags(flag);
    const long at = m_textField->GetInsertionPoint();
    if (m_textField->GetStyle(at, current)) {
        wxRichTextAttr next;
        next.SetFlags(flag);
        if (change(current, next)) {
            // The control's ranges end after their last character.
            const wxRichTextRange range = m_textField->HasSelection()
                                              ? m_textField->GetSelectionRange()
                                              : wxRichTextRange(at, at + 1);
            m_textField->SetStyle(range, next);
        }
    }
    updatePreview();
}

void CEditTextDialog::OnIndentMore(wxCommandEvent&) {
    changeParagraph(wxTEXT_ATTR_LEFT_INDENT, [](const wxRichTextAttr& now, wxRichTextAttr& next) {
        next.SetLeftIndent(now.GetLeftIndent() + kIndentStep, 0);
        return true;
    });
}

void CEditTextDialog::OnIndentLess(wxCommandEvent&) {
    changeParagraph(wxTEXT_ATTR_LEFT_INDENT, [](const wxRichTextAttr& now, wxRichTextAttr& next) {
        if (now.GetLeftIndent() <= 0)
            return false;
        next.SetLeftIndent(std::max(0L, now.GetLeftIndent() - kIndentStep), 0);
        return true;
    });
}

void CEditTextDialog::OnParagraphSpacingMore(wxCommandEvent&) {
    changeParagraph(
        wxTEXT_ATTR_PARA_SPACING_AFTER, [](const wxRichTextAttr& now, wxRichTextAttr& next) {
            next.SetParagraphSpacingAfter(now.GetParagraphSpacingAfter() + kParagraphSpacingStep);
            return true;
        });
}

void CEditTextDialog::OnParagraphSpacingLess(wxCommandEvent&) {
    changeParagraph(
        wxTEXT_ATTR_PARA_SPACING_AFTER, [](const wxRichTextAttr& now, wxRichTextAttr& next) {
            if (now.GetParagraphSpacingAfter() < kParagraphSpacingStep)
                return false;
            next.SetParagraphSpacingAfter(now.GetParagraphSpacingAfter() - kParagraphSpacingStep);
            return true;
        });
}

void CEditTextDialog::OnLineSpacing(wxCommandEvent& event) {
    const int spacing = event.GetId() == kIdTextLineSpacingHalf     ? wxTEXT_ATTR_LINE_SPACING_HALF
                        : event.GetId() == kIdTextLineSpacingDouble ? wxTEXT_ATTR_LINE_SPACING_TWICE
                                                                    : 0;
    changeParagraph(wxTEXT_ATTR_LINE_SPACING,
                    [spacing](const wxRichTextAttr&, wxRichTextAttr& next) {
                        next.SetLineSpacing(spacing);
                        return true;
                    });
}

void CEditTextDialog::OnInsertUrl(wxCommandEvent&) {
    const wxString url =
        wxGetTextFromUser(wxutil::localizeWx("graphics.CEditTextDialog.Url", "URL:"),
                          wxutil::localizeWx("graphics.CEditTextDialog.InsertUrl", "Insert URL"),
                          wxEmptyString, this, -1, -1, true);
    if (!url.empty()) {
        wxRichTextAttr link;
        link.SetTextColour(*wxBLUE);
        link.SetFontUnderlined(true);
        m_textField->BeginStyle(link);
        m_textField->BeginURL(url, wxEmptyString);
        m_textField->WriteText(url);
        m_textField->EndURL();
        m_textField->EndStyle();
    }
    updatePreview();
}

void CEditTextDialog::OnInsertSymbol(wxCommandEvent&) {
    wxRichTextAttr font;
    font.SetFlags(wxTEXT_ATTR_FONT);
    wxString faceName;
    if (m_textField->GetStyle(m_textField->GetInsertionPoint(), font) && font.HasFontFaceName())
        faceName = font.GetFontFaceName();
    auto* picker = new CSymbolPickerDialog(
        "*", wxEmptyString, faceName, this, wxID_ANY, wxGetTranslation("Symbols"),
        wxDefaultPosition, wxSize(700, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    if (const wxString subset = getStartUnicodeSubset(); !subset.empty())
        picker->setUnicodeSubset(subset);
    if (picker->ShowModal() == wxID_OK && !picker->getSymbol().empty()) {
        const long at = m_textField->GetInsertionPoint();
        m_textField->WriteText(picker->getSymbol());
        if (!picker->getFontName().empty()) {
            wxRichTextAttr symbolFont;
            symbolFont.SetFlags(wxTEXT_ATTR_FONT);
            m_textField->GetStyle(at, symbolFont);
            symbolFont.SetFontFaceName(picker->getFontName());
            m_textField->SetStyle(at, at + 1, symbolFont);
        }
    }
    updatePreview();
    picker->Destroy();
}

void CEditTextDialog::OnTextUrl(wxTextUrlEvent&) {}

void CEditTextDialog::OnTextUpdated(wxCommandEvent&) {
    if (m_wasEmpty) {
        // The first text typed into an empty text takes the basic style once.
        // Not optimised: the basic style is part of every combined style, so
        // an optimised apply would leave out all of it.
        m_wasEmpty = false;
        const wxRichTextRange range = selectionOrAll(*m_textField);
        m_textField->SetStyleEx(range, m_textField->GetBuffer().GetBasicStyle(),
                                wxRICHTEXT_SETSTYLE_WITH_UNDO |
                                    wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    }
    updatePreview();
}

void CEditTextDialog::OnOk(wxCommandEvent&) { EndModal(wxID_OK); }

void CEditTextDialog::OnHelp(wxCommandEvent&) {
    // Help is offered only when the host installed a help provider.
    if (getApp()->hasHelp())
        getApp()->showHelp("graphics_edit_text");
}

void CEditTextDialog::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }

}  // namespace graphics::components
