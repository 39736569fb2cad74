// med/row_list_box/dynamic_row_list_box.cpp: the row list box's construction, geometry,
// wrapped layout, scrolling and painting. Mouse and keys are in
// dynamic_row_list_box_interaction.cpp.
#include "med/row_list_box/dynamic_row_list_box.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include "graphics/rect.h"
#include "med/row_list_box/i_dynamic_row_item_change_listener.h"
#include "med/row_list_box/row_list_box_input_state.h"

namespace med {

CDynamicRowListBox::CDynamicRowListBox(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                       const wxSize& size, long style, const wxString& name)
    : m_autoScrollTimer(this, kAutoScrollTimerId) {
    // The background is painted by subclasses; the style must precede Create.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, position, size, style, name);
    // The bar must exist before `placeScrollBar` and `updateLayout`, which use it without a null
    // test.
    createScrollBar();
    SetMinSize(wxSize(10, 10));
    // The relay comes before the scroller, whose callback posts through it, and the scroller
    // before `updateLayout`, which moves it.
    m_repaintRelay = std::make_unique<wxEvtHandler>();
    m_smoothScroller = std::make_unique<CSmoothScrolling>([this] { queueRepaint(); });
    placeScrollBar();
    updateLayout();
    // The handlers are bound last: a size event sent during `Create` would otherwise reach
    // `handleSize` before the bar and the scroller exist.
    bindEvents();
}

CDynamicRowListBox::~CDynamicRowListBox() {
    // The scroller's callback uses the relay from another thread, so the scroller has to be gone
    // before the relay is.
    m_smoothScroller.reset();
    // Drops a repaint still queued for this window.
    m_repaintRelay.reset();
    m_autoScrollTimer.Stop();
    for (const auto& row : m_rows) {
        row->markAllDirty();
        // A row that is still held elsewhere must not keep a pointer to the destroyed window.
        row->setOwner(nullptr);
    }
    m_rows.clear();
}

void CDynamicRowListBox::bindEvents() {
    // Scroll events are command events, so those of the child bar travel up to this window.
    // `setZoom` posts its own `wxEVT_SCROLL_CHANGED` to the same handler.
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
          wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &CDynamicRowListBox::onScroll, this);
    Bind(wxEVT_SIZE, &CDynamicRowListBox::onSize, this);
    Bind(wxEVT_PAINT, &CDynamicRowListBox::onPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CDynamicRowListBox::onEnterOrLeave, this);
    Bind(wxEVT_LEAVE_WINDOW, &CDynamicRowListBox::onEnterOrLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDynamicRowListBox::onCaptureLost, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { onMouseMove(event); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { onLeftDown(event); });
    Bind(wxEVT_LEFT_UP, &CDynamicRowListBox::onLeftUp, this);
    Bind(wxEVT_MOUSEWHEEL, &CDynamicRowListBox::onWheel, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { onLeftDoubleClick(event); });
    Bind(wxEVT_CHAR_HOOK, &CDynamicRowListBox::onCharHook, this);
    Bind(wxEVT_KEY_DOWN, &CDynamicRowListBox::onKeyDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CDynamicRowListBox::onRightDown, this);
    Bind(wxEVT_MENU, &CDynamicRowListBox::onDeleteCommand, this, kDeleteMenuId);
    Bind(wxEVT_TIMER, &CDynamicRowListBox::onAutoScrollTimer, this, kAutoScrollTimerId);
}

void CDynamicRowListBox::createScrollBar() {
    if (m_scrollBar)
        m_scrollBar->Destroy();
    // The orientation is fixed when a bar is made, which is why a change of wrap mode replaces the
    // bar. The parent window owns it, so the destructor has nothing to delete.
    m_scrollBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  m_wrapMode ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    // A new bar has no range yet; `updateLayout` decides whether there is anything to scroll.
    m_scrollEnabled = false;
}

void CDynamicRowListBox::queueRepaint() {
    // Called on the scroller's thread: one repaint at a time is queued for
    // the main thread, which alone may touch the window.
    if (!m_repaintQueued.exchange(true)) {
        m_repaintRelay->CallAfter([this] {
            // The flag is cleared before the refresh, so a scroll step arriving from here on
            // queues another repaint. Clearing it afterwards could swallow that step.
            m_repaintQueued.store(false);
            Refresh();
        });
    }
}

void CDynamicRowListBox::setInputStateForTesting(const IRowListBoxInputState* state) {
    // The state is borrowed, so it must outlive its use here; null goes back to the toolkit's
    // state.
    m_inputState = state;
}

const IRowListBoxInputState& CDynamicRowListBox::inputState() const {
    return m_inputState ? *m_inputState : getToolkitInputState();
}

// Geometry

int CDynamicRowListBox::getLinesHeight() const {
    // All rows together form one wrapped line. Rows of 30 and 40 pixels make a line of 70, and
    // three lines take 210.
    int height = 0;
    for (const auto& row : m_rows)
        height += row->getHeight();
    return height;
}

int CDynamicRowListBox::rowTop(int rowIndex) const {
    // With rows of 30 and 40 pixels, row 1 starts at 30. An index past the end gives the full
    // height, 70.
    int top = 0;
    for (int i = 0; i < rowIndex && i < getRowCount(); ++i)
        top += m_rows[i]->getHeight();
    return top;
}

int CDynamicRowListBox::getScrollOffset() const {
    const int current = static_cast<int>(m_smoothScroller->getCurrent());
    // Unwrapped content begins 5 pixels to the right, so a scroll position of 0 is an offset of
    // -5. Wrapped mode scrolls vertically, where there is no margin.
    return m_wrapMode ? current : current - 5;
}

graphics::SMatrix CDynamicRowListBox::getViewTransform(bool withScroll) const {
    // Horizontally the content is measured in seconds and vertically in pixels, so only x is
    // scaled.
    const graphics::SMatrix scale = graphics::SMatrix::makeScale(m_pixelsPerSecond, 1);
    if (!withScroll)
        return scale;
    const int current = static_cast<int>(m_smoothScroller->getCurrent());
    const graphics::SMatrix scroll = m_wrapMode
                                         ? graphics::SMatrix::makeTranslation(5, -current)
                                         : graphics::SMatrix::makeTranslation(5 - current, 0);
    // The scale applies first, then the shift in pixels. Unwrapped at 100 pixels per second and
    // scroll position 50, the time 2 s lands at 200 + 5 - 50 = 155.
    return graphics::SMatrix::multiply(scroll, scale);
}

wxRect CDynamicRowListBox::getItemArea() const {
    const wxSize size = GetClientSize();
    // The 10 pixels are the margins of 5 on both sides: a window of 500 with a bar of 15 leaves
    // 475. `getVisibleDuration` uses the same width, so that line breaks fit the area painted.
    if (m_wrapMode)
        return wxRect(5, 0, size.x - m_scrollBar->GetSize().x - 10, size.y);
    return wxRect(0, 0, size.x, size.y);
}

double CDynamicRowListBox::getVisibleDuration() const {
    const int width =
        m_wrapMode ? GetClientSize().x - m_scrollBar->GetSize().x - 10 : GetClientSize().x;
    // A zoom of 0 has no inverse: the zero matrix answers 0 seconds.
    return getViewTransform(false).inverse().transformPoint2(graphics::SPoint(width, 0)).x;
}

int CDynamicRowListBox::getContentWidth() const {
    return static_cast<int>(getTotalDuration() * m_pixelsPerSecond);
}

double CDynamicRowListBox::getTotalDuration() const {
    double total = 0;
    // The rows run in parallel, so the latest end counts, not the sum. Without rows the duration
    // is 0.
    for (const auto& row : m_rows)
        total = std::max(total, row->getEndTime());
    return total;
}

void CDynamicRowListBox::getTimeRange(double start, double end, double& lineStart,
                                      double& lineEnd) const {
    // Both results begin at `end`, so that the minimum below can only pull the start to the left.
    lineStart = end;
    lineEnd = end;
    bool any = false;
    for (const auto& row : m_rows) {
        // An empty row has no say, otherwise it would influence where lines break for the rows
        // with items.
        if (row->getItemCount() == 0)
            continue;
        double rowStart = start;
        double rowEnd = end;
        row->getLineRange(start, end, rowStart, rowEnd);
        lineStart = std::min(lineStart, rowStart);
        // The first row's end is taken as it is, even beyond `end`; later rows can only shorten
        // it. Ends of 12 and 11 for an asked end of 10 give 11.
        lineEnd = any ? std::min(lineEnd, rowEnd) : rowEnd;
        any = true;
    }
    // A line without duration would not move the layout forward, so the asked range is used when
    // no row has items or the ranges leave nothing.
    if (!any || lineEnd <= lineStart) {
        lineStart = start;
        lineEnd = end;
    }
}

int CDynamicRowListBox::getLineCount() const {
    if (!m_wrapMode)
        return 1;
    // Values below 1 mean "not known", and -1 is set to force a new count. Whatever changes the
    // width, the zoom or the items has to reset the cache, mostly by way of `relayLines`.
    if (m_lineCountCache >= 1)
        return m_lineCountCache;
    // Counting and laying out use the same `getTimeRange`, so both break the lines by the same
    // rule.
    m_lineCountCache = countLines(getTotalDuration(), getVisibleDuration(),
                                  [this](double start, double end, double& from, double& to) {
                                      getTimeRange(start, end, from, to);
                                  });
    return m_lineCountCache;
}

void CDynamicRowListBox::relayLines(int first, int last) {
    // During an update the old lines stay, and `endUpdate` calls this again once its count is back
    // at 0.
    if (!m_wrapMode || isUpdating())
        return;
    wxCriticalSectionLocker lock(m_linesLock);
    const double lineDuration = getVisibleDuration();
    // The cache must be dropped before `getLineCount`, which would otherwise answer the count of
    // the old layout.
    m_lineCountCache = -1;
    const int count = getLineCount();
    m_lines = layLines(m_lines, count, getTotalDuration(), lineDuration, first, last,
                       [this](double start, double end, double& from, double& to) {
                           getTimeRange(start, end, from, to);
                       });
}

std::vector<LineRange> CDynamicRowListBox::getLines() const {
    wxCriticalSectionLocker lock(m_linesLock);
    // A copy is returned, so callers can walk the lines after the lock is released.
    return m_lines;
}

void CDynamicRowListBox::relayLinesIfStale() {
    // A differing number of lines is the sign of an old layout. While an update runs nothing is
    // laid out anew, so callers still check their index against the list.
    if (m_wrapMode && static_cast<int>(getLines().size()) != getLineCount())
        relayLines();
}

int CDynamicRowListBox::lineAt(int y, int& top) const {
    if (m_rows.empty())
        return -1;
    const double contentY =
        getViewTransform(true).inverse().transformPoint(graphics::SPoint(0, y)).y;
    const int height = getLinesHeight();
    const int line = lineIndexAt(contentY, height, getLineCount());
    if (line >= 0)
        top = line * height;
    return line;
}

int CDynamicRowListBox::rowIndexAt(int y) const {
    int top = 0;
    if (lineAt(y, top) < 0)
        return -1;
    const double contentY =
        getViewTransform(true).inverse().transformPoint(graphics::SPoint(0, y)).y;
    // What remains is the distance from the top of the line, so the rows can be searched as if
    // there were one line only.
    const int relative = static_cast<int>(contentY - top);
    int sum = 0;
    for (int i = 0; i < getRowCount(); ++i) {
        sum += m_rows[i]->getHeight();
        // A boundary pixel belongs to the upper row: with rows of 30 and 40, a distance of 30
        // answers row 0 and 31 answers row 1.
        if (sum >= relative)
            return i;
    }
    return -1;
}

double CDynamicRowListBox::timeAt(int x, int y) {
    relayLinesIfStale();
    // In wrapped mode this is the time since the line's left edge. At 100 pixels per second, x =
    // 205 gives (205 - 5) / 100 = 2 s, and a line starting at 10 s makes it 12 s.
    double seconds = getViewTransform(true).inverse().transformPoint(graphics::SPoint(x, 0)).x;
    int top = 0;
    const int line = lineAt(y, top);
    // Unwrapped mode keeps no lines, so nothing is added there and the first result stands.
    const std::vector<LineRange> lines = getLines();
    if (line >= 0 && line < static_cast<int>(lines.size()) && lines[line].first >= 0)
        seconds += lines[line].first;
    return seconds;
}

std::vector<wxPoint> CDynamicRowListBox::timeToPoints(double seconds) {
    const graphics::SMatrix view = getViewTransform(true);
    std::vector<wxPoint> points;
    auto add = [&](double x, double y) {
        const graphics::SPoint point = view.transformPoint(graphics::SPoint(x, y));
        points.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    if (!m_wrapMode) {
        // The point lies on the top edge of the rows; a caller who needs a certain row adds its
        // `rowTop`.
        add(seconds, 0);
        return points;
    }
    relayLinesIfStale();
    // Half the window's width in seconds: 800 pixels at 100 pixels per second give 4. A zoom of 0
    // would divide by zero and gives 0 instead.
    const double half = m_pixelsPerSecond > 0 ? GetClientSize().x / m_pixelsPerSecond / 2 : 0;
    const int height = getLinesHeight();
    // A time can appear on more than one line, hence the list of points. `local` is counted in
    // seconds from the start of its line.
    for (const auto& [line, local] : linesShowingTime(getLines(), seconds, half))
        add(local, line * height);
    return points;
}

peru::P<CDynamicRowListBoxRowItem> CDynamicRowListBox::itemAtPoint(int x, int y, wxPoint& offset,
                                                                   int& index, int& rowIndex) {
    // The window shows the picture taken by `beginUpdate` meanwhile, so positions in the changing
    // rows would not match what the user sees.
    if (isUpdating())
        return nullptr;
    SDynamicRowListBoxContext context = makeContext();
    double lineStart = 0;
    int lineTop = 0;
    if (m_wrapMode) {
        relayLinesIfStale();
        const int line = lineAt(y, lineTop);
        const std::vector<LineRange> lines = getLines();
        // The line count and the stored lines can differ during a layout change, so the index is
        // checked against the copy.
        if (line < 0 || line >= static_cast<int>(lines.size()))
            return nullptr;
        lineStart = lines[line].first;
        context.visibleFrom = lines[line].first;
        context.visibleTo = lines[line].second;
    } else {
        // Without wrapping the visible span starts at the time under the left edge of the window.
        context.visibleFrom = timeAt(0, y);
        context.visibleTo = context.visibleFrom + getVisibleDuration();
    }
    const graphics::SMatrix view = getViewTransform(true);
    for (int row = 0; row < getRowCount(); ++row) {
        // This has to match the transform in `paintRows`, or clicks would miss what is drawn. The
        // line's start is taken off in seconds before scaling: an item at 12 s on a line from 10 s
        // is drawn 2 s from the margin.
        context.transform = graphics::SMatrix::multiply(
            view, graphics::SMatrix::makeTranslation(-lineStart, lineTop + rowTop(row)));
        int offsetX = 0;
        int offsetY = 0;
        int found = 0;
        peru::P<CDynamicRowListBoxRowItem> item =
            m_rows[row]->itemAt(context, x, y, offsetX, offsetY, found);
        // The first row that reports a hit wins. The three output values are written only then, so
        // callers keep their own defaults on a miss.
        if (item) {
            offset = wxPoint(offsetX, offsetY);
            index = found;
            rowIndex = row;
            return item;
        }
    }
    return nullptr;
}

CDynamicRowListBox::SItemHit CDynamicRowListBox::hitAt(const wxPoint& point) {
    SItemHit hit;
    hit.item = itemAtPoint(point.x, point.y, hit.offset, hit.index, hit.row);
    return hit;
}

int CDynamicRowListBox::autoScrollDirection() const {
    // The sign gives the direction and the size gives the axis: 2 for vertical in wrapped mode, 1
    // for horizontal. `paintOverlay` tells the two apart by this.
    if (!m_scrollEnabled)
        return 0;
    const wxSize size = GetClientSize();
    const int current = static_cast<int>(m_smoothScroller->getCurrent());
    if (m_wrapMode) {
        if (m_mouse.y <= kAutoScrollEdge && current > 0)
            return -2;
        // Besides the pointer being at the edge, there must be content left on that side, or the
        // scrolling would run on past the last line.
        if (m_mouse.y >= size.y - kAutoScrollEdge &&
            getScrollOffset() + size.y < getLineCount() * getLinesHeight())
            return 2;
        return 0;
    }
    if (m_mouse.x <= kAutoScrollEdge && current - 5 > 0)
        return -1;
    // With 1000 pixels of content in a window of 400, this holds while the offset is below 600,
    // that is, up to scroll position 604.
    if (m_mouse.x >= size.x - kAutoScrollEdge && getScrollOffset() + size.x < getContentWidth())
        return 1;
    return 0;
}

// Layout and scrolling

void CDynamicRowListBox::updateLayout() {
    const wxSize size = GetClientSize();
    // The thumb is read before the range changes, so that the old position can be carried over.
    const int thumb = m_scrollBar->GetThumbPosition();
    if (m_wrapMode) {
        const int extent = getLineCount() * getLinesHeight();
        m_scrollEnabled = extent > size.y;
        if (m_scrollEnabled) {
            // When the content shrinks from 900 to 600 pixels, a thumb at 800 is pulled back to
            // 600.
            const int position = std::min(extent, thumb);
            m_scrollBar->SetScrollbar(position, size.y, extent, size.y, true);
            if (position < thumb)
                m_scrollBar->SetThumbPosition(position);
            m_smoothScroller->jumpTo(position);
        } else {
            m_scrollBar->SetScrollbar(0, 0, 0, 0, true);
            // Content that fits must start at the top; an old scroll position would hide a part of
            // it with no bar to bring it back.
            m_smoothScroller->jumpTo(0);
        }
        m_smoothScroller->setExtent(extent);
    } else {
        const int width = getContentWidth();
        // The 10 pixels are the two margins, and the range below gets 30 more than the content, so
        // its end can be scrolled clear of the edge. Content of 1000 scrolls in a window of 1009
        // but not in one of 1010.
        m_scrollEnabled = width + 10 > size.x;
        if (m_scrollEnabled) {
            m_scrollBar->SetScrollbar(std::min(width + 30, thumb), size.x, width + 30, size.x,
                                      true);
        } else {
            m_scrollBar->SetScrollbar(0, 0, 0, 0, true);
            m_smoothScroller->jumpTo(0);
        }
        m_smoothScroller->setExtent(width + 30);
    }
    m_scrollBar->Enable(m_scrollEnabled);
    m_scrollBar->Refresh();
}

void CDynamicRowListBox::placeScrollBar() {
    const wxSize size = GetClientSize();
    const wxSize bar = m_scrollBar->GetBestSize();
    // The pixel left free on the outer sides keeps the bar off the frame that `onPaint` draws. The
    // lower bound of 1 keeps the length positive in a tiny window.
    if (m_wrapMode)
        m_scrollBar->SetSize(size.x - bar.x - 1, 1, bar.x, std::max(size.y - 2, 1));
    else
        m_scrollBar->SetSize(1, size.y - bar.y - 1, std::max(size.x - 2, 1), bar.y);
}

void CDynamicRowListBox::handleSize() {
    // A new width changes how much time fits on a line. `relayLines` does nothing during an
    // update, so the count is also renewed here.
    m_lineCountCache = -1;
    getLineCount();
    // The bar is placed before the lines are laid out, because the usable width is the window's
    // less the bar's.
    placeScrollBar();
    relayLines();
    updateLayout();
    Refresh();
}

void CDynamicRowListBox::onSize(wxSizeEvent&) { handleSize(); }

void CDynamicRowListBox::setZoom(double pixelsPerSecond) {
    if (pixelsPerSecond == m_pixelsPerSecond)
        return;
    // The offset is taken before the zoom changes, to tell later whether the new layout moved the
    // view.
    const int offsetBefore = getScrollOffset();
    m_pixelsPerSecond = pixelsPerSecond;
    relayLines();
    updateLayout();
    // A move from 50 to 30 is reported, one from 50 to 46 is not.
    if (std::abs(getScrollOffset() - offsetBefore) > 5) {
        wxScrollEvent event(wxEVT_SCROLL_CHANGED, GetId(),
                            m_scrollEnabled ? m_scrollBar->GetThumbPosition() : 0,
                            m_wrapMode ? wxVERTICAL : wxHORIZONTAL);
        event.SetEventObject(this);
        // The event is queued instead of handled at once, so listeners see the finished layout and
        // cannot re-enter this method.
        GetEventHandler()->AddPendingEvent(event);
    }
    Refresh();
}

void CDynamicRowListBox::onScroll(wxScrollEvent& event) {
    // A position the scroller has already reached sets no new target, so the event posted by
    // `setZoom` does not start a needless movement.
    if (event.GetPosition() != static_cast<int>(m_smoothScroller->getCurrent()))
        m_smoothScroller->setTarget(event.GetPosition());
    Refresh();
    // Owners may follow the scrolling too.
    event.Skip();
}

void CDynamicRowListBox::onWheel(wxMouseEvent& event) {
    if (!m_mouseInside || !m_scrollEnabled)
        return;
    // One step per event, whatever the rotation's size.
    int position = m_scrollBar->GetThumbPosition() + (event.GetWheelRotation() > 0 ? -50 : 50);
    // Wheeling up from 20 would give -30, which becomes 0; the upper end is held to the bar's
    // range.
    position = std::max(position, 0);
    m_scrollBar->SetThumbPosition(std::min(position, m_scrollBar->GetRange()));
    // The position is read back because the control may stop short of the value asked for, and the
    // scroller has to follow what the bar really shows.
    const int thumb = m_scrollBar->GetThumbPosition();
    if (thumb != static_cast<int>(m_smoothScroller->getCurrent()))
        m_smoothScroller->setTarget(thumb);
    Refresh();
}

void CDynamicRowListBox::setWrapMode(bool wrap) {
    if (wrap == m_wrapMode)
        return;
    m_wrapMode = wrap;
    m_lineCountCache = -1;
    {
        wxCriticalSectionLocker lock(m_linesLock);
        // `timeAt` adds the start of a stored line whenever there is one, so lines left over from
        // wrapped mode would shift times in the unwrapped view.
        m_lines.clear();
    }
    createScrollBar();
    // The old position was measured along the other axis and means nothing here.
    m_smoothScroller->jumpTo(0);
    placeScrollBar();
    // The lines come before `updateLayout`, which derives the scroll range from their number.
    relayLines();
    updateLayout();
    Refresh();
}

void CDynamicRowListBox::addRow(IDynamicRowListBoxRow* row) {
    // The row learns its owner before it joins the list. Only a repaint follows; the scroll range
    // is renewed by the next `updateLayout`, for instance at the end of an update.
    row->setOwner(this);
    m_rows.emplace_back(row);
    Refresh();
}

// Updates

void CDynamicRowListBox::beginUpdate() {
    // Only the outermost call takes the picture. It is painted while the count is still 0, because
    // `relayLines` would refuse to renew an outdated layout afterwards. The lower bound of 1
    // avoids an empty bitmap in a window without size.
    if (m_updateCount == 0) {
        const wxSize size = GetClientSize();
        m_snapshotBitmap = std::make_unique<wxBitmap>(std::max(size.x, 1), std::max(size.y, 1));
        wxMemoryDC dc(*m_snapshotBitmap);
        paintContent(dc);
    }
    ++m_updateCount;
}

void CDynamicRowListBox::endUpdate() {
    // A surplus call is ignored, so the count cannot become negative. For two nested updates it
    // runs 1, 2, 1, 0, and only the last step lays out and repaints.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount > 0)
        return;
    relayLines();
    m_snapshotBitmap.reset();
    updateLayout();
    Refresh();
}

bool CDynamicRowListBox::isUpdating() const { return m_updateCount > 0; }

bool CDynamicRowListBox::isInDoubleClick() const { return m_inDoubleClick; }

// Painting

void CDynamicRowListBox::onPaint(wxPaintEvent&) {
    // The paint DC is made on every path, also for the snapshot: a paint handler must create one,
    // or the system may keep asking for the repaint.
    wxBufferedPaintDC dc(this);
    if (isUpdating() && m_snapshotBitmap) {
        dc.DrawBitmap(*m_snapshotBitmap, 0, 0);
        return;
    }
    paintContent(dc);
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
}

void CDynamicRowListBox::paintContent(wxDC& dc) {
    // The order is the stacking order: the ghosts lie over the rows. `beginUpdate` paints its
    // snapshot through here too.
    paintRows(dc);
    paintDragGhosts(dc);
    paintOverlay(dc);
}

bool CDynamicRowListBox::hasItems() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const auto& row) { return row->getItemCount() > 0; });
}

