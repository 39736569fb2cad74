// graphics/components/edit_table_dialog_cells.cpp: the table dialog's cell
// styles (one undo step each), clearing cells, content ids and the check
// list of columns.
#include "graphics/components/edit_table_dialog.h"

#include <wx/checklst.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/textdlg.h>

#include "graphics/components/color_combo_box.h"
#include "graphics/components/font_weights.h"
#include "graphics/components/operation_table_cells.h"
#include "graphics/components/table_ctrl.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

constexpr int kStyleCharacters = wxRICHTEXT_SETSTYLE_OPTIMIZE | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY;

}  // namespace

bool CEditTableDialog::getSelectionStyle(wxRichTextAttr& style) const {
    for (const peru::P<CGraphicTable::CCell>& cell : getSelectedCells())
        if (wxRichTextBuffer* text = cell->getText()) {
            if (text->GetStyle(0, style))
                return true;
        }
    return false;
}

bool CEditTableDialog::changeStyle(const wxRichTextAttr& style, int setStyleFlags) {
    auto operation = peru::newObject<COperationGraphicTableCellSetStyle>(
        wxutil::localizeWx("graphics.CEditTableDialog.ChangeStyle", "Change style"), style,
        setStyleFlags);
    for (const peru::P<CGraphicTable::CCell>& cell : getSelectedCells())
        operation->addObject(cell.get());
    return m_tableCtrl->executeOperation(operation.get());
}

void CEditTableDialog::OnBold(wxCommandEvent&) {
    wxRichTextAttr current;
    getSelectionStyle(current);
    wxRichTextAttr style;
    style.SetFontWeight(isBoldWeight(current.GetFontWeight()) ? wxFONTWEIGHT_NORMAL
                                                              : wxFONTWEIGHT_BOLD);
    changeStyle(style, kStyleCharacters);
}

void CEditTableDialog::OnItalic(wxCommandEvent&) {
    wxRichTextAttr current;
    getSelectionStyle(current);
    wxRichTextAttr style;
    style.SetFontStyle(current.GetFontStyle() == wxFONTSTYLE_ITALIC ? wxFONTSTYLE_NORMAL
                                                                    : wxFONTSTYLE_ITALIC);
    changeStyle(style, kStyleCharacters);
}

void CEditTableDialog::OnUnderline(wxCommandEvent&) {
    wxRichTextAttr current;
    getSelectionStyle(current);
    wxRichTextAttr style;
    style.SetFontUnderlined(!current.GetFontUnderlined());
    changeStyle(style, kStyleCharacters);
}

void CEditTableDialog::OnUpdateBold(wxUpdateUIEvent& event) {
    wxRichTextAttr current;
    event.Check(getSelectionStyle(current) && isBoldWeight(current.GetFontWeight()));
}

void CEditTableDialog::OnUpdateItalic(wxUpdateUIEvent& event) {
    wxRichTextAttr current;
    event.Check(getSelectionStyle(current) && current.GetFontStyle() == wxFONTSTYLE_ITALIC);
}

void CEditTableDialog::OnUpdateUnderline(wxUpdateUIEvent& event) {
    wxRichTextAttr current;
    event.Check(getSelectionStyle(current) && current.GetFontUnderlined());
}

void CEditTableDialog::OnAlignLeft(wxCommandEvent&) {
    wxRichTextAttr style;
    style.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    changeStyle(style, wxRICHTEXT_SETSTYLE_WITH_UNDO);
}

void CEditTableDialog::OnAlignCenter(wxCommandEvent&) {
    wxRichTextAttr style;
    style.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    changeStyle(style, wxRICHTEXT_SETSTYLE_WITH_UNDO);
}

