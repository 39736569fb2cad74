// med/timeline/track_list_box_drag.cpp: where dragged starts and resized edges of the
// timeline snap to, how far an edge may go and what follows it, and what a
// drop does to the order of the slides or the times of subtitles and music.
// The marks drawn meanwhile live in track_list_box_drag_paint.cpp.
#include "med/timeline/track_list_box.h"

#include <algorithm>
#include <cmath>

#include "med/credits/credits_wizard_result.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/row_list_box/i_dynamic_row_list_box_resize_listener.h"
#include "med/row_list_box/row_list_box_input_state.h"
#include "med/timeline/subtitle_position.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline/track_list_box_timeline_row.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

namespace {

/// Items are at least a second long.
constexpr double kMinimumDuration = 1;
/// How far an end edge may go past the item's start: credits, the others.
constexpr double kCreditsMaximumDuration = 300;
constexpr double kItemMaximumDuration = 30;
/// Times closer than this are the same time.
constexpr double kSameTime = 0.0001;

bool containsItem(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items,
                  const CDynamicRowListBoxRowItem* item) {
    // Compares addresses, so two different items with equal times are not taken for each other.
    return std::any_of(items.begin(), items.end(),
                       [item](const auto& held) { return held.get() == item; });
}

bool isCreditsOfAnyKind(CDynamicRowListBoxRowItem* item) {
    return toTrackListBoxCreditsItem(item) || toTrackListBoxSubtitleCreditsItem(item);
}

/// A credits subtitle whose credits lie over the slides (transparent) and so
/// push nothing aside.
bool isTransparentCreditsSubtitle(CDynamicRowListBoxRowItem* item) {
    CTrackListBoxSubtitleCreditsItem* subtitle = toTrackListBoxSubtitleCreditsItem(item);
    // Without a credits item there is no background to ask for, and the subtitle then counts as
    // not transparent, so resizing it does push the slides.
    if (!subtitle || !subtitle->getCreditsItem())
        return false;
    return subtitle->getCreditsItem()->getCreditsResult()->getBackgroundType() == bt_transparent;
}

void dropCachedPicture(CDynamicRowListBoxRowItem& item) {
    if (auto* common = dynamic_cast<CTrackListBoxCommonItem*>(&item))
        common->dropCachedBitmap();
}

void moveItemTo(CDynamicRowListBoxRowItem& item, double from) {
    // The length is read before the start changes, so it survives the move: an item 3 seconds long
    // moved to 10 ends at 13.
    const double duration = item.getDuration();
    item.setFrom(from);
    item.setTo(from + duration);
}

}  // namespace

// Snapping

int CTrackListBox::snapRowIndex() const {
    // Dragging takes precedence over resizing. With neither going on, the answer is row 0.
    if (isDragging())
        return m_dragRow;
    if (isResizing())
        return m_resizingItem.row;
    return 0;
}

// Turns a mouse time into the time to use. Dragged slides snap to slide starts without a key. In
// the subtitle row Control snaps to slides, Alt to subtitles and Shift to the time marker, tested
// in that order. A resized slide obeys Alt and Shift but not Control. Everything else moves
// freely.
double CTrackListBox::snapTime(double t, double from, double to, bool towardsLater) {
    const int rowIndex = snapRowIndex();
    const IDynamicRowListBoxRow* row =
        rowIndex >= 0 && rowIndex < getRowCount() ? getRow(rowIndex) : nullptr;
    const bool slidesRow = row == m_slidesRow.get();
    const bool subtitleRow = row == m_subtitleRow.get();
    if (slidesRow && !isResizing())
        return snapToRow(*m_slidesRow, t, from, to, towardsLater);
    const IRowListBoxInputState& keys = inputState();
    if (subtitleRow && keys.isControlDown())
        return snapToRow(*m_slidesRow, t, from, to, towardsLater);
    if (subtitleRow || (slidesRow && isResizing())) {
        if (keys.isAltDown())
            return snapToRow(*m_subtitleRow, t, from, to, towardsLater);
        if (keys.isShiftDown())
            return getTimeMarker(1);
    }
    // The grab offset is the item's start minus the mouse: t + grab is
    // where the grabbed item's start goes.
    const double grab = isResizing() || getZoom() <= 0 ? 0 : m_dragOffset.x / getZoom();
    // At 10 pixels per second, a grab offset of -20 puts the start 2 seconds before the mouse, so
    // a mouse at 5 gives 3. A mouse at 1 would give -1 and is held at 0.
    return std::max(t + grab, 0.0);
}