wxRect CDynamicRowListBox::itemRectForTesting(const CDynamicRowListBoxRowItem& item) const {
    // The transform paintRows gives the item's row (and line, when wrapped).
    int row = 0;
    while (row < getRowCount() && m_rows[row].get() != item.getRow())
        ++row;
    if (row == getRowCount())
        return wxRect();
    SDynamicRowListBoxContext context = makeContext();
    const graphics::SMatrix view = getViewTransform(true);
    double start = 0;
    int top = rowTop(row);
    if (m_wrapMode) {
        const std::vector<LineRange> lines = getLines();
        for (size_t line = 0; line < lines.size(); ++line) {
            if (item.getFrom() < lines[line].second || line + 1 == lines.size()) {
                start = lines[line].first;
                top += static_cast<int>(line) * getLinesHeight();
                break;
            }
        }
    }
    context.transform =
        graphics::SMatrix::multiply(view, graphics::SMatrix::makeTranslation(-start, top));
    return item.getItemWxRect(context.movedBy(item.getFrom(), 0));
}

SDynamicRowListBoxContext CDynamicRowListBox::makeContext() const {
    SDynamicRowListBoxContext context;
    context.area = getItemArea();
    context.mouse = m_mouse;
    // The context holds plain pointers, so it is good only for the current paint or hit test,
    // while this window holds the items.
    context.activeItem = m_activeItem.item.get();
    context.resizingItem = m_resizingItem.item.get();
    // During a drag the rows are told of no selection; the moving items are shown by
    // `paintDragGhosts`.
    if (!isDragging()) {
        for (const auto& item : m_selection)
            context.selection.push_back(item.get());
    }
    return context;
}

