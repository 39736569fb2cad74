// graphics/components/edit_table_dialog.cpp: the table dialog's run, its
// structural commands (rows and columns) and undo and redo.
#include "graphics/components/edit_table_dialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>

#include "graphics/components/app.h"
#include "graphics/components/color_combo_box.h"
#include "graphics/components/operation.h"
#include "graphics/components/table_ctrl.h"
#include "graphics/graphic_container.h"
#include "graphics/placeholders.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

wxBEGIN_EVENT_TABLE(CEditTableDialog, CModalFrame)
    EVT_MENU(kIdTableBold, CEditTableDialog::OnBold)
    EVT_MENU(kIdTableItalic, CEditTableDialog::OnItalic)
    EVT_MENU(kIdTableUnderline, CEditTableDialog::OnUnderline)
    EVT_UPDATE_UI(kIdTableBold, CEditTableDialog::OnUpdateBold)
    EVT_UPDATE_UI(kIdTableItalic, CEditTableDialog::OnUpdateItalic)
    EVT_UPDATE_UI(kIdTableUnderline, CEditTableDialog::OnUpdateUnderline)
    EVT_MENU(kIdTableFont, CEditTableDialog::OnFont)
    EVT_MENU(kIdTableAlignLeft, CEditTableDialog::OnAlignLeft)
    EVT_MENU(kIdTableAlignCenter, CEditTableDialog::OnAlignCenter)
    EVT_MENU(kIdTableAlignRight, CEditTableDialog::OnAlignRight)
    EVT_UPDATE_UI_RANGE(kIdTableAlignLeft, kIdTableAlignRight, CEditTableDialog::OnUpdateAlign)
    EVT_BUTTON(kIdTableOk, CEditTableDialog::OnOk)
    EVT_MENU(kIdTableOk, CEditTableDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, CEditTableDialog::OnCancel)
    EVT_MENU(wxID_CANCEL, CEditTableDialog::OnCancel)
    EVT_BUTTON(kIdTableHelp, CEditTableDialog::OnHelp)
    EVT_MENU(kIdTableHelp, CEditTableDialog::OnHelp)
    EVT_COMBOBOX(kIdTableColour, CEditTableDialog::OnColourSelected)
    EVT_UPDATE_UI(kIdTableColour, CEditTableDialog::OnUpdateColour)
    EVT_MENU(kIdTableSelectAll, CEditTableDialog::OnSelectAll)
    EVT_MENU(kIdTableUndo, CEditTableDialog::OnUndo)
    EVT_MENU(kIdTableRedo, CEditTableDialog::OnRedo)
    EVT_UPDATE_UI_RANGE(kIdTableUndo, kIdTableRedo, CEditTableDialog::OnUpdateUndoRedo)
    EVT_MENU(kIdTableInsertCols, CEditTableDialog::OnInsertCols)
    EVT_MENU(kIdTableInsertRow, CEditTableDialog::OnInsertRow)
    EVT_MENU(kIdTableAddRow, CEditTableDialog::OnAddRow)
    EVT_BUTTON(kIdTableAddRow, CEditTableDialog::OnAddRow)
    EVT_MENU(kIdTableDeleteCols, CEditTableDialog::OnDeleteCols)
    EVT_MENU(kIdTableDeleteRows, CEditTableDialog::OnDeleteRows)
    EVT_BUTTON(kIdTableDeleteRows, CEditTableDialog::OnDeleteRows)
    EVT_MENU(kIdTableClearCells, CEditTableDialog::OnClearCells)
    EVT_UPDATE_UI_RANGE(kIdTableDeleteCols, kIdTableClearCells, CEditTableDialog::OnUpdateCurrentRow)
    EVT_MENU(kIdTableRowContentId, CEditTableDialog::OnEditRowContentId)
    EVT_MENU(kIdTableColContentId, CEditTableDialog::OnEditColContentId)
    EVT_MENU(kIdTableCellContentId, CEditTableDialog::OnEditCellContentId)
    EVT_CHECKLISTBOX(kIdTableColumnList, CEditTableDialog::OnCheckboxToggle)
    EVT_MENU(kIdTableMoveRowUp, CEditTableDialog::OnMoveRowUp)
    EVT_BUTTON(kIdTableMoveRowUp, CEditTableDialog::OnMoveRowUp)
    EVT_MENU(kIdTableMoveRowDown, CEditTableDialog::OnMoveRowDown)
    EVT_BUTTON(kIdTableMoveRowDown, CEditTableDialog::OnMoveRowDown)
    EVT_BUTTON(kIdTableMoveColLeft, CEditTableDialog::OnMoveColLeft)
    EVT_BUTTON(kIdTableMoveColRight, CEditTableDialog::OnMoveColRight)
    EVT_UPDATE_UI(kIdTableMoveRowUp, CEditTableDialog::OnUpdateMoveRowUp)
    EVT_UPDATE_UI(kIdTableMoveRowDown, CEditTableDialog::OnUpdateMoveRowDown)
    EVT_UPDATE_UI(kIdTableMoveColLeft, CEditTableDialog::OnUpdateMoveColLeft)
    EVT_UPDATE_UI(kIdTableMoveColRight, CEditTableDialog::OnUpdateMoveColRight)