void CEditTableDialog::OnAlignRight(wxCommandEvent&) {
    wxRichTextAttr style;
    style.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    changeStyle(style, wxRICHTEXT_SETSTYLE_WITH_UNDO);
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnUpdateAlign(wxUpdateUIEvent& event) {
    const wxTextAttrAlignment wanted = event.GetId() == kIdTableAlignLeft ? wxTEXT_ALIGNMENT_LEFT
                                       : event.GetId() == kIdTableAlignCenter
                                           ? wxTEXT_ALIGNMENT_CENTRE
                                           : wxTEXT_ALIGNMENT_RIGHT;
    wxRichTextAttr current;
    event.Check(getSelectionStyle(current) && current.HasAlignment() &&
                current.GetAlignment() == wanted);
}

void CEditTableDialog::OnColourSelected(wxCommandEvent&) {
    if (m_updating)
        return;
    wxRichTextAttr style;
    style.SetTextColour(m_colourCombo->getColour());
    changeStyle(style, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
}

void CEditTableDialog::OnUpdateColour(wxUpdateUIEvent& event) {
    wxRichTextAttr current;
    const bool styled = m_tableCtrl && getSelectionStyle(current);
    event.Enable(styled);
    if (styled && current.HasTextColour()) {
        m_updating = true;
        m_colourCombo->selectColour(current.GetTextColour());
        m_updating = false;
    }
}

void CEditTableDialog::OnFont(wxCommandEvent&) {
    wxRichTextAttr current;
    getSelectionStyle(current);
    wxRichTextFormattingDialog dialog(wxRICHTEXT_FORMAT_FONT, this, wxGetTranslation("Formatting"),
                                      wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxDEFAULT_DIALOG_STYLE);
    dialog.SetStyle(current);
    if (dialog.ShowModal() == wxID_OK)
        changeStyle(dialog.GetAttributes(), wxRICHTEXT_SETSTYLE_WITH_UNDO | kStyleCharacters);
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnClearCells(wxCommandEvent&) {
    auto operation = peru::newObject<COperationGraphicTableCellClear>(
        wxutil::localizeWx("graphics.CEditTableDialog.Clear", "Clear cells"));
    for (const peru::P<CGraphicTable::CCell>& cell : getSelectedCells())
        operation->addObject(cell.get());
    if (m_tableCtrl->executeOperation(operation.get()))
        m_tableCtrl->SetFocus();
}

// --- content ids

bool CEditTableDialog::askContentId(wxString& id) {
    // Cancel keeps the ids; OK with an empty answer clears them.
    wxTextEntryDialog dialog(
        this, wxutil::localizeWx("graphics.CEditTableDialog.ContentId", "Content Id:"),
        wxutil::localizeWx("graphics.CEditTableDialog.InsertContentId", "Insert Content Id"),
        wxEmptyString, wxTextEntryDialogStyle | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    id = dialog.GetValue();
    return true;
}

void CEditTableDialog::OnEditRowContentId(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    wxString id;
    if ((bounds.width <= 0 && bounds.height <= 0) || !askContentId(id))
        return;
    for (int r = int(bounds.y); r < int(bounds.y + bounds.height); ++r)
        if (r >= 0 && r < m_tableCtrl->getRowCount())
            m_tableCtrl->getRowAt(r)->setContentId(id);
    m_tableCtrl->setLayoutDirty(true);
}

void CEditTableDialog::OnEditColContentId(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    wxString id;
    if ((bounds.width <= 0 && bounds.height <= 0) || !askContentId(id))
        return;
    for (int c = int(bounds.x); c < int(bounds.x + bounds.width); ++c)
        if (c >= 0 && c < m_tableCtrl->getColumnCount())
            m_tableCtrl->getColumnAt(c)->setContentId(id);
    fillColumnList();
    m_tableCtrl->setLayoutDirty(true);
}

void CEditTableDialog::OnEditCellContentId(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    wxString id;
    if ((bounds.width <= 0 && bounds.height <= 0) || !askContentId(id))
        return;
    for (int r = int(bounds.y); r < int(bounds.y + bounds.height); ++r)
        for (int c = int(bounds.x); c < int(bounds.x + bounds.width); ++c)
            if (r >= 0 && c >= 0 && r < m_tableCtrl->getRowCount() &&
                c < m_tableCtrl->getColumnCount())
                m_tableCtrl->getCellAt(c, r)->setContentId(id);
    m_tableCtrl->setLayoutDirty(true);
}

// --- the column list

void CEditTableDialog::fillColumnList() {
    m_updating = true;
    m_columnList->Clear();
    for (int c = 0; c < m_tableCtrl->getColumnCount(); ++c) {
        peru::P<CGraphicTable::CCol> column = m_tableCtrl->getColumnAt(c);
        const int item = m_columnList->Append(column->getDisplayText());
        m_columnList->Check(item, m_mode == 1 ? column->isHiddenByTheme() : column->isVisible());
    }
    m_updating = false;
}

void CEditTableDialog::OnCheckboxToggle(wxCommandEvent& event) {
    if (m_updating)
        return;
    const int item = event.GetInt();
    const int count = static_cast<int>(m_columnList->GetCount());
    int checked = 0;
    for (int i = 0; i < count; ++i)
        checked += m_columnList->IsChecked(i) ? 1 : 0;
    const bool noneVisible = m_mode == 1 ? checked == count : checked == 0;
    if (noneVisible) {
        showInformation(wxutil::localizeWx("graphics.CEditTableDialog.OnCheckboxToggle",
                                           "You need to have minimum 1 column visible."));
        fillColumnList();
    } else if (item >= 0 && item < count) {
        const bool on = m_columnList->IsChecked(item);
        if (m_mode == 1) {
            m_tableCtrl->setColumnHiddenByTheme(item, on);
            m_tableCtrl->setColumnVisible(item, !on);
        } else {
            m_tableCtrl->setColumnVisible(item, on);
        }
        const int row = m_tableCtrl->getCurrentRow();
        const int column = m_tableCtrl->getCurrentColumn();
        if (column >= 0 && column < m_tableCtrl->getColumnCount() &&
            !m_tableCtrl->getColumnAt(column)->isVisible())
            for (int c = 0; c < m_tableCtrl->getColumnCount(); ++c)
                if (m_tableCtrl->getColumnAt(c)->isVisible()) {
                    m_tableCtrl->setCurrentCellAt(c, row);
                    break;
                }
    }
    m_tableCtrl->setLayoutDirty(true);
    m_tableCtrl->refreshLayout();
}

}  // namespace graphics::components