// Finds the nearest item start on one side of t. With starts at 0, 4 and 8 and t at 6, the result
// is 8 towards later and 4 otherwise. The end of the last item is a further target once t has
// reached it, in either direction.
double CTrackListBox::snapToRow(const IDynamicRowListBoxRow& row, double t, double from, double to,
                                bool towardsLater) const {
    // Without a target on the wanted side the caller's own start comes back, so a dragged item
    // stays where it was.
    double result = from;
    double best = 1e300;
    const CDynamicRowListBoxRowItem* last = nullptr;
    for (int i = 0; i < row.getItemCount(); ++i) {
        const peru::P<CDynamicRowListBoxRowItem> item = row.getItem(i);
        // Credits, transitions and items that cannot be selected are no targets, and their ends do
        // not count for the last item either.
        if (!item->isSelectable() || toTrackListBoxCreditsItem(item.get()) ||
            toTrackListBoxVideoTransitionItem(item.get()))
            continue;
        if (!last || item->getTo() > last->getTo())
            last = item.get();
        // The item that follows the dragged one is no target.
        if (std::abs(item->getFrom() - to) < kSameTime)
            continue;
        // A negative distance means that the start lies on the wrong side of t. A distance of 0 is
        // accepted, so a time already on a start stays there.
        const double distance = towardsLater ? item->getFrom() - t : t - item->getFrom();
        if (distance >= 0 && distance < best) {
            best = distance;
            result = item->getFrom();
        }
    }
    // When the last item ends at `to`, it is taken to be the dragged one, whose own end is no
    // target.
    if (last && std::abs(last->getTo() - to) >= kSameTime) {
        const double distance = t - last->getTo();
        if (distance >= 0 && distance < best)
            result = last->getTo();
    }
    return result;
}

// Resizing

void CTrackListBox::beginResize() {
    // Both snapshots are taken before the base class begins the resize. The subtitle positions are
    // reapplied on mouse moves and at the end, while the times serve a cancelled resize.
    m_savedSubtitlePositions = collectSubtitlePositions();
    m_timesBeforeResize.clear();
    for (const IDynamicRowListBoxRow* row :
         {static_cast<IDynamicRowListBoxRow*>(m_slidesRow.get()),
          static_cast<IDynamicRowListBoxRow*>(m_creditsSubtitleRow.get()),
          static_cast<IDynamicRowListBoxRow*>(m_subtitleRow.get()),
          static_cast<IDynamicRowListBoxRow*>(m_musicRow.get())}) {
        for (int i = 0; i < row->getItemCount(); ++i) {
            const peru::P<CDynamicRowListBoxRowItem> item = row->getItem(i);
            m_timesBeforeResize.push_back({item, item->getFrom(), item->getTo()});
        }
    }
    CDynamicRowListBox::beginResize();
}

