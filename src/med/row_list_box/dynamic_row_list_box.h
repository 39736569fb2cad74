// med/row_list_box/dynamic_row_list_box.h: the window under the editor's timeline: rows of
// timed items laid out by time at a zoom, optionally wrapped into lines,
// scrolled smoothly, painted with culling, and driven by the mouse and the
// keys (dynamic_row_list_box_interaction.cpp). The arithmetic of the wrapped
// layout lives in row_list_lines.h, the scroller in smooth_scrolling.h.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "graphics/matrix.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "med/row_list_box/row_list_lines.h"
#include "med/row_list_box/smooth_scrolling.h"
#include "peru/p.h"
#include "med_export.h"

class wxMenu;
class wxScrollBar;
class wxScrollEvent;

namespace med {

class IDynamicRowItemChangeListener;
class IDynamicRowListBoxDragListener;
class IDynamicRowListBoxResizeListener;
class IDynamicRowListBoxSelectTimeListener;
class IRowListBoxInputState;

/// A stack of rows whose items are placed by time: x = seconds × zoom from
/// 5 pixels in, scrolled sideways, or in wrap mode cut into lines stacked
/// downwards and scrolled vertically. Owns its rows (strong references), its
/// scroll bar, timer and scroller thread; listeners are not owned. A child
/// window destroyed with its parent. Main thread only; the scroller thread
/// only moves the scroll position and asks the main thread to repaint.
/// Throws what its listeners and items throw.
class MED_EXPORT CDynamicRowListBox : public wxWindow {
public:
    enum : int {
        kAutoScrollTimerId = 6199,
        kDeleteMenuId = 1,
        /// Pixels from a side within which dragging scrolls.
        kAutoScrollEdge = 15,
    };

    CDynamicRowListBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0,
                       const wxString& name = wxPanelNameStr);
    ~CDynamicRowListBox() override;

    virtual void updateLayout();
    /// Removes every selected item inside one update.
    virtual void deleteSelection();
    /// The Delete key then passes to the parents, whose window decides where it goes.
    void setDeleteKeyRoutedByParent(bool routed) { m_deleteKeyRoutedByParent = routed; }
    virtual void handleSize();
    virtual bool isInDoubleClick() const;
    /// Nests; the first takes the still picture shown until the last `endUpdate`.
    virtual void beginUpdate();
    virtual void endUpdate();
    virtual bool isUpdating() const;
    /// Pixels per second; a scroll event is posted to this window when the
    /// scroll offset moves by more than 5 pixels.
    virtual void setZoom(double pixelsPerSecond);
    /// Every item of every row, without notification.
    virtual void selectAll();
    /// The latest end of the rows; 0 without rows.
    virtual double getTotalDuration() const;
    /// How much of the window [start, end] one wrapped line takes: the
    /// narrowest line range the item rows agree on, never empty when the
    /// window holds time.
    virtual void getTimeRange(double start, double end, double& lineStart, double& lineEnd) const;
    virtual void removeItemAt(int rowIndex, int itemIndex);
    /// The first match, rows and items in order; nothing for an item the
    /// list does not hold.
    virtual void removeItem(CDynamicRowListBoxRowItem* item);
    virtual void beginDrag();
    virtual void notifyDragMove();
    virtual void endDrag(bool cancel);
    virtual void beginResize();
    /// Moves the resized edge to the mouse; an item never gets shorter than
    /// a second this way.
    virtual void resizeToMouse();
    virtual void endResize(bool cancel);
    /// The rows, the drag ghosts and the overlay; subclasses paint their
    /// background first.
    virtual void paintContent(wxDC& dc);
    virtual void paintOverlay(wxDC& dc);
    virtual wxRect getItemArea() const;
    /// Fills the context menu of a right click on `item` (null: empty space)
    /// and sets `show`; here nothing is shown.
    virtual void fillContextMenu(CDynamicRowListBoxRowItem* item, wxMenu& menu, bool& show);
    virtual void onMouseMove(wxMouseEvent& event);
    virtual void onLeftDown(wxMouseEvent& event);
    virtual void onLeftDoubleClick(wxMouseEvent& event);

    /// Takes a strong reference and becomes the row's owner.
    void addRow(IDynamicRowListBoxRow* row);
    int getRowCount() const { return static_cast<int>(m_rows.size()); }
    /// `index` below `getRowCount`.
    IDynamicRowListBoxRow* getRow(int index) const { return m_rows[index].get(); }
    /// Where `item` is drawn, in window pixels (test UI map).
    wxRect itemRectForTesting(const CDynamicRowListBoxRowItem& item) const;
    void setWrapMode(bool wrap);
    bool isWrapMode() const { return m_wrapMode; }
    double getZoom() const { return m_pixelsPerSecond; }

    void setDragListener(IDynamicRowListBoxDragListener* listener) { m_dragListener = listener; }
    void setResizeListener(IDynamicRowListBoxResizeListener* listener) {
        m_resizeListener = listener;
    }
    void setSelectTimeListener(IDynamicRowListBoxSelectTimeListener* listener) {
        m_selectTimeListener = listener;
    }
    void setItemChangeListener(IDynamicRowItemChangeListener* listener) {
        m_itemChangeListener = listener;
    }

    /// In the order of selecting.
    std::vector<peru::P<CDynamicRowListBoxRowItem>> getSelection() const { return m_selection; }
    /// Tells no listener.
    void setSelection(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items);
    void addToSelection(CDynamicRowListBoxRowItem* item, bool notify);
    int getSelectionRow() const { return m_selectionRow; }
    bool isSelected(const CDynamicRowListBoxRowItem* item) const;