void CDynamicRowListBox::paintRows(wxDC& dc) {
    if (m_rows.empty())
        return;
    SDynamicRowListBoxContext context = makeContext();
    const graphics::SMatrix view = getViewTransform(true);
    const int width = GetClientSize().x;
    const int height = getLinesHeight();
    if (!m_wrapMode) {
        if (hasItems())
            paintBand(dc, wxRect(0, 0, width, height));
        // Only the items of the window's time span, a pixel to spare on either side.
        const double pixel = m_pixelsPerSecond > 0 ? 1 / m_pixelsPerSecond : 0;
        context.visibleFrom = timeAt(0, 0) - pixel;
        // The start was already moved back by one pixel, so two are added to the end. At 100
        // pixels per second, 8 s visible from 2 s on become 1.99 to 10.01.
        context.visibleTo = context.visibleFrom + getVisibleDuration() + 2 * pixel;
        for (int row = 0; row < getRowCount(); ++row) {
            context.transform = graphics::SMatrix::multiply(
                view, graphics::SMatrix::makeTranslation(0, rowTop(row)));
            m_rows[row]->paint(dc, context);
        }
        return;
    }
    relayLinesIfStale();
    const int count = getLineCount();
    const int offset = getScrollOffset();
    const std::vector<LineRange> lines = getLines();
    if (hasItems())
        paintBand(dc, wxRect(0, -offset, width, height));
    const int clientHeight = GetClientSize().y;
    for (int line = 0; line < count; ++line) {
        // Lines scrolled out of the window draw nothing.
        const int top = line * height - offset;
        // A line that just touches the window's edge is still drawn.
        if (top + height < 0 || top > clientHeight)
            continue;
        // The first line's band was painted before the loop. The others start a pixel higher: for
        // lines of 70 pixels without scrolling, the second band covers 69 to 138 and the third
        // begins at 139, so no gap appears.
        if (line > 0)
            paintBand(dc, wxRect(0, top - 1, width, height));
        if (line >= static_cast<int>(lines.size()))
            continue;
        const auto& [start, end] = lines[line];
        context.visibleFrom = start;
        context.visibleTo = end;
        for (int row = 0; row < getRowCount(); ++row) {
            // `view` already contains the scroll offset, so the line's place goes in without it;
            // the band is drawn without `view` and therefore uses `top`.
            context.transform = graphics::SMatrix::multiply(
                view, graphics::SMatrix::makeTranslation(-start, line * height + rowTop(row)));
            m_rows[row]->paint(dc, context);
        }
    }
}

