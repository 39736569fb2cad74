// graphics/components/table_ctrl.cpp: the table control's set-up, queries,
// current cell, selection, commands and history. Painting is in
// table_ctrl_paint.cpp, mouse and keys in table_ctrl_input.cpp.
#include "graphics/components/table_ctrl.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "graphics/components/edit_text_dialog.h"
#include "graphics/components/operation_history.h"
#include "graphics/components/operation_table_cells.h"
#include "graphics/components/operation_table_ctrl.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

// Edits one table, held in m_table, which is also the sole element of the document that the view
// shows. A command builds an operation and hands it to runTableOperation, which notes the current
// cell and selection, lets m_history execute it and puts both back if that fails. The apply
// methods at the end make the structural changes on m_table and then call refreshLayout, because
// hit tests, cell rectangles and scrolling read laid-out positions. The current cell is kept as an
// index pair in m_current, not as a pointer, so it must be clamped again whenever rows or columns
// may have gone.
wxBEGIN_EVENT_TABLE(CTableCtrl, CView)
    EVT_KEY_DOWN(CTableCtrl::onKeyDown)
    EVT_CHAR(CTableCtrl::onChar)
    EVT_MOUSE_CAPTURE_LOST(CTableCtrl::onMouseCaptureLost)
wxEND_EVENT_TABLE()

CTableCtrl::CTableCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                       const wxSize& size)
    : CView(parent, id, position, size, 0) {
    m_history = peru::newObject<COperationHistory>();
    m_history->setLimit(10);
    // The queries dereference m_table without a test, so an empty table stands in until setTable
    // supplies the real one.
    m_table = peru::newObject<CGraphicTable>();
    {
        // The inner block releases the window's DC before the view is set up further. A display of
        // 96 pixels per inch gives 96 / 25.4, about 3.78 pixels per millimetre; if the DC reports
        // zero, the same value stays from the member defaults.
        wxClientDC dc(this);
        const wxSize ppi = dc.GetPPI();
        if (ppi.x > 0 && ppi.y > 0) {
            m_pixelsPerMmX = ppi.x / 25.4;
            m_pixelsPerMmY = ppi.y / 25.4;
        }
    }
    // The label strips take the rulers' place.
    showRulers(true);
    setScrollbars(3);
}

CTableCtrl::~CTableCtrl() {
    m_backgroundBitmap.reset();
    m_history = nullptr;
    m_mask = nullptr;
    m_editedElement = nullptr;
    m_backgroundDocument = nullptr;
}

// --- set-up

void CTableCtrl::setShowContentIds(bool on) {
    m_showContentIds = on;
    Refresh(false);
}

void CTableCtrl::setBackgroundDocument(CGraphicContainer* document, CGraphicElement* element) {
    m_backgroundDocument = document;
    m_editedElement = element;
    // The cached bitmap belongs to the former background, so it is dropped here, and likewise in
    // setMask. Neither method asks for a repaint; setTable, which follows them in the set-up,
    // does.
    m_backgroundBitmap.reset();
}

void CTableCtrl::setMask(CGraphicDocumentMask* mask) {
    m_mask = mask;
    m_backgroundBitmap.reset();
}

// The caller's element is only read: its contents go into a new table, and later edits touch that
// one. Rotation is set to zero because getCellRect and columnBorderAt simply add offsets to the
// top-left corner, which holds only for an upright table. m_table and the new document share the
// same object, so a change made through m_table is what the view paints.
void CTableCtrl::setTable(CGraphicTable* element) {
    auto table = peru::newObject<CGraphicTable>();
    table->copyFrom(element);
    table->setRotation(0);
    m_table = table;
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->add(table.get());
    setDocument(document.get());
    const SRect bounds = table->getBoundingRect();
    const SRect page = getPageRect(true);
    // The page size is divided by the pixel density to get millimetres, so one document millimetre
    // fills one screen millimetre: at 96 pixels per inch a page 800 pixels wide shows about 212
    // mm.
    setViewArea(
        SRect(bounds.x, bounds.y, page.width / m_pixelsPerMmX, page.height / m_pixelsPerMmY));
    setPaintedExtent(SRect());
    refreshLayout();
    Refresh(false);
}

// --- queries