wxEND_EVENT_TABLE()

CEditTableDialog::CEditTableDialog(bool unitPixels, wxWindow* parent)
    : CModalFrame(parent, wxID_ANY,
                  wxutil::localizeWx("graphics.CEditTableDialog.Title", "Table Editor"),
                  wxDefaultPosition, wxSize(600, 500), wxDEFAULT_DIALOG_STYLE) {
    if (!unitPixels) {
        wxClientDC dc(this);
        const wxSize ppi = dc.GetPPI();
        m_pixelsPerMmX = ppi.x / 25.4;
        m_pixelsPerMmY = ppi.y / 25.4;
    }
}

CEditTableDialog::~CEditTableDialog() {
    m_mask = nullptr;
    m_element = nullptr;
    m_document = nullptr;
}

void CEditTableDialog::setTable(CGraphicContainer* document, CGraphicTable* element) {
    m_document = document;
    m_element = element;
}

void CEditTableDialog::setSource(CGraphicDocumentMask* mask) { m_mask = mask; }

void CEditTableDialog::setTableCtrlMode(bool showContentIds) {
    m_showContentIds = showContentIds;
    if (m_tableCtrl)
        m_tableCtrl->setShowContentIds(showContentIds);
}

bool CEditTableDialog::editTable(int mode, CGraphicTable* element) {
    wxAcceleratorEntry keys[4];
    keys[0].Set(wxACCEL_NORMAL, WXK_ESCAPE, wxID_CANCEL);
    keys[1].Set(wxACCEL_CTRL, WXK_RETURN, kIdTableOk);
    keys[2].Set(wxACCEL_ALT, 'S', kIdTableOk);
    keys[3].Set(wxACCEL_NORMAL, WXK_F1, kIdTableHelp);
    SetAcceleratorTable(wxAcceleratorTable(4, keys));
    m_mode = mode;
    buildForm();
    m_tableCtrl->setShowContentIds(m_showContentIds);
    m_tableCtrl->setBackgroundDocument(m_document.get(), m_element.get());
    m_tableCtrl->setMask(m_mask.get());
    m_tableCtrl->setTable(element);
    m_tableCtrl->setMode(mode);

    const SPoint size = element ? element->getSize() : SPoint();
    const int wanted = static_cast<int>(m_pixelsPerMmX * size.x + 80);
    const int width = GetSize().x + (wanted - m_tableCtrl->GetSize().x);
    SetSize(std::clamp(width, 600, 1024), GetSize().y);
    Layout();

    fillColumnList();
    CentreOnParent(wxBOTH);
    m_tableCtrl->refreshLayout();
    UpdateWindowUI(wxUPDATE_UI_NONE);
    m_moveUpButton->UpdateWindowUI(wxUPDATE_UI_NONE);
    m_colourCombo->UpdateWindowUI(wxUPDATE_UI_NONE);
    if (ShowModal() != wxID_OK)
        return false;
    if (element)
        element->copyFrom(m_tableCtrl->getTable().get());
    return true;
}