void CDynamicRowListBox::paintBand(wxDC& dc, const wxRect& rect) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // The bitmap is kept between paints and made again only when the size changes; the bands of
    // one paint share one size.
    if (!m_bandBitmap.IsOk() || m_bandBitmap.GetSize() != rect.GetSize()) {
        wxImage band(rect.width, rect.height);  // black
        band.SetAlpha();
        // An alpha of 50 out of 255 darkens what lies below by about a fifth: a white background
        // of 255 becomes 205.
        std::fill_n(band.GetAlpha(), rect.width * rect.height, static_cast<unsigned char>(50));
        m_bandBitmap = wxBitmap(band);
    }
    dc.DrawBitmap(m_bandBitmap, rect.x, rect.y, true);
}

void CDynamicRowListBox::rebuildGhosts() {
    m_ghostBitmaps.clear();
    double longest = 0;
    for (const auto& item : m_draggedItems)
        longest = std::max(longest, item->getDuration());
    // The dragged items must not be empty here; `paintDragGhosts` calls this only during a drag.
    // The first item's row sets the height for all pictures, and the longest item the width.
    IDynamicRowListBoxRow* row = m_draggedItems.front()->getRow();
    const graphics::SMatrix scale = getViewTransform(false);
    const graphics::SRect ghost =
        scale.transformRect(graphics::SRect(0, 0, longest, row ? row->getHeight() : 0));
    const int width = static_cast<int>(ghost.width);
    const int height = static_cast<int>(ghost.height);
    const size_t count = std::min<size_t>(m_draggedItems.size(), 10);
    // A zoom of 0 or an item without a row gives no area. The list then stays empty, no ghost is
    // drawn, and the next paint tries again.
    if (width <= 0 || height <= 0)
        return;
    SDynamicRowListBoxContext context;
    context.transform = scale;
    context.area = GetClientRect();
    // GTK 3 draws no logical OR: each item is drawn over black and over white,
    // and the pixels the two pictures share are the ones it painted.
    for (size_t i = 0; i < count; ++i) {
        wxImage layers[2];
        for (int layer = 0; layer < 2; ++layer) {
            wxBitmap bitmap(width, height, 24);
            {
                // The inner block ends the memory DC before the conversion below, since a bitmap
                // should not be read while a DC still has it selected.
                wxMemoryDC dc(bitmap);
                dc.SetBackground(layer == 0 ? *wxBLACK_BRUSH : *wxWHITE_BRUSH);
                dc.Clear();
                m_draggedItems[i]->paint(dc, context);
            }
            layers[layer] = bitmap.ConvertToImage();
        }
        wxImage& image = layers[0];
        image.SetAlpha();
        const unsigned char* onBlack = image.GetData();
        const unsigned char* onWhite = layers[1].GetData();
        unsigned char* alpha = image.GetAlpha();
        for (int p = 0; p < width * height; ++p) {
            // An untouched pixel is 0 on black and 255 on white, so it becomes transparent. A
            // solid red one is the same in both pictures and gets an alpha of 180, about 70
            // percent. Partly transparent drawing differs too and drops out.
            const bool painted = onBlack[3 * p] == onWhite[3 * p] &&
                                 onBlack[3 * p + 1] == onWhite[3 * p + 1] &&
                                 onBlack[3 * p + 2] == onWhite[3 * p + 2];
            alpha[p] = painted ? 180 : 0;
        }
        m_ghostBitmaps.emplace_back(image);
    }
}

