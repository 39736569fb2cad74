// med/row_list_box/dynamic_row_list_box_interaction.cpp: how the row list box answers the
// mouse and the keys: selection by clicks with Ctrl and Shift, dragging with
// ghosts and automatic scrolling, resizing by the edge handles, the clicks
// that pick a time, the context menu and Delete and Ctrl+A.
#include "med/row_list_box/dynamic_row_list_box.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/scrolbar.h>

#include "med/row_list_box/i_dynamic_row_item_change_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_drag_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_resize_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_select_time_listener.h"
#include "med/row_list_box/row_list_box_input_state.h"

namespace med {

namespace {
// Pixels the mouse must move with the button down before a drag starts.
constexpr int kDragThreshold = 5;
// Pixels the automatic scrolling's target runs ahead per timer tick.
constexpr int kAutoScrollStep = 30;
// Width in pixels passed to each item's hit test for its edge handles.
constexpr int kHandleSize = 10;
}  // namespace

// The window takes the keyboard focus as the mouse enters, so Delete and Ctrl+A work without a
// click first.
void CDynamicRowListBox::onEnterOrLeave(wxMouseEvent& event) {
    m_mouseInside = event.Entering();
    if (m_mouseInside)
        SetFocus();
    else
        Refresh();
}

// A move can first turn an earlier press into a resize or a drag. It then feeds the gesture in
// progress or, with none, looks up the item under the mouse, which picks the cursor and decides
// whether the next press may resize.
void CDynamicRowListBox::onMouseMove(wxMouseEvent& event) {
    if (isUpdating())
        return;
    const bool leftDown = inputState().isLeftButtonDown();
    // The arming comes from an earlier move that hovered over a handle. This test runs before the
    // drag test, and a resize begun here makes `isResizing` true, so one press cannot start both.
    if (m_resizeArmed && !isResizing() && leftDown && m_activeItem.item &&
        m_activeItem.item->isResizable()) {
        m_resizeArmed = false;
        beginResize();
    }
    // A negative press point means no button press is pending; `onLeftUp` puts (-100, -100) there.
    if (!isResizing() && !isDragging() && leftDown && m_pressedItem.item &&
        m_pressedItem.item->isDraggable() && m_pressPoint.x >= 0 && m_pressPoint.y >= 0) {
        const wxPoint moved = event.GetPosition() - m_pressPoint;
        // Either axis alone is enough: a move of (5, 5) is still a click, (6, 0) starts the drag.
        if (std::abs(moved.x) > kDragThreshold || std::abs(moved.y) > kDragThreshold)
            beginDrag();
    }
    m_mouse = event.GetPosition();
    if (isResizing()) {
        resizeToMouse();
    } else if (isDragging()) {
        notifyDragMove();
    } else {
        // Looked up only outside gestures, so the active item stays the one grabbed for as long as
        // a resize lasts.
        m_activeItem = hitAt(m_mouse);
        // Disarmed on each hover move and armed again below only if the mouse is still on a
        // handle.
        m_resizeArmed = false;
        CDynamicRowListBoxRowItem* item = m_activeItem.item.get();
        wxStockCursor cursor = wxCURSOR_ARROW;
        if (item) {
            cursor = wxCURSOR_HAND;
            m_activeItem.row = rowIndexAt(m_mouse.y);
            if (item->isResizable() && m_activeItem.row >= 0) {
                int lineTop = 0;
                double lineStart = 0;
                const int line = lineAt(m_mouse.y, lineTop);
                const std::vector<LineRange> lines = getLines();
                if (m_wrapMode && line >= 0 && line < static_cast<int>(lines.size()))
                    lineStart = lines[line].first;
                if (!m_wrapMode)
                    lineTop = 0;
                SDynamicRowListBoxContext context;
                // Moves the origin to the item's start within its line. In wrap mode an item
                // starting at 12 s in a line that begins at 10 s lies 2 s in; unwrapped, the line
                // start and top are both 0.
                context.transform = graphics::SMatrix::multiply(
                    getViewTransform(true),
                    graphics::SMatrix::makeTranslation(item->getFrom() - lineStart, lineTop));
                // The row's top is taken off y because the transform only accounts for the top of
                // the line, not for the row within it.
                const int area = item->hitArea(m_mouse.x, m_mouse.y - rowTop(m_activeItem.row),
                                               kHandleSize, context);
                if (area != 0) {
                    cursor = wxCURSOR_SIZEWE;
                    // The sign tells the edge: negative is the start, positive the end.
                    m_resizeStartEdge = area < 0;
                    m_resizeArmed = true;
                }
            }
        }
        SetCursor(wxCursor(cursor));
    }
    Refresh();
}

void CDynamicRowListBox::onLeftDown(wxMouseEvent& event) {
    m_pressPoint = event.GetPosition();
    const SItemHit hit = hitAt(m_pressPoint);
    if (!hit.item) {
        // A press on empty space drops the selection and reports the time there.
        clearSelection();
        if (m_selectTimeListener)
            m_selectTimeListener->onSelectTime(this, timeAt(m_pressPoint.x, m_pressPoint.y), 1);
        // Without a pressed item, later moves with the button down cannot start a drag.
        m_pressedItem = SItemHit();
        Refresh();
        return;
    }
    // The row the hit came from: the row under the point, as the hit test is
    // strict at the rows' borders.
    const int row = hit.row;
    // The selection is kept to one row here: pressing in another row starts it afresh, even with
    // Ctrl or Shift held.
    if (row != m_selectionRow)
        clearSelection();
    m_selectionRow = row;
    // The hit carries what the last mouse move recorded for the same item,
    // and is complete even when no move came first.
    m_pressedItem = hit;
    CDynamicRowListBoxRowItem* item = hit.item.get();
    // Ctrl on a selected item takes it out. Ctrl on an unselected one falls through to the last
    // branch, as a plain press does, and adds it.
    if (inputState().isControlDown() && isSelected(item)) {
        m_selection.erase(std::find(m_selection.begin(), m_selection.end(), item));
    } else if (inputState().isShiftDown() && !m_selection.empty()) {
        // A strong reference, since the selection that held the anchor is cleared next.
        const peru::P<CDynamicRowListBoxRowItem> anchor = m_selection.front();
        clearSelection();
        // The range runs from the earlier start to the end of the later item, drawn in by 0.01 s
        // at both sides. With the anchor at 2 to 5 s and the item at 8 to 10 s, items starting
        // from 2.01 to 9.99 s are added, so one that starts exactly at 10 s stays out.
        const double low = std::min(anchor->getFrom(), item->getFrom()) + 0.01;
        const double high =
            (anchor->getFrom() > item->getFrom() ? anchor->getTo() : item->getTo()) - 0.01;
        // Added first so that it stays at the front and serves as the anchor of the next Shift
        // click too.
        addToSelection(anchor.get(), true);
        IDynamicRowListBoxRow* itemRow = m_rows[row].get();
        for (int i = 0; i < itemRow->getItemCount(); ++i) {
            const peru::P<CDynamicRowListBoxRowItem> candidate = itemRow->getItem(i);
            if (candidate != anchor && candidate.get() != item && candidate->isSelectable() &&
                candidate->getFrom() >= low && candidate->getFrom() <= high)
                addToSelection(candidate.get(), true);
        }
        addToSelection(item, true);
    } else {
        // A plain press does not reduce a multiple selection yet; `onLeftUp` does. Until then a
        // drag can still take all the selected items along.
        addToSelection(item, true);
    }
    Refresh();
}

void CDynamicRowListBox::onLeftUp(wxMouseEvent& event) {
    // Back to the value that means no press, so a move without a new press starts no drag.
    m_pressPoint = wxPoint(-100, -100);
    // A drop or a new edge lands where the button went up, also when the move that brought
    // the mouse there has not been handled.
    if ((isDragging() || isResizing()) && event.GetPosition() != m_mouse) {
        m_mouse = event.GetPosition();
        if (isResizing())
            resizeToMouse();
        else
            notifyDragMove();
    }
    if (isDragging()) {
        endDrag(false);
    } else if (!inputState().isShiftDown() && !inputState().isControlDown() &&
               m_selection.size() >= 2) {
        // Holds the item while the selection is cleared.
        const peru::P<CDynamicRowListBoxRowItem> last = m_selection.back();
        clearSelection();
        addToSelection(last.get(), true);
    }
    if (isResizing())
        endResize(false);
    m_pressedItem = SItemHit();
    Refresh();
}

void CDynamicRowListBox::onLeftDoubleClick(wxMouseEvent& event) {
    // Set while the listener runs, since it gets the same call with the same last argument as for
    // a single click.
    m_inDoubleClick = true;
    clearSelection();
    if (m_selectTimeListener)
        m_selectTimeListener->onSelectTime(this, timeAt(event.GetX(), event.GetY()), 1);
    m_inDoubleClick = false;
    Refresh();
}

void CDynamicRowListBox::onRightDown(wxMouseEvent& event) {
    m_pressPoint = event.GetPosition();
    const SItemHit hit = hitAt(m_pressPoint);
    // A right click on a selected item keeps the whole selection, so a Delete from the menu covers
    // all of it.
    if (!hit.item || !isSelected(hit.item.get()))
        clearSelection();
    if (hit.item) {
        addToSelection(hit.item.get(), true);
    } else {
        // The last argument is 2 for the right button, where the left-button handlers pass 1.
        if (m_selectTimeListener)
            m_selectTimeListener->onSelectTime(this, timeAt(m_pressPoint.x, m_pressPoint.y), 2);
        m_pressedItem = SItemHit();
    }
    if (isDragging())
        return;
    Refresh();
    // Remembered before the menu opens, as `onDeleteCommand` reads it to learn which item was
    // clicked.
    m_contextItem = hit.item;
    m_contextPoint = m_pressPoint;
    wxMenu menu;
    bool show = false;
    fillContextMenu(hit.item.get(), menu, show);
    if (show)
        PopupMenu(&menu);
}

void CDynamicRowListBox::fillContextMenu(CDynamicRowListBoxRowItem*, wxMenu&, bool& show) {
    show = false;
}

void CDynamicRowListBox::onDeleteCommand(wxCommandEvent&) {
    // The local reference keeps the item alive after its removal, until the listener has been
    // told.
    const peru::P<CDynamicRowListBoxRowItem> item = m_contextItem;
    if (!item)
        return;
    if (isSelected(item.get()))
        deleteSelection();
    else
        removeItem(item.get());
    if (m_itemChangeListener)
        m_itemChangeListener->onItemRemoved(this, item.get());
    m_contextItem = nullptr;
}

// An event that is not skipped ends here; skipping lets it travel on as an ordinary key event.
void CDynamicRowListBox::onCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_DELETE && !m_deleteKeyRoutedByParent)
        deleteSelection();
    else
        event.Skip();
}