void CEditTableDialog::OnOk(wxCommandEvent&) { EndModal(wxID_OK); }

void CEditTableDialog::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }

void CEditTableDialog::OnHelp(wxCommandEvent&) {
    // Help is offered only when the host installed a help provider.
    if (getApp()->hasHelp())
        getApp()->showHelp("graphics_edit_table");
}

void CEditTableDialog::showInformation(const wxString& text) {
    wxMessageBox(text, wxutil::localizeWx("graphics.CStandAloneWizard.Information", "Information"),
                 wxOK | wxCENTRE, this);
}

// --- selection

SRect CEditTableDialog::getSelectionBounds() const {
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int r = 0; r < m_tableCtrl->getRowCount(); ++r)
        for (int c = 0; c < m_tableCtrl->getColumnCount(); ++c) {
            if (!m_tableCtrl->isCellSelected(c, r))
                continue;
            if (left < 0) {
                left = right = c;
                top = bottom = r;
            }
            left = std::min(left, c);
            right = std::max(right, c);
            top = std::min(top, r);
            bottom = std::max(bottom, r);
        }
    if (left < 0)
        return SRect(m_tableCtrl->getCurrentColumn(), m_tableCtrl->getCurrentRow(), 1, 1);
    return SRect(left, top, right - left + 1, bottom - top + 1);
}

std::vector<peru::P<CGraphicTable::CCell>> CEditTableDialog::getSelectedCells() const {
    std::vector<peru::P<CGraphicTable::CCell>> cells;
    for (int r = 0; r < m_tableCtrl->getRowCount(); ++r)
        for (int c = 0; c < m_tableCtrl->getColumnCount(); ++c)
            if (m_tableCtrl->isCellSelected(c, r))
                cells.push_back(m_tableCtrl->getCellAt(c, r));
    if (cells.empty() && m_tableCtrl->getRowCount() > 0)
        if (peru::P<CGraphicTable::CCell> current = m_tableCtrl->getCurrentCell())
            cells.push_back(current);
    return cells;
}

void CEditTableDialog::OnSelectAll(wxCommandEvent&) { m_tableCtrl->selectAll(true); }

// --- structure