void CDynamicRowListBox::paintDragGhosts(wxDC& dc) {
    if (!isDragging())
        return;
    // The pictures are kept while the pointer moves. Only their number is compared, so another
    // drag of equally many items gets new pictures only if `m_ghostBitmaps` was emptied before.
    if (m_ghostBitmaps.size() != std::min<size_t>(m_draggedItems.size(), 10))
        rebuildGhosts();
    const int count = static_cast<int>(m_ghostBitmaps.size());
    const wxPoint origin = m_mouse + m_dragOffset;
    for (int j = 0; j < count; ++j) {
        // The ghosts form a small cascade with the last one on top: for three, the shifts are (4,
        // 2), (2, 1) and (0, 0).
        const int back = count - 1 - j;
        dc.DrawBitmap(m_ghostBitmaps[j], origin.x + 2 * back, origin.y + back, true);
    }
}

void CDynamicRowListBox::paintOverlay(wxDC& dc) {
    if (isDragging())
        return;
    const wxSize size = GetClientSize();
    const int direction = autoScrollDirection();
    // Only sideways scrolling is marked with a grey strip; the vertical directions, -2 and 2, draw
    // nothing.
    if (direction != -1 && direction != 1)
        return;
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(*wxGREY_BRUSH);
    if (direction == -1)
        dc.DrawRectangle(0, 0, kAutoScrollEdge, size.y - 1);
    else
        dc.DrawRectangle(size.x - 16, 0, kAutoScrollEdge, size.y - 1);
}