void CDynamicRowListBox::onKeyDown(wxKeyEvent& event) {
    // Key-down events report letters by their upper-case code, so 'A' matches without Shift.
    if (event.GetKeyCode() == 'A' && inputState().isControlDown())
        selectAll();
    else
        event.Skip();
}

// Something else took the mouse, so whichever gesture was running is cancelled without a drop or
// resize-end call. Ending one that never began only resets its state.
void CDynamicRowListBox::onCaptureLost(wxMouseCaptureLostEvent&) {
    endDrag(true);
    endResize(true);
}

void CDynamicRowListBox::deleteSelection() {
    beginUpdate();
    // A copy with its own references, so the loop does not depend on what `removeItem` does to
    // `m_selection`.
    const std::vector<peru::P<CDynamicRowListBoxRowItem>> selection = m_selection;
    for (auto item = selection.rbegin(); item != selection.rend(); ++item)
        removeItem(item->get());
    clearSelection();
    endUpdate();
}

void CDynamicRowListBox::selectAll() {
    clearSelection();
    for (const auto& row : m_rows) {
        for (int i = 0; i < row->getItemCount(); ++i)
            addToSelection(row->getItem(i).get(), false);
    }
    Refresh();
}

void CDynamicRowListBox::beginDrag() {
    if (!m_pressedItem.item) {
        endDrag(true);
        return;
    }
    m_draggedItems.clear();
    // If the selection belongs to another row, only the pressed item is dragged.
    if (m_selectionRow != m_pressedItem.row) {
        m_selection.assign(1, m_pressedItem.item);
        m_selectionRow = m_pressedItem.row;
    }
    // Items that cannot be dragged stay selected but are left behind.
    for (const auto& item : m_selection) {
        if (item->isDraggable())
            m_draggedItems.push_back(item);
    }
    m_dragOffset = m_pressedItem.offset;
    m_dragItem = m_pressedItem.index;
    m_dragRow = m_pressedItem.row;
    // Called after the dragged items are gathered, so the listener can already query them through
    // the list box.
    if (m_dragListener)
        m_dragListener->onDragStart(this, m_dragRow, m_dragItem);
    // With the mouse captured, moves and the release still arrive when the pointer leaves the
    // window.
    if (!HasCapture())
        CaptureMouse();
    m_ghostBitmaps.clear();
    // Ticks every 5 ms, so scrolling at an edge goes on while the mouse is held still.
    m_autoScrollTimer.Start(5);
}