peru::P<CGraphicTable::CCell> CTableCtrl::getCurrentCell() const {
    // Either index can be -1, since clamping against a table with no columns or rows yields 0 - 1.
    // The test turns that into null before getCellAt would see it.
    const int column = getCurrentColumn(), row = getCurrentRow();
    if (column < 0 || row < 0 || column >= getColumnCount() || row >= getRowCount())
        return nullptr;
    return m_table->getCellAt(column, row);
}

bool CTableCtrl::isCellSelected(int column, int row) const {
    if (column < 0 || row < 0 || column >= getColumnCount() || row >= getRowCount())
        return false;
    return m_table->getCellAt(column, row)->isSelected();
}

// A cell's own rectangle is relative to the table's corner. With the corner at (30, 40), a cell at
// (20, 0) is returned at (50, 40), its size unchanged.
SRect CTableCtrl::getCellRect(const CGraphicTable::CCell& cell) const {
    const SPoint corner = m_table->getTopLeft();
    SRect rect = cell.getRect();
    rect.x += corner.x;
    rect.y += corner.y;
    return rect;
}

peru::P<CGraphicTable::CCol> CTableCtrl::columnAtPoint(const SPoint& point) const {
    return m_table->getColumnAtX(point.x);
}

peru::P<CGraphicTable::CRow> CTableCtrl::rowAtPoint(const SPoint& point) const {
    return m_table->getRowAtY(point.y);
}

peru::P<CGraphicTable::CCell> CTableCtrl::cellAtPoint(const SPoint& point) const {
    return m_table->getCellAtPoint(point.x, point.y);
}

// Adds up laid-out widths from the table's left edge and converts each right edge to window
// pixels, so the layout must be current. An edge at pixel 100 is hit from 97 to 103, not at 96 or
// 104. Where several edges are that close together, the leftmost column wins.
int CTableCtrl::columnBorderAt(int x) {
    // The matrix must reflect the present scroll position before edges are compared with a window
    // coordinate.
    updateTransform();
    const SMatrix matrix = getTransform();
    const SRect bounds = m_table->getBoundingRect();
    double left = bounds.x;
    for (int c = 0; c < getColumnCount(); ++c) {
        peru::P<CGraphicTable::CCol> column = m_table->getColumnAt(c);
        if (!column->isVisible())
            continue;
        left += column->getLaidOutWidth();
        const double edge = matrix.transformPoint(SPoint(left, bounds.y)).x;
        if (std::abs(x - edge) < 4)
            return c;
    }
    return -1;
}

peru::P<COperation> CTableCtrl::getUndoOperation() const { return m_history->getUndoOperation(); }

peru::P<COperation> CTableCtrl::getRedoOperation() const { return m_history->getRedoOperation(); }

// --- selection

void CTableCtrl::selectRow(int row, bool on) {
    for (int c = 0; c < getColumnCount(); ++c)
        m_table->getCellAt(c, row)->setSelected(on);
    Refresh(false);
}

void CTableCtrl::selectColumn(int column, bool on) {
    for (int r = 0; r < getRowCount(); ++r)
        m_table->getCellAt(column, r)->setSelected(on);
    Refresh(false);
}

void CTableCtrl::selectAll(bool on) {
    for (int r = 0; r < getRowCount(); ++r)
        for (int c = 0; c < getColumnCount(); ++c)
            m_table->getCellAt(c, r)->setSelected(on);
    Refresh(false);
}

// --- the current cell

void CTableCtrl::setCurrentCell(const SPoint& position) {
    m_current = position;
    if (m_current.x >= getColumnCount())
        m_current.x = getColumnCount() - 1;
    if (m_current.y >= getRowCount())
        m_current.y = getRowCount() - 1;
    if (peru::P<CGraphicTable::CCell> cell = getCurrentCell();
        cell && getCurrentColumn() >= 0 && getCurrentRow() >= 0) {
        SRect rect = getCellRect(*cell);
        // The rectangle is moved by one millimetre, not enlarged, so the area scrolled to ends one
        // millimetre beyond the cell's right and bottom edges.
        rect.x += 1;
        rect.y += 1;
        ensureVisible(rect);
    }
    Refresh(false);
}