void CTrackListBox::resizeToMouse() {
    // Holds the item for the whole call, whatever happens to m_resizingItem meanwhile.
    const peru::P<CDynamicRowListBoxRowItem> resized = m_resizingItem.item;
    if (!resized)
        return;
    CDynamicRowListBoxRowItem& item = *resized;
    const IDynamicRowListBoxRow* row = m_resizingItem.row >= 0 && m_resizingItem.row < getRowCount()
                                           ? getRow(m_resizingItem.row)
                                           : nullptr;
    // -1 stands for no limit. Below, only values above 0 are applied, so a listener may leave
    // either one alone.
    double minimum = -1;
    double maximum = -1;
    if (m_resizeListener)
        m_resizeListener->getResizeLimits(this, m_resizingItem.row, m_resizingItem.index, minimum,
                                          maximum);
    // An end edge looks for targets at or after the mouse, a start edge for those at or before it.
    // The range 0 to -1 replaces the item's own times: no start lies near -1, so no item is left
    // out as the follower, and the fallback is 0.
    double s = snapTime(timeAt(m_mouse.x, m_mouse.y), 0, -1, !m_resizeStartEdge);
    CTrackListBoxMusicItem* music = toTrackListBoxMusicItem(&item);
    if (!m_resizeStartEdge) {
        const double from = item.getFrom();
        // The order of these clamps decides who wins, as later ones override earlier ones. For a
        // slide starting at 10, a mouse at 50 is first held at 40. A listener maximum of 5 lowers
        // that to 15, and a minimum of 8 raises it again to 18.
        s = std::max(s, from + kMinimumDuration);
        double limit;
        // Subtitles and music may reach as far as the whole timeline. The other limits count from
        // the item's own start.
        if (row == m_subtitleRow.get() || row == m_musicRow.get())
            limit = getTotalDuration();
        else if (isCreditsOfAnyKind(&item))
            limit = from + kCreditsMaximumDuration;
        else
            limit = from + kItemMaximumDuration;
        if (maximum > 0 && limit > 0)
            limit = std::min(limit, from + maximum);
        s = std::min(s, limit);
        if (minimum > 0)
            s = std::max(s, from + minimum);
        // A sound cannot last longer than its file (an unknown length of 0
        // limits nothing).
        if ((toTrackListBoxMusicEffectItem(&item) || toTrackListBoxRecordingItem(&item)) &&
            music->getMaxDuration() > 0)
            s = std::min(s, from + music->getMaxDuration());
        // Must be taken before setTo, as it needs the old end. It is negative when the item
        // shrinks, which pulls the later slides back.
        const double delta = s - item.getTo();
        item.setTo(s);
        // Only slides and credits that take up room move what follows. Subtitles, music and
        // transparent credits lie beside or over the slides and change just their own end.
        if ((row == m_slidesRow.get() || row == m_creditsSubtitleRow.get()) &&
            !isTransparentCreditsSubtitle(&item))
            rippleSlidesAfter(item, delta);
    } else {
        const double to = item.getTo();
        // The end stays fixed and nothing else is pushed. With an end at 10, a listener minimum of
        // 3 keeps the start at 7 or earlier, and a maximum of 5 keeps it at 5 or later.
        s = std::max(std::min(s, to - kMinimumDuration), 0.0);
        if (minimum > 0)
            s = std::min(s, to - minimum);
        if (maximum > 0)
            s = std::max(s, to - maximum);
        // Covers every music item with a known length, whereas the end edge holds back only
        // effects and recordings.
        if (music && music->getMaxDuration() > 0)
            s = std::max(s, to - music->getMaxDuration());
        item.setFrom(s);
    }
    // Subtitles follow their slides while the mouse moves.
    if (!toTrackListBoxSubtitleItem(&item))
        restoreSubtitlePositions(m_savedSubtitlePositions, false);
    Refresh();
}