void CDynamicRowListBox::notifyDragMove() {
    if (m_dragListener)
        m_dragListener->onDragMove(this, m_dragRow, m_dragItem);
}

void CDynamicRowListBox::endDrag(bool cancel) {
    if (HasCapture())
        ReleaseMouse();
    const bool wasDragging = isDragging();
    // The drop is reported while the dragged items are still held; they are cleared below. The
    // position includes the scroll offset: x 120 at offset 300 is passed as 420.
    if (!cancel && wasDragging && m_dragListener)
        m_dragListener->onDrop(this, m_dragRow, m_dragItem, m_mouse.x + getScrollOffset());
    m_autoScrollTimer.Stop();
    m_smoothScroller->setFast(false);
    m_ghostBitmaps.clear();
    m_draggedItems.clear();
    Refresh();
}

void CDynamicRowListBox::beginResize() {
    if (!m_activeItem.item) {
        endResize(true);
        return;
    }
    m_resizingItem = m_activeItem;
    CDynamicRowListBoxRowItem* item = m_resizingItem.item.get();
    // The time of the grabbed edge before the first change.
    m_edgeTimeAtStart = m_resizeStartEdge ? item->getFrom() : item->getTo();
    if (m_resizeListener)
        m_resizeListener->onResizeStart(this, m_resizingItem.row, m_resizingItem.index);
    if (!HasCapture())
        CaptureMouse();
    m_autoScrollTimer.Start(5);
}