// The start column is itself a candidate, so callers pass the neighbour of the current one. With
// column 1 of 0 to 3 hidden, starting at 1 with step 1 gives 2. A start outside the table gives -1
// at once, which is how the moves stop at the edges. The step must not be zero, or a hidden start
// column would loop forever.
int CTableCtrl::visibleColumnFrom(int column, int step) const {
    for (int c = column; c >= 0 && c < getColumnCount(); c += step)
        if (m_table->getColumnAt(c)->isVisible())
            return c;
    return -1;
}

void CTableCtrl::moveLeft() {
    if (getCurrentCell() == nullptr)
        return;
    if (const int c = visibleColumnFrom(getCurrentColumn() - 1, -1); c >= 0)
        setCurrentCellAt(c, getCurrentRow());
}

void CTableCtrl::moveRight() {
    if (getCurrentCell() == nullptr)
        return;
    if (const int c = visibleColumnFrom(getCurrentColumn() + 1, 1); c >= 0)
        setCurrentCellAt(c, getCurrentRow());
}

void CTableCtrl::moveUp() {
    if (getCurrentCell() != nullptr && getCurrentRow() > 0)
        setCurrentCellAt(getCurrentColumn(), getCurrentRow() - 1);
}

void CTableCtrl::moveDown() {
    if (getCurrentCell() != nullptr && getCurrentRow() < getRowCount() - 1)
        setCurrentCellAt(getCurrentColumn(), getCurrentRow() + 1);
}

// After the last visible column it goes on to the first visible one in the next row: with 3
// visible columns, (2, 0) leads to (0, 1). On the last row the current cell stays.
void CTableCtrl::moveNext() {
    if (getCurrentCell() == nullptr)
        return;
    if (const int c = visibleColumnFrom(getCurrentColumn() + 1, 1); c >= 0) {
        setCurrentCellAt(c, getCurrentRow());
        return;
    }
    const int first = visibleColumnFrom(0, 1);
    if (first >= 0 && getCurrentRow() < getRowCount() - 1)
        setCurrentCellAt(first, getCurrentRow() + 1);
}

// The mirror of moveNext: from the first visible column it goes to the last visible one in the row
// above, and in row 0 it stays.
void CTableCtrl::movePrevious() {
    if (getCurrentCell() == nullptr)
        return;
    if (const int c = visibleColumnFrom(getCurrentColumn() - 1, -1); c >= 0) {
        setCurrentCellAt(c, getCurrentRow());
        return;
    }
    const int last = visibleColumnFrom(getColumnCount() - 1, -1);
    if (last >= 0 && getCurrentRow() > 0)
        setCurrentCellAt(last, getCurrentRow() - 1);
}

// Unlike setCurrentCell this neither scrolls nor repaints, so it can run while the layout is still
// out of date. A table left without columns or rows gives -1.
void CTableCtrl::clampCurrent() {
    if (m_current.x >= getColumnCount())
        m_current.x = getColumnCount() - 1;
    if (m_current.y >= getRowCount())
        m_current.y = getRowCount() - 1;
}

// --- column flags

void CTableCtrl::setColumnHiddenByTheme(int column, bool hidden) {
    m_table->getColumnAt(column)->setHiddenByTheme(hidden);
}

// For example, a table 100 mm wide with its left edge at 10 has its centre at 60. Cut to 80 mm
// around that centre, its left edge would jump to 20; putting the corner back returns it to 10.
template <class Change> void CTableCtrl::keepingCorner(Change change) {
    const SPoint corner = m_table->getTopLeft();
    change();
    m_table->setTopLeft(corner);
}

void CTableCtrl::setColumnVisible(int column, bool visible) {
    keepingCorner([&] { m_table->getColumnAt(column)->setVisible(visible); });
}

// --- commands

std::vector<std::pair<int, int>> CTableCtrl::selectedPlaces() const {
    std::vector<std::pair<int, int>> places;
    for (int r = 0; r < getRowCount(); ++r)
        for (int c = 0; c < getColumnCount(); ++c)
            if (m_table->getCellAt(c, r)->isSelected())
                places.emplace_back(c, r);
    return places;
}

// The whole selection is cleared first, because the operation may have selected other cells before
// it failed. Places outside the table's present size are passed over, as getCellAt would raise on
// them.
void CTableCtrl::restoreAfterFailure(const SPoint& current,
                                     const std::vector<std::pair<int, int>>& selected) {
    m_current = current;
    selectAll(false);
    for (auto [column, row] : selected)
        if (column < getColumnCount() && row < getRowCount())
            m_table->getCellAt(column, row)->setSelected(true);
    refreshLayout();
}