void CTrackListBox::rippleSlidesAfter(CDynamicRowListBoxRowItem& resized, double delta) {
    // The picture is dropped even when delta is 0, so the resized item is drawn afresh either way.
    dropCachedPicture(resized);
    if (delta != 0) {
        const double start = resized.getFrom();
        for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
            CDynamicRowListBoxRowItem* item = m_slidesRow->peekItem(i);
            // Resizing an end edge leaves the start alone, so the start still tells which slides
            // come later. If an item from 5 to 8 now ends at 10, delta is 2 and a slide from 9 to
            // 12 moves to 11 to 14. Slides with the same start stay put.
            if (item != &resized && item->getFrom() > start) {
                item->setFrom(item->getFrom() + delta);
                item->setTo(item->getTo() + delta);
            }
        }
    }
    // Has to follow the shift above, as the end of the row may have moved with it.
    m_timeScaleRow->setLength(m_slidesRow->getEndTime());
    if (!isWrapMode())
        return;
    const std::vector<LineRange> lines = getLines();
    for (size_t line = 0; line < lines.size(); ++line) {
        // Lines that end before the resized item are unaffected, so laying out again begins at the
        // first one that reaches its start. If none does, all lines are laid out again below.
        if (lines[line].second >= resized.getFrom()) {
            relayLines(static_cast<int>(line));
            return;
        }
    }
    relayLines();
}

void CTrackListBox::endResize(bool cancelled) {
    // The item and its row are read before the base class ends the resize, because they are still
    // needed afterwards.
    const peru::P<CDynamicRowListBoxRowItem> resized = m_resizingItem.item;
    const bool wasSubtitle = resized && toTrackListBoxSubtitleItem(resized.get());
    const bool inSubtitleRow = resized && m_resizingItem.row == m_subtitleRowIndex;
    CDynamicRowListBox::endResize(cancelled);
    if (!resized) {
        m_savedSubtitlePositions.clear();
        m_timesBeforeResize.clear();
        return;
    }
    if (cancelled) {
        // Everything goes back as it was: times, and with them the strips.
        for (const SItemTimes& times : m_timesBeforeResize) {
            CDynamicRowListBoxRowItem& item = *times.item;
            // Items that did not change keep their cached pictures.
            if (item.getFrom() == times.from && item.getTo() == times.to)
                continue;
            item.setFrom(times.from);
            item.setTo(times.to);
            dropCachedPicture(item);
        }
    } else {
        if (inSubtitleRow)
            m_subtitleRow->layoutLanes();
        // The total duration may have changed with the resize, so both rows are trimmed against
        // the new value before the credits are fitted and the subtitles put back.
        trimRowAt(getTotalDuration());
        trimMusicRowAt(getTotalDuration());
        fitCredits();
        // A resized subtitle keeps the times just given to it. After any other resize the
        // subtitles return to their saved positions.
        if (!wasSubtitle)
            restoreSubtitlePositions(m_savedSubtitlePositions, false);
    }
    m_savedSubtitlePositions.clear();
    m_timesBeforeResize.clear();
    updateLayout();
    Refresh();
}

// Dropping

void CTrackListBox::endDrag(bool cancelled) {
    // A cancelled drag goes straight to the base class, and no item gets a new time or place here.
    if (cancelled || !isDragging()) {
        CDynamicRowListBox::endDrag(cancelled);
        return;
    }
    // Works on a copy sorted by start, so that front() is the earliest item and items with equal
    // starts keep their order. A running drag must hold at least one item.
    std::vector<peru::P<CDynamicRowListBoxRowItem>> dragged = m_draggedItems;
    std::stable_sort(dragged.begin(), dragged.end(),
                     [](const auto& a, const auto& b) { return a->getFrom() < b->getFrom(); });
    const CDynamicRowListBoxRowItem& first = *dragged.front();
    // Computed while the drag is still on, since snapTime depends on the drag row and the grab
    // offset. The base class therefore ends the drag only after the drop is done.
    const double at = snapTime(timeAt(m_mouse.x, m_mouse.y), first.getFrom(), first.getTo(), false);
    const IDynamicRowListBoxRow* row =
        m_dragRow >= 0 && m_dragRow < getRowCount() ? getRow(m_dragRow) : nullptr;
    if (row == m_slidesRow.get())
        dropSlides(std::move(dragged), at);
    else if (row == m_subtitleRow.get() || row == m_musicRow.get())
        dropOnLaneRow(dragged, at);
    CDynamicRowListBox::endDrag(false);
    updateLayout();
}