void CEditTableDialog::OnInsertCols(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    if (bounds.width > 0) {
        m_tableCtrl->insertColumns(static_cast<int>(bounds.x), 1);
        fillColumnList();
    }
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnInsertRow(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    if (bounds.height > 0)
        m_tableCtrl->insertRows(static_cast<int>(bounds.y), 1);
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnAddRow(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    if (bounds.height > 0) {
        m_tableCtrl->insertRows(m_tableCtrl->getRowCount(), 1);
        m_tableCtrl->setCurrentCellAt(0, m_tableCtrl->getRowCount() - 1);
    }
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnDeleteCols(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    if (bounds.width <= 0)
        return;
    if (m_tableCtrl->getColumnCount() - bounds.width <= 0) {
        showInformation(wxutil::localizeWx("graphics.CEditTableDialog.OnDeleteCols",
                                           "You need to have minimum 1 column."));
        return;
    }
    m_tableCtrl->deleteColumns(static_cast<int>(bounds.x), static_cast<int>(bounds.width));
    fillColumnList();
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnDeleteRows(wxCommandEvent&) {
    const SRect bounds = getSelectionBounds();
    if (bounds.height <= 0)
        return;
    if (m_tableCtrl->getRowCount() - bounds.height <= 0) {
        showInformation(wxutil::localizeWx("graphics.CEditTableDialog::OnDeleteRows",
                                           "You need to have at least one row."));
        return;
    }
    m_tableCtrl->deleteRows(static_cast<int>(bounds.y), static_cast<int>(bounds.height));
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::moveRow(int step) {
    const int row = m_tableCtrl->getCurrentRow();
    if (row + step < 0 || row + step >= m_tableCtrl->getRowCount() || row < 0)
        return;
    m_tableCtrl->exchangeRows(row, row + step);
    m_tableCtrl->setCurrentCellAt(m_tableCtrl->getCurrentColumn(), row + step);
    m_tableCtrl->SetFocus();
}

void CEditTableDialog::OnMoveRowUp(wxCommandEvent&) { moveRow(-1); }

void CEditTableDialog::OnMoveRowDown(wxCommandEvent&) { moveRow(1); }

void CEditTableDialog::moveColumn(int step) {
    const int column = m_columnList->GetSelection();
    if (column < 0 || column + step < 0 || column + step >= m_tableCtrl->getColumnCount())
        return;
    const SPoint current = m_tableCtrl->getCurrentPosition();
    m_tableCtrl->exchangeColumns(column, column + step);
    m_tableCtrl->SetFocus();
    fillColumnList();
    m_columnList->SetSelection(column + step);
    m_tableCtrl->setCurrentCell(current);
}

void CEditTableDialog::OnMoveColLeft(wxCommandEvent&) { moveColumn(-1); }

void CEditTableDialog::OnMoveColRight(wxCommandEvent&) { moveColumn(1); }

void CEditTableDialog::OnUpdateCurrentRow(wxUpdateUIEvent& event) {
    event.Enable(m_tableCtrl && m_tableCtrl->getCurrentRow() >= 0);
}

void CEditTableDialog::OnUpdateMoveRowUp(wxUpdateUIEvent& event) {
    event.Enable(m_tableCtrl && m_tableCtrl->getCurrentRow() > 0);
}

void CEditTableDialog::OnUpdateMoveRowDown(wxUpdateUIEvent& event) {
    event.Enable(m_tableCtrl && m_tableCtrl->getCurrentRow() >= 0 &&
                 m_tableCtrl->getCurrentRow() < m_tableCtrl->getRowCount() - 1);
}

void CEditTableDialog::OnUpdateMoveColLeft(wxUpdateUIEvent& event) {
    event.Enable(m_columnList && m_columnList->GetSelection() > 0);
}

void CEditTableDialog::OnUpdateMoveColRight(wxUpdateUIEvent& event) {
    const int selection = m_columnList ? m_columnList->GetSelection() : -1;
    event.Enable(selection >= 0 && selection < static_cast<int>(m_columnList->GetCount()) - 1);
}

// --- history

void CEditTableDialog::OnUndo(wxCommandEvent&) {
    m_tableCtrl->undo();
    fillColumnList();
}

void CEditTableDialog::OnRedo(wxCommandEvent&) {
    m_tableCtrl->redo();
    fillColumnList();
}

void CEditTableDialog::OnUpdateUndoRedo(wxUpdateUIEvent& event) {
    if (!m_tableCtrl)
        return;
    const bool undo = event.GetId() == kIdTableUndo;
    peru::P<COperation> operation =
        undo ? m_tableCtrl->getUndoOperation() : m_tableCtrl->getRedoOperation();
    event.Enable(operation != nullptr);
    wxString label;
    if (operation && undo)
        label = replacePlaceholderCopy(
            wxutil::localizeWx("graphics.CEditTableDialog.UndoName", "Undo: %UNDONAME%"),
            "UNDONAME", operation->getName());
    else if (operation)
        label = replacePlaceholderCopy(
            wxutil::localizeWx("graphics.CEditTableDialog.RedoName", "Redo: %REDONAME%"),
            "REDONAME", operation->getName());
    else
        label = undo ? wxutil::localizeWx("graphics.CEditTableDialog.UndoMenu", "Undo")
                     : wxutil::localizeWx("graphics.CEditTableDialog.RedoMenu", "Redo");
    event.SetText(label + (undo ? "\tCtrl+Z" : "\tCtrl+Y"));
}

}  // namespace graphics::components