bool CTableCtrl::runTableOperation(COperation* operation) {
    // Both snapshots must be taken before execute, which may move the current cell or change the
    // selection.
    const SPoint current = m_current;
    const std::vector<std::pair<int, int>> selected = selectedPlaces();
    // Keeps the operation alive for the whole call, even if the history lets go of its own
    // reference.
    peru::P<COperation> held(operation);
    bool done = false;
    try {
        done = m_history->execute(operation);
    } catch (...) {
        // An exception and a false answer both restore the same state; the exception then goes on
        // to the caller.
        restoreAfterFailure(current, selected);
        throw;
    }
    if (!done) {
        restoreAfterFailure(current, selected);
        return false;
    }
    setLayoutDirty(true);
    return true;
}

peru::P<COperationTableCtrl> CTableCtrl::newTableOperation(const char* key, const char* english) {
    return peru::newObject<COperationTableCtrl>(
        this, wxutil::localizeWx(peru::String(key), peru::String(english)));
}

bool CTableCtrl::deleteColumns(int first, int count) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.DeleteCols", "Delete columns");
    operation->setDeleteColumns(first, count);
    return runTableOperation(operation.get());
}

void CTableCtrl::insertColumns(int before, int count) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.InsertCols", "Insert columns");
    operation->setInsertColumns(before, count);
    runTableOperation(operation.get());
}

void CTableCtrl::resizeColumn(int column, int width) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.ResizeCol", "Resize column");
    operation->setColumnWidth(column, width);
    runTableOperation(operation.get());
}

bool CTableCtrl::deleteRows(int first, int count) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.DeleteRows", "Delete rows");
    operation->setDeleteRows(first, count);
    return runTableOperation(operation.get());
}

void CTableCtrl::insertRows(int before, int count) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.InsertRows", "Insert rows");
    operation->setInsertRows(before, count);
    runTableOperation(operation.get());
}

void CTableCtrl::exchangeRows(int a, int b) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.ExchangeRows", "Exchange rows");
    operation->setExchangeRows(a, b);
    runTableOperation(operation.get());
}

void CTableCtrl::exchangeColumns(int a, int b) {
    peru::P<COperationTableCtrl> operation =
        newTableOperation("graphics.CTableCtrl.ExchangeCols", "Exchange cols");
    operation->setExchangeColumns(a, b);
    runTableOperation(operation.get());
}

bool CTableCtrl::executeOperation(COperation* operation) { return runTableOperation(operation); }

bool CTableCtrl::editCellText(CGraphicTable::CCell* cell, wxKeyEvent* key) {
    if (!cell)
        return false;
    // The dialog is a window, so it is ended with Destroy, on the normal path and in the catch
    // block, and not with delete.
    auto* dialog = new CEditTextDialog(
        nullptr, this, wxCLIP_CHILDREN | wxCLOSE_BOX | wxRESIZE_BORDER, false, true, nullptr);
    std::unique_ptr<wxRichTextBuffer> buffer(getSkinManager()->createBuffer(cell->getText()));
    const SRect rect = getCellRect(*cell);
    updateTransform();
    const SMatrix matrix = getTransform();
    // The cell's corners go from document millimetres through the view's matrix to window pixels,
    // then to screen coordinates, so that the dialog opens over the cell.
    const SPoint a = matrix.transformPoint(rect.getAnchorPoint(0));
    const SPoint b = matrix.transformPoint(rect.getAnchorPoint(1));
    const wxPoint topLeft = ClientToScreen(wxPoint(int(a.x), int(a.y)));
    const wxPoint bottomRight = ClientToScreen(wxPoint(int(b.x), int(b.y)));
    wxRect screen(topLeft, bottomRight);
    // Only the width is limited: a cell 120 pixels wide gets a dialog area of 500, one of 900 gets
    // 600.
    screen.width = std::clamp(screen.width, 500, 600);
    bool confirmed = false;
    try {
        confirmed = dialog->editBuffer(m_mode, *buffer, screen, key);
        if (confirmed) {
            // The dialog works on a separate buffer, and the cell receives the text only through
            // this operation. Cancelling therefore leaves no step in the history.
            auto operation = peru::newObject<COperationGraphicTableCellSetRichTextBuffer>(
                wxutil::localizeWx("graphics.CTableCtrl.ChangeText", "Change text"));
            operation->addObject(cell);
            operation->setBuffer(*buffer);
            runTableOperation(operation.get());
        }
    } catch (...) {
        dialog->Destroy();
        throw;
    }
    dialog->Destroy();
    SetFocus();
    return confirmed;
}

