// graphics/components/operation_table_ctrl.h: the undoable structural change
// of the table control's working table (insert, delete or exchange rows and
// columns, a column's width), undone by putting back a snapshot of the whole
// table. The cell operations are in operation_table_cells.h.
#pragma once

#include "graphics/components/operation.h"

namespace graphics {
class CGraphicTable;
}

namespace graphics::components {

class CTableCtrl;

/// Built by the table control's commands with one setter, then handed to the
/// control's history. `doOperation` snapshots the table and calls the
/// control's primitive of its kind; a primitive answers false before it
/// changes anything, and one that throws leaves the table as the snapshot
/// has it. Undo replaces the whole table by the
/// snapshot, so changes made outside the history after the do are lost too.
/// Reference counted; main thread only.
class GRAPHICS_COMPONENTS_EXPORT COperationTableCtrl : public COperation {
public:
    enum EKind {
        kDeleteColumns = 0,
        kInsertColumns = 1,
        kColumnWidth = 2,
        kDeleteRows = 3,
        kInsertRows = 4,
        kExchangeRows = 5,
        kExchangeColumns = 7,
    };

    /// `control` is not owned and outlives the operation (the control owns
    /// the history).
    COperationTableCtrl(CTableCtrl* control, const wxString& name);
    ~COperationTableCtrl() override;

    void setDeleteColumns(int index, int count);
    void setInsertColumns(int index, int count);
    /// `width` in whole millimetres.
    void setColumnWidth(int column, int width);
    void setDeleteRows(int index, int count);
    void setInsertRows(int index, int count);
    void setExchangeRows(int a, int b);
    void setExchangeColumns(int a, int b);
    /// For a kind outside 0..7 only the snapshot is taken and the answer is
    /// false.
    void setKindForTesting(int kind) { m_kind = kind; }

    bool doOperation() override;
    void undoOperation() override;
    int getKind() const { return m_kind; }

private:
    bool applyKind();
    void restoreSnapshot();

    CTableCtrl* m_control;
    int m_kind = 0;
    int m_index = 0;
    int m_widthColumn = 0;
    int m_width = 0;
    int m_rowA = 0;
    int m_rowB = 0;
    int m_columnA = 0;
    int m_columnB = 0;
    int m_columnCount = 0;
    int m_rowCount = 0;
    peru::P<CGraphicTable> m_snapshot;
};

}  // namespace graphics::components