// Items and selection

void CDynamicRowListBox::removeItemAt(int rowIndex, int itemIndex) {
    IDynamicRowListBoxRow* row = m_rows[rowIndex].get();
    // This reference keeps the item alive after the row lets go of it, as the listener still
    // receives it. Both indexes must be valid; they are not checked here.
    const peru::P<CDynamicRowListBoxRowItem> item = row->getItem(itemIndex);
    const auto selected = std::find(m_selection.begin(), m_selection.end(), item);
    // The selection is cleaned before the listener is called, so it never sees a removed item as
    // selected.
    if (selected != m_selection.end())
        m_selection.erase(selected);
    row->removeItemAt(itemIndex);
    if (m_itemChangeListener)
        m_itemChangeListener->onItemRemoved(this, item.get());
    // During an update the layout is left to `endUpdate`, so removing many items costs one layout
    // instead of one for each.
    if (!isUpdating()) {
        updateLayout();
        Refresh();
    }
}

void CDynamicRowListBox::removeItem(CDynamicRowListBoxRowItem* item) {
    for (int row = 0; row < getRowCount(); ++row) {
        for (int index = 0; index < m_rows[row]->getItemCount(); ++index) {
            if (m_rows[row]->getItem(index).get() == item) {
                removeItemAt(row, index);
                updateLayout();
                // The search ends at once, because the removal has shifted the indexes the loops
                // rely on. An item found in no row changes nothing.
                return;
            }
        }
    }
}