void CTableCtrl::undo() {
    if (m_history->canUndo())
        m_history->undo();
    // Undoing may take away the row or column the current cell stood in, so the index is clamped
    // again: row 5 becomes row 3 when the table returns to 4 rows. redo does the same.
    setCurrentCell(m_current);
    refreshLayout();
    setPaintedExtent(SRect());
    Refresh(false);
}

void CTableCtrl::redo() {
    if (m_history->canRedo())
        m_history->redo();
    setCurrentCell(m_current);
    refreshLayout();
    setPaintedExtent(SRect());
    Refresh(false);
}

void CTableCtrl::setLayoutDirty(bool dirty) {
    m_table->invalidateLayout(dirty);
    Refresh(false);
}

void CTableCtrl::refreshLayout() {
    // The table lays itself out for the DC and matrix it paints with; doing
    // just that leaves the drawing to the next paint.
    wxBitmap bitmap(1, 1);
    // A memory DC needs a bitmap selected into it before it can be used; one pixel is enough, as
    // nothing is drawn here.
    wxMemoryDC dc(bitmap);
    updateTransform();
    SPaintContext context(&dc, this);
    fillPaintContext(context);
    context.matrix = getTransform();
    // The order matters from here on: the painted extent uses the laid-out row heights, and the
    // scrollbars are updated after the extent is known.
    m_table->layOutFor(context);
    setPaintedExtent(SRect());
    updateScrollbars();
}

// --- primitives

bool CTableCtrl::applyDeleteColumns(int first, int count) {
    // With 5 columns, first 3 and count 2 pass, while first 3 and count 3 are refused before
    // anything changes. Deleting all the columns is allowed and leaves the current column at -1.
    if (first < 0 || count <= 0 || first + count > getColumnCount())
        return false;
    bool done = false;
    keepingCorner([&] { done = m_table->removeColumns(first, count); });
    clampCurrent();
    Refresh(false);
    refreshLayout();
    // Comes after the layout so that the cell is scrolled into view at its new position; the
    // earlier clampCurrent only made the index valid.
    setCurrentCell(m_current);
    return done;
}

// The current cell keeps its index, not its content: with column 2 current, inserting one column
// before column 1 makes index 2 name the former column 1.
void CTableCtrl::applyInsertColumns(int before, int count) {
    keepingCorner([&] { m_table->insertColumns(before, count, 20); });
    Refresh(false);
    refreshLayout();
}

void CTableCtrl::applyColumnWidth(int column, int width) {
    // Widths beyond a few metres would overflow the layout's pixel sizes.
    width = std::clamp(width, 0, kMaxColumnWidth);
    keepingCorner([&] { m_table->getColumnAt(column)->setWidth(width); });
    refreshLayout();
}

// Follows the same sequence as applyDeleteColumns: check the range, remove, clamp the index, lay
// out, then scroll to the current cell.
bool CTableCtrl::applyDeleteRows(int first, int count) {
    if (first < 0 || count <= 0 || first + count > getRowCount())
        return false;
    const bool done = m_table->removeRows(first, count);
    clampCurrent();
    Refresh(false);
    refreshLayout();
    setCurrentCell(m_current);
    return done;
}

void CTableCtrl::applyInsertRows(int before, int count) {
    m_table->insertRows(before, count);
    Refresh(false);
    refreshLayout();
}

// Indices are not checked here but left to the table. m_current stays in place, so if it is on row
// 1 when rows 1 and 3 are exchanged, it then stands on the former row 3.
void CTableCtrl::applyExchangeRows(int a, int b) {
    m_table->swapRows(a, b);
    Refresh(false);
    refreshLayout();
}

void CTableCtrl::applyExchangeColumns(int a, int b) {
    m_table->swapColumns(a, b);
    Refresh(false);
    refreshLayout();
}

}  // namespace graphics::components