void CDynamicRowListBox::resizeToMouse() {
    CDynamicRowListBoxRowItem* item = m_resizingItem.item.get();
    if (!item)
        return;
    // Limits of zero or less mean no limit, which is also the case without a listener.
    double minDuration = -1;
    double maxDuration = -1;
    if (m_resizeListener)
        m_resizeListener->getResizeLimits(this, m_resizingItem.row, m_resizingItem.index,
                                          minDuration, maxDuration);
    double time = timeAt(m_mouse.x, m_mouse.y);
    if (m_resizeStartEdge) {
        const double to = item->getTo();
        // For an item from 4 to 10 s with a minimum of 3 s and the mouse at 9.5 s, this gives 9,
        // and the minimum then pulls the start back to 7.
        time = std::max(std::min(time, to - 1), 0.0);
        if (minDuration > 0 && time > to - minDuration)
            time = to - minDuration;
        if (maxDuration > 0 && time < to - maxDuration)
            time = to - maxDuration;
        item->setFrom(time);
    } else {
        const double from = item->getFrom();
        time = std::max(time, from + 1);
        // The end cannot be pulled past the latest end of the rows or the maximum length. From 4 s
        // with a maximum of 5 s and a total of 20 s, the mouse at 15 s gives 9. The minimum is
        // applied last and so has the final say.
        double limit = getTotalDuration();
        if (maxDuration > 0)
            limit = std::min(from + maxDuration, limit);
        time = std::min(time, limit);
        if (minDuration > 0 && time < from + minDuration)
            time = from + minDuration;
        item->setTo(time);
    }
    Refresh();
}

void CDynamicRowListBox::endResize(bool cancel) {
    if (HasCapture())
        ReleaseMouse();
    // Reported before the resized item is reset, since its row and index are passed on.
    if (!cancel && isResizing() && m_resizeListener)
        m_resizeListener->onResizeEnd(this, m_resizingItem.row, m_resizingItem.index,
                                      m_mouse.x + getScrollOffset());
    m_autoScrollTimer.Stop();
    m_smoothScroller->setFast(false);
    m_resizingItem = SItemHit();
    m_resizingItem.row = 0;
    Refresh();
}

void CDynamicRowListBox::onAutoScrollTimer(wxTimerEvent&) {
    CSmoothScrolling& scroller = *m_smoothScroller;
    // Steps count from the target, not the current position, so successive ticks add up while the
    // view is still catching up.
    const int target = scroller.getTarget();
    const int direction = autoScrollDirection();
    int newTarget = target;
    if (direction == -1 || direction == -2)
        newTarget = std::max(target - kAutoScrollStep, 0);
    else if (direction == 1)
        newTarget = std::min(target + kAutoScrollStep, m_scrollBar->GetRange());
    else if (direction == 2)
        newTarget = std::min(target + kAutoScrollStep,
                             getLineCount() * getLinesHeight() - GetClientSize().y);
    if (direction != 0) {
        // One pixel per scroller step, so the view follows the mouse steadily.
        scroller.setFast(true);
        if (newTarget != static_cast<int>(scroller.getCurrent()))
            scroller.setTarget(newTarget);
    }
    // Done on every tick, also away from the edges, so the thumb follows the view while it is
    // still gliding.
    m_scrollBar->SetThumbPosition(static_cast<int>(scroller.getCurrent()));
    m_scrollBar->Refresh();
}

}  // namespace med
