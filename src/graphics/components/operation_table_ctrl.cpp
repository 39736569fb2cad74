// graphics/components/operation_table_ctrl.cpp
#include "graphics/components/operation_table_ctrl.h"

#include "graphics/components/table_ctrl.h"
#include "graphics/graphic_table.h"

namespace graphics::components {

COperationTableCtrl::COperationTableCtrl(CTableCtrl* control, const wxString& name)
    : COperation(name), m_control(control) {}

COperationTableCtrl::~COperationTableCtrl() = default;

// Each setter picks the kind and fills just the fields that applyKind reads for it, so the last
// setter called before the do decides the change. Fields left by an earlier setter stay but are
// ignored. m_index is shared by the row and column kinds, while the two counts are separate.
void COperationTableCtrl::setDeleteColumns(int index, int count) {
    m_kind = kDeleteColumns;
    m_index = index;
    m_columnCount = count;
}

void COperationTableCtrl::setInsertColumns(int index, int count) {
    m_kind = kInsertColumns;
    m_index = index;
    m_columnCount = count;
}

void COperationTableCtrl::setColumnWidth(int column, int width) {
    m_kind = kColumnWidth;
    m_widthColumn = column;
    m_width = width;
}

void COperationTableCtrl::setDeleteRows(int index, int count) {
    m_kind = kDeleteRows;
    m_index = index;
    m_rowCount = count;
}

void COperationTableCtrl::setInsertRows(int index, int count) {
    m_kind = kInsertRows;
    m_index = index;
    m_rowCount = count;
}

void COperationTableCtrl::setExchangeRows(int a, int b) {
    m_kind = kExchangeRows;
    m_rowA = a;
    m_rowB = b;
}

void COperationTableCtrl::setExchangeColumns(int a, int b) {
    m_kind = kExchangeColumns;
    m_columnA = a;
    m_columnB = b;
}

bool COperationTableCtrl::doOperation() {
    // A fresh snapshot each time: a redo starts from the table as it is now.
    auto snapshot = peru::newObject<CGraphicTable>();
    // The copy has to be complete before applyKind runs, because it is the sole record of the old
    // table for both undo and the failure path below.
    snapshot->copyFrom(m_control->getTable().get());
    m_snapshot = snapshot;
    bool done = false;
    try {
        done = applyKind();
    } catch (...) {
        // A primitive may throw halfway through its change, so the table is put back before the
        // exception goes on. This also drops the snapshot, and an undo after such a failure then
        // changes nothing.
        restoreSnapshot();
        throw;
    }
    // A primitive answers false before it changes anything.
    return done;
}

// Only the two delete primitives can refuse, so their answer is passed on; the other kinds report
// true once their call returns.
bool COperationTableCtrl::applyKind() {
    switch (m_kind) {
    case kDeleteColumns:
        return m_control->applyDeleteColumns(m_index, m_columnCount);
    case kInsertColumns:
        m_control->applyInsertColumns(m_index, m_columnCount);
        return true;
    case kColumnWidth:
        m_control->applyColumnWidth(m_widthColumn, m_width);
        return true;
    case kDeleteRows:
        return m_control->applyDeleteRows(m_index, m_rowCount);
    case kInsertRows:
        m_control->applyInsertRows(m_index, m_rowCount);
        return true;
    case kExchangeRows:
        m_control->applyExchangeRows(m_rowA, m_rowB);
        return true;
    case kExchangeColumns:
        m_control->applyExchangeColumns(m_columnA, m_columnB);
        return true;
    // Value 6 has no enumerator and lands here too, leaving the table untouched.
    default:
        return false;
    }
}

void COperationTableCtrl::restoreSnapshot() {
    // The snapshot is not needed after it is put back (a redo takes a new
    // one), so its content moves into the table instead of being copied.
    if (m_snapshot)
        m_control->getTable()->takeContentFrom(*m_snapshot);
    // The snapshot's content has been moved out, so it must not be put back a second time. With
    // the null, another undo without a do in between is a no-op.
    m_snapshot = nullptr;
}

void COperationTableCtrl::undoOperation() { restoreSnapshot(); }

}  // namespace graphics::components
