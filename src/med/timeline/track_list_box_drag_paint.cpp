// med/timeline/track_list_box_drag_paint.cpp: the marks the timeline draws while
// items are dragged or resized: the drop marker, the bar of snapping keys
// and the auto-scroll arrow. The rules they show live in
// track_list_box_drag.cpp.
#include "med/timeline/track_list_box.h"

#include <functional>

#include <wx/scrolbar.h>

#include "graphics/skin_manager.h"
#include "med/core/localize.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/row_list_box/row_list_box_input_state.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

constexpr int kSnapHintsHeight = 20;
/// The drop marker's parts sit this far inside the rows.
constexpr int kDropMarkerInset = 20;

/// The graphic editor's picture of a key; an empty bitmap without one.
wxBitmap keyBitmap(const char* name) {
    // A wxBitmap shares its data by reference counting, so returning a copy is cheap.
    const wxBitmap* bitmap = graphics::getSkinManager()->getBitmap(name);
    return bitmap && bitmap->IsOk() ? *bitmap : wxBitmap();
}

// A missing picture counts as 0 wide, which lets the hints close up instead of leaving a gap.
int widthOf(const wxBitmap& bitmap) { return bitmap.IsOk() ? bitmap.GetWidth() : 0; }

void drawCentredVertically(wxDC& dc, const wxBitmap& bitmap, int x) {
    // A picture 16 pixels high is drawn at y 2 in the bar of 20.
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, (kSnapHintsHeight - bitmap.GetHeight()) / 2, true);
}

}  // namespace

// The marker appears only where a drop snaps: in the slides row without a key, in the subtitle row
// while Control, Shift or Alt is held. Drags in the music row show none.
void CTrackListBox::paintDropMarker(wxDC& dc) {
    if (!isDragging())
        return;
    const IRowListBoxInputState& keys = inputState();
    const bool slidesRow =
        m_dragRow >= 0 && m_dragRow < getRowCount() && getRow(m_dragRow) == m_slidesRow.get();
    const bool snappingSubtitle = m_dragRow == m_subtitleRowIndex &&
                                  (keys.isControlDown() || keys.isShiftDown() || keys.isAltDown());
    if (!slidesRow && !snappingSubtitle)
        return;
    const CDynamicRowListBoxRowItem* first = m_draggedItems.front().get();
    for (const auto& item : m_draggedItems) {
        if (item->getFrom() < first->getFrom())
            first = item.get();
    }
    // Uses the earliest dragged item and the same arguments as endDrag, so the marker stands where
    // the drop will go. A change to one call has to be made in the other too.
    const double at =
        snapTime(timeAt(m_mouse.x, m_mouse.y), first->getFrom(), first->getTo(), false);
    const wxBitmap& top = *m_skinManager->getBitmap("strip_movie_marking_top.png")->getBitmap();
    const wxBitmap& bottom =
        *m_skinManager->getBitmap("strip_movie_marking_bottom.png")->getBitmap();
    const int rowsBottom = getLinesHeight();
    // One time can yield several points, and each gets both halves, centred on its x. The top half
    // is set in from the top of the rows and the bottom half from their lower end.
    for (const wxPoint& point : timeToPoints(at)) {
        if (top.IsOk())
            dc.DrawBitmap(top, point.x - top.GetWidth() / 2, point.y + kDropMarkerInset, true);
        if (bottom.IsOk())
            dc.DrawBitmap(bottom, point.x - bottom.GetWidth() / 2,
                          point.y + rowsBottom - kDropMarkerInset, true);
    }
}

void CTrackListBox::paintSnapHints(wxDC& dc) {
    const bool dragInSubtitles = isDragging() && m_dragRow == m_subtitleRowIndex;
    const bool resizeInSubtitles = isResizing() && m_resizingItem.row == m_subtitleRowIndex;
    // If a drag and a resize are both reported, both must be in the subtitle row. Otherwise either
    // one is enough.
    const bool shown = isDragging() && isResizing() ? dragInSubtitles && resizeInSubtitles
                                                    : dragInSubtitles || resizeInSubtitles;
    if (!shown)
        return;
    const wxSize client = GetClientSize();
    const wxBitmap bar = renderSnapHints(client.x);
    // The bar sits directly above the scroll bar. With a client height of 300 and a scroll bar of
    // 15, its top is at 265.
    dc.DrawBitmap(bar, 0, client.y - kSnapHintsHeight - bottomScrollBarHeight(), true);
}

