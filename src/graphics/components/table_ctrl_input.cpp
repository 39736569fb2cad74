// graphics/components/table_ctrl_input.cpp: the table control's mouse (cell,
// row, column and corner clicks, drag selection, column resizing) and keys
// (moving the current cell, opening the text dialog).
#include "graphics/components/table_ctrl.h"

#include <wx/event.h>

#include "graphics/skin_manager.h"

namespace graphics::components {

namespace {

// Sorts each press by raw window coordinates into corner, column strip, row strip or body, then
// looks up cells, rows and columns with the point from tablePoint. A column resize runs from
// startColumnResize through moves that only record m_resizeX to finishColumnResize, which applies
// the width; m_dragState is 1 during that span. A drag selection needs m_mouseDown and a current
// cell, and m_selectionRect remembers the block it last selected so that the next step can undo
// it.
constexpr int kHandCursor = 6;
constexpr int kResizeCursor = 21;

}  // namespace

SPoint CTableCtrl::tablePoint(const wxMouseEvent& event) {
    // Rebuilt before converting, so that the point follows the present view area and scale, not
    // those of an earlier call.
    updateTransform();
    const SPoint document = windowToDocument(SPoint(event.GetX(), event.GetY()));
    const SPoint corner = m_table->getTopLeft();
    return SPoint(document.x - corner.x, document.y - corner.y);
}

void CTableCtrl::onMouseDown(wxMouseEvent& event) {
    m_mouseDown = true;
    SetFocus();
    if (!getDocument())
        return;
    const int x = event.GetX(), y = event.GetY();
    const SPoint q = tablePoint(event);
    const bool adding = event.ControlDown();
    if (y < kHeaderHeight && x < kHeaderWidth) {
        peru::P<CGraphicTable::CCell> current = getCurrentCell();
        // The current cell decides the direction: if it is selected, everything is deselected,
        // otherwise, or with no current cell, everything is selected.
        selectAll(current ? !current->isSelected() : true);
        return;
    }
    if (y < kHeaderHeight) {
        // Clearing comes before the isCellSelected test below, so a plain click ends with the
        // column selected, while a Ctrl click toggles it and keeps the rest. Row 0 stands for the
        // whole column in that test, hence the check for at least one row.
        if (!adding)
            selectAll(false);
        if (const int border = columnBorderAt(x); border >= 0) {
            startColumnResize(border);
        } else if (peru::P<CGraphicTable::CCol> column = columnAtPoint(q);
                   column && getRowCount() > 0) {
            selectColumn(column->getIndex(), !isCellSelected(column->getIndex(), 0));
        }
        return;
    }
    if (x < kHeaderWidth) {
        if (!adding)
            selectAll(false);
        if (peru::P<CGraphicTable::CRow> row = rowAtPoint(q); row && getColumnCount() > 0)
            selectRow(row->getIndex(), !isCellSelected(0, row->getIndex()));
        return;
    }
    if (!adding) {
        selectAll(false);
        // Emptied so that the first step of the next drag has no old block to deselect.
        m_selectionRect = SRect();
    }
    if (peru::P<CGraphicTable::CCell> cell = cellAtPoint(q)) {
        if (adding) {
            cell->setSelected(true);
            Refresh(false);
        } else {
            setCurrentCellAt(cell->getColumn(), cell->getRow());
        }
    }
}

void CTableCtrl::onMouseMove(wxMouseEvent& event) {
    CView::onMouseMove(event);
    const int x = event.GetX(), y = event.GetY();
    if (m_dragState == 1) {
        m_resizeX = x;
        SetCursor(getSkinManager()->getCursor(kResizeCursor));
        Refresh(false);
        return;
    }
    if (y < kHeaderHeight) {
        const bool border = getDocument() && columnBorderAt(x) >= 0;
        SetCursor(getSkinManager()->getCursor(border ? kResizeCursor : kHandCursor));
        return;
    }
    if (x < kHeaderWidth) {
        SetCursor(getSkinManager()->getCursor(kHandCursor));
        return;
    }
    peru::P<CGraphicTable::CCell> current = getCurrentCell();
    if (event.LeftIsDown() && current && m_mouseDown && getDocument()) {
        peru::P<CGraphicTable::CCell> cell = cellAtPoint(tablePoint(event));
        if (cell && cell != current) {
            // The previous block is deselected before the new one is selected; otherwise cells
            // would stay selected when the drag shrinks.
            for (int r = int(m_selectionRect.y);
                 r < int(m_selectionRect.y + m_selectionRect.height); ++r)
                for (int c = int(m_selectionRect.x);
                     c < int(m_selectionRect.x + m_selectionRect.width); ++c)
                    if (isCellSelected(c, r))
                        getCellAt(c, r)->setSelected(false);
            // The block spans from the current cell to the cell under the pointer, in any
            // direction. With the current cell at column 1, row 2 and the pointer at column 3, row
            // 0, it starts at (1, 0) and is 3 by 3.
            SRect span(getCurrentColumn(), getCurrentRow(), 1, 1);
            span.unite(SRect(cell->getColumn(), cell->getRow(), 1, 1));
            m_selectionRect = span;
            for (int r = int(span.y); r < int(span.y + span.height); ++r)
                for (int c = int(span.x); c < int(span.x + span.width); ++c)
                    getCellAt(c, r)->setSelected(true);
            Refresh(false);
        }
    }
    SetCursor(*wxSTANDARD_CURSOR);
}

void CTableCtrl::onMouseUp(wxMouseEvent& event) {
    m_mouseDown = false;
    if (m_dragState != 0) {
        finishColumnResize();
        // Run after the resize has ended, to set the cursor for the place under the pointer.
        // m_mouseDown is already false, so this call cannot extend a selection.
        onMouseMove(event);
    }
    CView::onMouseUp(event);
}

void CTableCtrl::onMouseCaptureLost(wxMouseCaptureLostEvent&) { finishColumnResize(); }

void CTableCtrl::startColumnResize(int column) {
    CaptureMouse();
    m_resizeColumn = column;
    // Zero means no move has arrived yet; paintCurrentCell draws the resize line only for values
    // above it.
    m_resizeX = 0;
    m_dragState = 1;
    Refresh(false);
}

void CTableCtrl::finishColumnResize() {
    // ReleaseMouse may only be called while this window holds the capture, which is no longer so
    // when the capture was lost.
    if (HasCapture())
        ReleaseMouse();
    if (m_dragState == 1 && m_resizeColumn >= 0 && m_resizeColumn < getColumnCount()) {
        peru::P<CGraphicTable::CCol> column = getColumnAt(m_resizeColumn);
        // The column's position is taken as its right edge, so its width is subtracted. With the
        // table at 10, position 50 and width 20, the left edge is 40, and a pointer at 65.8 gives
        // a new width of 25.
        const double left =
            m_table->getTopLeft().x + column->getPosition().x - column->getLaidOutWidth();
        updateTransform();
        const double m = windowToDocument(SPoint(m_resizeX, 0)).x;
        m_dragState = 0;
        // A pointer at or left of the column's left edge leaves the width as it was.
        if (m > left)
            resizeColumn(m_resizeColumn, static_cast<int>(m - left));
    }
    m_dragState = 0;
    m_resizeX = 0;
    Refresh(false);
}

void CTableCtrl::onLayerDoubleClick(wxMouseEvent& event, CGraphicBase*) {
    if (!m_table)
        return;
    if (peru::P<CGraphicTable::CCell> cell = cellAtPoint(tablePoint(event)))
        editCellText(cell.get(), nullptr);
}

void CTableCtrl::onKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        if (event.ShiftDown())
            movePrevious();
        else
            moveNext();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter moves on to the next cell only if editCellText returns true.
        if (peru::P<CGraphicTable::CCell> cell = getCurrentCell())
            if (editCellText(cell.get(), nullptr))
                moveNext();
        break;
    case WXK_LEFT:
        moveLeft();
        break;
    case WXK_UP:
        moveUp();
        break;
    case WXK_RIGHT:
        moveRight();
        break;
    case WXK_DOWN:
        moveDown();
        break;
    default:
        // Keys not handled here must be skipped, or wxWidgets would not send the character event
        // that onChar waits for.
        event.Skip();
    }
}

void CTableCtrl::onChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Only ASCII letters, digits and Backspace start editing; the event goes along to
    // editCellText, and other characters are passed on.
    const bool starts = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') ||
                        (key >= '0' && key <= '9') || key == WXK_BACK;
    peru::P<CGraphicTable::CCell> cell = getCurrentCell();
    if (starts && cell)
        editCellText(cell.get(), &event);
    else
        event.Skip();
}

}  // namespace graphics::components