// Rebuilds the slides row in its new order and then gives the slides new times from 0 on. The old
// times serve only to find the place of the drop.
void CTrackListBox::dropSlides(std::vector<peru::P<CDynamicRowListBoxRowItem>> dragged, double at) {
    m_slidesRow->sortByStart();
    std::vector<peru::P<CDynamicRowListBoxRowItem>> order;
    int insertAt = -1;
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        const peru::P<CDynamicRowListBoxRowItem> item = m_slidesRow->getItem(i);
        if (!containsItem(dragged, item.get()))
            order.push_back(item);
        // insertAt counts the slides staying behind, up to the last one that starts before the
        // drop. With A at 0, B at 4 and C at 8, dropping A at 8 passes A and B but not C, so
        // insertAt is 1 and the order becomes B, A, C. Items of practically no length do not
        // decide the place.
        if (std::abs(item->getDuration()) > 0.001 && item->getFrom() < at)
            insertAt = static_cast<int>(order.size());
    }
    // Only the row's own items move; a dragged item it does not hold stays out.
    dragged.erase(
        std::remove_if(dragged.begin(), dragged.end(),
                       [this](const auto& item) { return item->getRow() != m_slidesRow.get(); }),
        dragged.end());
    // No slide starts before 0, so a drop there would leave insertAt at -1 and end up last. It is
    // therefore handled separately.
    if (std::abs(at) < 0.001)
        insertAt = 0;
    else if (insertAt < 0)
        insertAt = static_cast<int>(order.size());
    order.insert(order.begin() + insertAt, dragged.begin(), dragged.end());

    // The references in `order` keep the items alive while the row is empty.
    m_slidesRow->clearList();
    double start = 0;
    for (const auto& item : order) {
        m_slidesRow->addItem(item.get());
        // Credits go back into the row with their old times and take no room in the sequence.
        // Slides of 3 and 5 seconds come to lie at 0 to 3 and 4 to 9, and the next starts at 10.
        if (toTrackListBoxCreditsItem(item.get()))
            continue;
        moveItemTo(*item, start);
        start = item->getTo() + 1;
    }
    // Needed because the credits kept their times and may now be out of order among the moved
    // slides.
    m_slidesRow->sortByStart();
    m_timeScaleRow->setLength(m_slidesRow->getEndTime());
}

void CTrackListBox::dropOnLaneRow(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& dragged,
                                  double at) {
    const bool subtitleRow = m_dragRow == m_subtitleRowIndex;
    const CDynamicRowListBoxRowItem* latest = dragged.front().get();
    for (const auto& item : dragged) {
        if (item->getTo() > latest->getTo())
            latest = item.get();
    }
    const double end = getTotalDuration();
    // A drop too near the end is moved back so that the item still fits. With a total of 60 and a
    // length of 5, a drop at 58 becomes 55.
    if (at + latest->getDuration() > end)
        at = end - latest->getDuration();
    const double delta = at - latest->getFrom();
    for (const auto& item : dragged) {
        // Credits stay with their slides.
        if ((subtitleRow && toTrackListBoxSubtitleCreditsItem(item.get())) ||
            (!subtitleRow && toTrackListBoxCreditsItem(item.get())))
            continue;
        // The items share one delta and so keep their distances, except that a start which would
        // fall below 0 is held there.
        moveItemTo(*item, std::max(item->getFrom() + delta, 0.0));
        dropCachedPicture(*item);
    }
    CTrackListBoxLaneRow& row =
        subtitleRow ? static_cast<CTrackListBoxLaneRow&>(*m_subtitleRow) : *m_musicRow;
    // The moves may have changed the order of the starts, so the row is sorted before its lanes
    // are laid out.
    row.sortByStart();
    row.layoutLanes();
}

}  // namespace med
