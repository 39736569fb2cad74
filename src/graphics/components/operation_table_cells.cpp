// graphics/components/operation_table_cells.cpp
#include "graphics/components/operation_table_cells.h"

#include "graphics/skin_manager.h"
#include "peru/cast.h"

namespace graphics::components {

COperationGraphicTableObject::COperationGraphicTableObject(const wxString& name)
    : COperation(name) {}

COperationGraphicTableObject::~COperationGraphicTableObject() = default;

// Keeps `m_places` in step with `m_objects`, one place for each object. An object that is not a
// cell gets a null table and -1, -1, which `currentCells` never looks up.
void COperationGraphicTableObject::addObject(CGraphicTable::CTableObject* object) {
    m_objects.emplace_back(object);
    if (auto* cell = peru::query<CGraphicTable::CCell>(object))
        m_places.push_back({cell->getTable(), cell->getColumn(), cell->getRow()});
    else
        m_places.push_back({nullptr, -1, -1});
}

std::vector<CGraphicTable::CCell*> COperationGraphicTableObject::currentCells() {
    std::vector<CGraphicTable::CCell*> cells;
    for (const peru::P<CGraphicTable::CTableObject>& object : m_objects)
        cells.push_back(peru::cast<CGraphicTable::CCell>(object.get()));
    // A structural undo gives the table new cells; in a linear history the
    // table has the same shape as when the cells were added, so each cell is
    // found again at its place.
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto [table, column, row] = m_places[i];
        // A place outside the table is skipped and the cell held so far is used: in a table of 3
        // columns, 0 to 2, column 3 is not looked up.
        if (!cells[i] || !table || column < 0 || row < 0 || column >= table->getColumnCount() ||
            row >= table->getRowCount())
            continue;
        peru::P<CGraphicTable::CCell> current = table->getCellAt(column, row);
        cells[i] = current.get();
        // Holds the reference that keeps the raw pointer in `cells` valid once `current` goes out
        // of scope.
        m_objects[i] = current;
    }
    return cells;
}

// Backs up the cells, then calls `changeCell`, which the derived classes supply. A redo comes
// through here too and makes new backups from the cells then in place.
bool COperationGraphicTableObject::doOperation() {
    const std::vector<CGraphicTable::CCell*> cells = currentCells();
    m_backups.clear();
    for (CGraphicTable::CCell* cell : cells) {
        peru::P<CGraphicTable::CTableObject> backup;
        if (cell) {
            backup = cell->createEmpty();
            backup->copyFrom(cell);
        }
        // Pushed for a null cell too, so that backup and cell keep the same index for undo.
        m_backups.push_back(backup);
    }
    // A separate loop, so that all backups are older than the first change: a cell added twice has
    // two backups of its old content, and undo ends on that.
    for (CGraphicTable::CCell* cell : cells)
        if (cell)
            changeCell(*cell);
    return true;
}

void COperationGraphicTableObject::undoOperation() {
    const std::vector<CGraphicTable::CCell*> cells = currentCells();
    for (size_t i = 0; i < m_backups.size() && i < cells.size(); ++i)
        if (cells[i] && m_backups[i])
            cells[i]->copyFrom(m_backups[i].get());
}

void COperationGraphicTableCellClear::changeCell(CGraphicTable::CCell& cell) { cell.clearText(); }

COperationGraphicTableCellSetStyle::COperationGraphicTableCellSetStyle(const wxString& name,
                                                                       const wxRichTextAttr& style,
                                                                       int setStyleFlags)
    : COperationGraphicTableObject(name), m_style(style), m_setStyleFlags(setStyleFlags) {}

void COperationGraphicTableCellSetStyle::changeCell(CGraphicTable::CCell& cell) {
    // A cell without text is left alone; otherwise the style covers the buffer's whole own range.
    if (wxRichTextBuffer* text = cell.getText())
        text->SetStyle(text->GetOwnRange(), m_style, m_setStyleFlags);
}

COperationGraphicTableCellSetRichTextBuffer::COperationGraphicTableCellSetRichTextBuffer(
    const wxString& name)
    : COperationGraphicTableObject(name) {}

COperationGraphicTableCellSetRichTextBuffer::~COperationGraphicTableCellSetRichTextBuffer() =
    default;

void COperationGraphicTableCellSetRichTextBuffer::setBuffer(const wxRichTextBuffer& buffer) {
    // Replaces a buffer set earlier.
    m_buffer.reset(getSkinManager()->createBuffer(&buffer));
}

void COperationGraphicTableCellSetRichTextBuffer::changeCell(CGraphicTable::CCell& cell) {
    // Passes the pointer without giving up the buffer, as the next cell and a later redo use it
    // again.
    cell.setRichTextBuffer(m_buffer.get());
}

}  // namespace graphics::components