wxBitmap CTrackListBox::renderSnapHints(int width) const {
    const wxBitmap control = keyBitmap("KEY_CONTROL");
    const wxBitmap shift = keyBitmap("KEY_SHIFT");
    const wxBitmap alt = keyBitmap("KEY_ALT");
    const wxString startText =
        localizeToWx("med.CTrackListBox.hint.snapstartpoint", "Snap to the starttime of an item");
    const wxString frameText = localizeToWx("med.CTrackListBox.hint.snapeditmarking",
                                            "Snap to the current frame in editor");
    const wxString subtitleText =
        localizeToWx("med.CTrackListBox.hint.snapsubtitle", "Snap to the startpoint of a subtitle");
    // The lambda refers to the local bitmaps and texts by reference, so it must be run before this
    // method returns.
    return renderTranslucentBar(width, *wxRED, [&](wxDC& dc) {
        // Returns the width drawn, from which the places of the following parts are worked out.
        auto text = [&dc](const wxString& text, int x) {
            const wxSize extent = dc.GetTextExtent(text);
            dc.DrawText(text, x, (kSnapHintsHeight - extent.y) / 2);
            return extent.x;
        };
        drawCentredVertically(dc, control, 1);
        // Each x adds up the widths before it plus small gaps. With key pictures 30 wide and a
        // first text of 100, that text starts at 34, the Shift key at 144 and the second text at
        // 177.
        const int startWidth = text(startText, widthOf(control) + 4);
        drawCentredVertically(dc, shift, widthOf(control) + startWidth + 14);
        const int frameX = widthOf(control) + startWidth + widthOf(shift) + 17;
        const int frameWidth = text(frameText, frameX);
        const int altX = frameX + frameWidth + 10;
        drawCentredVertically(dc, alt, altX);
        text(subtitleText, altX + widthOf(alt) + 3);
    });
}

void CTrackListBox::paintOverlay(wxDC& dc) {
    if (!isDragging() && !isResizing())
        return;
    const wxSize client = GetClientSize();
    // Each arrow sits one pixel inside its side, centred along it.
    wxString name;
    // The place depends on the size of the arrow, which is known only once its bitmap has been
    // fetched after the switch.
    std::function<wxPoint(const wxSize&)> place;
    // Positive directions point right and down, negative ones left and up, with 1 for sideways and
    // 2 for upright scrolling. Any other value draws no arrow.
    switch (autoScrollDirection()) {
    case 1:
        name = "strip_arrows_right.png";
        place = [&](const wxSize& size) {
            return wxPoint(client.x - size.x - 1, (client.y - size.y) / 2);
        };
        break;
    case 2:
        name = "strip_arrows_bottom.png";
        place = [&](const wxSize& size) {
            return wxPoint((client.x - size.x) / 2, client.y - size.y - 1);
        };
        break;
    case -2:
        name = "strip_arrows_top.png";
        place = [&](const wxSize& size) { return wxPoint((client.x - size.x) / 2, 1); };
        break;
    case -1:
        name = "strip_arrows_left.png";
        place = [&](const wxSize& size) { return wxPoint(1, (client.y - size.y) / 2); };
        break;
    default:
        return;
    }
    const wxBitmap& arrow = *m_skinManager->getBitmap(name)->getBitmap();
    if (arrow.IsOk())
        dc.DrawBitmap(arrow, place(arrow.GetSize()), true);
}

int CTrackListBox::bottomScrollBarHeight() const {
    // In wrap mode the height is 0 even if a scroll bar exists, so the hint bar then goes down to
    // the bottom edge.
    return !isWrapMode() && getScrollBar() ? getScrollBar()->GetSize().y : 0;
}

}  // namespace med