    /// The item under the window point (null while an update is open), with
    /// its origin minus the point, its index and its row index.
    peru::P<CDynamicRowListBoxRowItem> itemAtPoint(int x, int y, wxPoint& offset, int& index,
                                                   int& rowIndex);
    /// Seconds under the window point.
    double timeAt(int x, int y);
    /// The window points that show `seconds`: one unwrapped; in wrap mode
    /// up to two (the end of one line and the start of the next).
    std::vector<wxPoint> timeToPoints(double seconds);
    /// The line under window y and its top in content pixels; -1 when none.
    int lineAt(int y, int& top) const;
    /// The row under window y; -1 when none.
    int rowIndexAt(int y) const;
    /// Pixels from the top of a line to the top of the row.
    int rowTop(int rowIndex) const;
    /// The height of all rows: one line.
    int getLinesHeight() const;
    int getContentWidth() const;
    /// Seconds one line or the window shows.
    double getVisibleDuration() const;
    int getLineCount() const;
    /// Lays lines `first` to `last` out again (-1: from the first, to the
    /// last), in wrap mode outside updates.
    void relayLines(int first = -1, int last = -1);
    std::vector<LineRange> getLines() const;
    int getScrollOffset() const;
    graphics::SMatrix getViewTransform(bool withScroll) const;
    /// -1/+1 left or right edge, -2/+2 top or bottom edge (wrap mode), 0.
    int autoScrollDirection() const;

    wxScrollBar* getScrollBar() const { return m_scrollBar; }
    CSmoothScrolling& getSmoothScroller() { return *m_smoothScroller; }
    bool isDragging() const { return !m_draggedItems.empty(); }
    bool isResizing() const { return static_cast<bool>(m_resizingItem.item); }
    /// Reads the mouse button and modifiers from `state` (null: the toolkit).
    void setInputStateForTesting(const IRowListBoxInputState* state);

protected:
    /// An item found under a point, with where it is and how it was grabbed.
    struct SItemHit {
        peru::P<CDynamicRowListBoxRowItem> item;
        int index = 0;
        int row = -1;
        /// The item's top-left window pixel minus the point it was hit at.
        wxPoint offset;
    };

    void paintRows(wxDC& dc);
    void paintDragGhosts(wxDC& dc);
    void paintBand(wxDC& dc, const wxRect& rect);
    const IRowListBoxInputState& inputState() const;
    void clearSelection() { m_selection.clear(); }
    /// The wrapped lines are counted again when next needed.
    void invalidateLineCount() { m_lineCountCache = -1; }
    SItemHit hitAt(const wxPoint& point);

    // Content
    std::vector<peru::P<IDynamicRowListBoxRow>> m_rows;
    double m_pixelsPerSecond = 1.0;
    bool m_wrapMode = false;

    // Selection and interaction state
    std::vector<peru::P<CDynamicRowListBoxRowItem>> m_selection;
    int m_selectionRow = -1;
    wxPoint m_mouse;
    bool m_mouseInside = false;
    SItemHit m_activeItem;
    SItemHit m_pressedItem;
    wxPoint m_pressPoint{-100, -100};
    std::vector<peru::P<CDynamicRowListBoxRowItem>> m_draggedItems;
    int m_dragRow = 0;
    int m_dragItem = 0;
    wxPoint m_dragOffset;
    SItemHit m_resizingItem;
    bool m_resizeStartEdge = false;
    bool m_resizeArmed = false;
    double m_edgeTimeAtStart = 0;
    peru::P<CDynamicRowListBoxRowItem> m_contextItem;
    wxPoint m_contextPoint;
    bool m_inDoubleClick = false;

    IDynamicRowListBoxDragListener* m_dragListener = nullptr;
    IDynamicRowListBoxResizeListener* m_resizeListener = nullptr;
    IDynamicRowListBoxSelectTimeListener* m_selectTimeListener = nullptr;
    IDynamicRowItemChangeListener* m_itemChangeListener = nullptr;

    wxScrollBar* m_scrollBar = nullptr;
    wxTimer m_autoScrollTimer;
    int m_updateCount = 0;

private:
    void bindEvents();
    void createScrollBar();
    void placeScrollBar();
    bool hasItems() const;
    void relayLinesIfStale();
    void queueRepaint();
    SDynamicRowListBoxContext makeContext() const;
    void rebuildGhosts();

    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onScroll(wxScrollEvent& event);
    void onWheel(wxMouseEvent& event);
    void onEnterOrLeave(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onDeleteCommand(wxCommandEvent& event);
    void onAutoScrollTimer(wxTimerEvent& event);

    mutable wxCriticalSection m_linesLock;  // guards m_lines
    std::vector<LineRange> m_lines;         // guarded by m_linesLock
    mutable int m_lineCountCache = -1;
    bool m_scrollEnabled = false;
    bool m_deleteKeyRoutedByParent = false;
    std::unique_ptr<wxBitmap> m_snapshotBitmap;
    wxBitmap m_bandBitmap;
    std::vector<wxBitmap> m_ghostBitmaps;
    const IRowListBoxInputState* m_inputState = nullptr;
    std::atomic<bool> m_repaintQueued{false};
    // Carries the scroller's repaint requests to the main thread. It is not
    // the window: the scroller may call it until it has stopped, while the
    // window's own destruction (a subclass's first) has already begun.
    std::unique_ptr<wxEvtHandler> m_repaintRelay;
    // Last: made after everything it touches, stopped first.
    std::unique_ptr<CSmoothScrolling> m_smoothScroller;
};

}  // namespace med