void CDynamicRowListBox::setSelection(
    const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items) {
    // The first item alone decides the row of the selection. It stays -1 for an empty list or when
    // that item is in no row.
    m_selectionRow = -1;
    if (!items.empty()) {
        for (int row = 0; row < getRowCount() && m_selectionRow < 0; ++row) {
            for (int index = 0; index < m_rows[row]->getItemCount(); ++index) {
                if (m_rows[row]->getItem(index) == items.front()) {
                    m_selectionRow = row;
                    break;
                }
            }
        }
    }
    // The old selection is replaced as a whole and the listener is not told, unlike in
    // `addToSelection`.
    m_selection = items;
    Refresh();
}

void CDynamicRowListBox::addToSelection(CDynamicRowListBoxRowItem* item, bool notify) {
    // An item already selected is neither added twice nor reported again. The row of the selection
    // is left as it was.
    if (isSelected(item))
        return;
    m_selection.emplace_back(item);
    if (notify && m_itemChangeListener)
        m_itemChangeListener->onItemSelected(this, item);
}

bool CDynamicRowListBox::isSelected(const CDynamicRowListBoxRowItem* item) const {
    return std::any_of(m_selection.begin(), m_selection.end(),
                       [item](const auto& selected) { return selected.get() == item; });
}

}  // namespace med
