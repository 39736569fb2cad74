// graphics/components/edit_table_dialog.h: the "Table Editor": a modal frame
// with menus, a tool bar, the table control, row and column buttons and a
// check list of columns, editing a copy of a table element. The form is built
// in edit_table_dialog_layout.cpp; cell styles, content ids and the column
// list are in edit_table_dialog_cells.cpp.
#pragma once

#include <vector>

#include "graphics/components/modal_frame.h"
#include "graphics/graphic_table.h"
#include "graphics/rect.h"

class wxButton;
class wxCheckListBox;
class wxRichTextAttr;
class wxUpdateUIEvent;

namespace graphics {
class CGraphicContainer;
class CGraphicDocumentMask;
}  // namespace graphics

namespace graphics::components {

class CColorComboBox;
class CTableCtrl;

/// Window ids of the table dialog; menu items, tools and buttons share them.
enum EEditTableDialogId {
    kIdTableBold = 100,
    kIdTableItalic = 101,
    kIdTableUnderline = 102,
    kIdTableFont = 103,
    kIdTableAlignLeft = 104,
    kIdTableAlignCenter = 105,
    kIdTableAlignRight = 106,
    kIdTableCtrl = 107,
    kIdTableOk = 109,
    kIdTableHelp = 110,
    kIdTableColour = 111,
    kIdTableSelectAll = 112,
    kIdTableUndo = 113,
    kIdTableRedo = 114,
    kIdTableInsertCols = 115,
    kIdTableInsertRow = 116,
    kIdTableDeleteCols = 117,
    kIdTableDeleteRows = 118,
    kIdTableClearCells = 119,
    kIdTableAddRow = 120,
    kIdTableRowContentId = 121,
    kIdTableColContentId = 122,
    kIdTableCellContentId = 123,
    kIdTableColumnList = 124,
    kIdTableMoveRowUp = 500,
    kIdTableMoveRowDown = 501,
    kIdTableMoveColLeft = 502,
    kIdTableMoveColRight = 503,
};

/// Made hidden by the editor, configured (`setTable`, `setSource`,
/// `setTableCtrlMode`), run once by `editTable` and destroyed by the editor.
/// Every change goes to the table control's working copy (through its
/// history, except content ids and column visibility); only a confirmed run
/// writes the copy back. A window owned by its parent; main thread only;
/// raises nothing of its own.
class GRAPHICS_COMPONENTS_EXPORT CEditTableDialog : public CModalFrame {
public:
    /// With `unitPixels` one millimetre is one pixel when sizing the frame.
    CEditTableDialog(bool unitPixels, wxWindow* parent);
    ~CEditTableDialog() override;

    /// The editor's document and the element in it, painted behind the table.
    void setTable(CGraphicContainer* document, CGraphicTable* element);
    void setSource(CGraphicDocumentMask* mask);
    void setTableCtrlMode(bool showContentIds);
    /// Builds and runs the dialog on `element` (0 normal, 1 theme editing);
    /// true when confirmed, and `element` then holds the edited table.
    bool editTable(int mode, CGraphicTable* element);

    CTableCtrl* getTableCtrl() const { return m_tableCtrl; }
    wxCheckListBox* getColumnList() const { return m_columnList; }
    CColorComboBox* getColourCombo() const { return m_colourCombo; }

    /// In cells (x column, y row); the current cell when none is selected.
    SRect getSelectionBounds() const;
    /// Rows from the top, columns from the left; the current cell alone
    /// when none is selected and the table has rows.
    std::vector<peru::P<CGraphicTable::CCell>> getSelectedCells() const;
    /// The style at the start of the first selected cell with a text.
    bool getSelectionStyle(wxRichTextAttr& style) const;
    /// One style operation on the selected cells; whether it was done.
    bool changeStyle(const wxRichTextAttr& style, int setStyleFlags);
    void fillColumnList();

protected:
    void OnBold(wxCommandEvent& event);
    void OnItalic(wxCommandEvent& event);
    void OnUnderline(wxCommandEvent& event);
    void OnUpdateBold(wxUpdateUIEvent& event);
    void OnUpdateItalic(wxUpdateUIEvent& event);
    void OnUpdateUnderline(wxUpdateUIEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnAlignLeft(wxCommandEvent& event);
    void OnAlignCenter(wxCommandEvent& event);
    void OnAlignRight(wxCommandEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnColourSelected(wxCommandEvent& event);
    void OnUpdateColour(wxUpdateUIEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndoRedo(wxUpdateUIEvent& event);
    void OnInsertCols(wxCommandEvent& event);
    void OnInsertRow(wxCommandEvent& event);
    void OnAddRow(wxCommandEvent& event);
    void OnDeleteCols(wxCommandEvent& event);
    void OnDeleteRows(wxCommandEvent& event);
    void OnClearCells(wxCommandEvent& event);
    void OnUpdateCurrentRow(wxUpdateUIEvent& event);
    void OnEditRowContentId(wxCommandEvent& event);
    void OnEditColContentId(wxCommandEvent& event);
    void OnEditCellContentId(wxCommandEvent& event);
    void OnCheckboxToggle(wxCommandEvent& event);
    void OnMoveRowUp(wxCommandEvent& event);
    void OnMoveRowDown(wxCommandEvent& event);
    void OnMoveColLeft(wxCommandEvent& event);
    void OnMoveColRight(wxCommandEvent& event);
    void OnUpdateMoveRowUp(wxUpdateUIEvent& event);
    void OnUpdateMoveRowDown(wxUpdateUIEvent& event);
    void OnUpdateMoveColLeft(wxUpdateUIEvent& event);
    void OnUpdateMoveColRight(wxUpdateUIEvent& event);

private:
    void buildForm();
    void buildMenuBar();
    void buildToolBar();
    void moveRow(int step);
    void moveColumn(int step);
    /// Asks for a content id; false after Cancel.
    bool askContentId(wxString& id);
    void showInformation(const wxString& text);

    CTableCtrl* m_tableCtrl = nullptr;
    CColorComboBox* m_colourCombo = nullptr;
    bool m_updating = false;
    bool m_showContentIds = false;
    double m_pixelsPerMmX = 1;
    double m_pixelsPerMmY = 1;
    int m_mode = 0;
    wxButton* m_newRowButton = nullptr;
    wxButton* m_removeButton = nullptr;
    wxButton* m_moveUpButton = nullptr;
    wxButton* m_moveDownButton = nullptr;
    wxButton* m_moveLeftButton = nullptr;
    wxButton* m_moveRightButton = nullptr;
    wxCheckListBox* m_columnList = nullptr;
    peru::P<CGraphicContainer> m_document;
    peru::P<CGraphicTable> m_element;
    peru::P<CGraphicDocumentMask> m_mask;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
