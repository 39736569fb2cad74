// med/timeline/track_list_box_lane_row.cpp: the lane layout and the two lane rows.
#include "med/timeline/track_list_box_lane_row.h"

#include <algorithm>

#include "med/row_list_box/dynamic_row_list_box.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/timeline_items/lane_bar.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "peru/object_error.h"

namespace med {

namespace {

/// The lane of items the layout has not placed yet.
constexpr int kUnplacedLane = 4;

// Both ends belong to an item, so 0 to 5 and 5 to 8 overlap. The first two tests look for an end
// of `i` within `b`; the other two are needed when `b` lies wholly inside `i`, as 2 to 3 does in 0
// to 10.
bool overlaps(const CDynamicRowListBoxRowItem& b, const CDynamicRowListBoxRowItem& i) {
    auto inside = [](double t, double from, double to) { return from <= t && t <= to; };
    return inside(i.getFrom(), b.getFrom(), b.getTo()) || inside(i.getTo(), b.getFrom(), b.getTo()) ||
           inside(b.getFrom(), i.getFrom(), i.getTo()) || inside(b.getTo(), i.getFrom(), i.getTo());
}

// Raises the cast error instead of giving back null, so the callers can use the result without a
// test.
template <class T>
peru::P<T> itemAs(const CDynamicRowListBoxRowImpl& row, int index) {
    peru::P<CDynamicRowListBoxRowItem> item = row.getItem(index);
    auto* cast = dynamic_cast<T*>(item.get());
    if (!cast)
        throw peru::CCastError(item.get(), typeid(T));
    return cast;
}

}  // namespace

CTrackListBoxLaneRow::CTrackListBoxLaneRow() { setHeight(0); }

CTrackListBoxLaneRow::~CTrackListBoxLaneRow() = default;

// The base class changes the list first, so that the layout already counts the new item. The other
// changes of the list below keep the same order.
void CTrackListBoxLaneRow::addItem(CDynamicRowListBoxRowItem* item) {
    CDynamicRowListBoxRowImpl::addItem(item);
    layoutLanes();
}

void CTrackListBoxLaneRow::removeItem(CDynamicRowListBoxRowItem* item) {
    CDynamicRowListBoxRowImpl::removeItem(item);
    layoutLanes();
}

void CTrackListBoxLaneRow::removeItemAt(int index) {
    CDynamicRowListBoxRowImpl::removeItemAt(index);
    layoutLanes();
}

void CTrackListBoxLaneRow::clearList() {
    CDynamicRowListBoxRowImpl::clearList();
    layoutLanes();
}

void CTrackListBoxLaneRow::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    // The caller's context is constant, so a copy carries the changed range. A range of 0 to 0
    // makes the base class paint without a time limit.
    SDynamicRowListBoxContext everything = context;
    everything.visibleFrom = 0;
    everything.visibleTo = 0;
    CDynamicRowListBoxRowImpl::paint(dc, everything);
}

// Places the items in row order, each in the first lane free of overlaps. Items of 0 to 5, 3 to 8
// and 6 to 9 get lanes 0, 1 and 0, which makes two lanes and a height of 32 pixels.
void CTrackListBoxLaneRow::layoutLanes() {
    const int count = getItemCount();
    std::vector<peru::P<CDynamicRowListBoxRowItem>> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(getItem(i));
        // The old lanes are wiped before any item is placed. Otherwise an item still waiting for
        // its turn could block a low lane with its place from the last layout.
        setLaneOf(*items.back(), kUnplacedLane);
    }
    int maximum = 0;
    for (const auto& b : items) {
        // These items keep the unplaced lane and do not add to the height of the row.
        if (isOutsideLanes(*b))
            continue;
        int lane = 0;
        for (;;) {
            maximum = std::max(maximum, lane);
            const bool taken = std::any_of(items.begin(), items.end(), [&](const auto& i) {
                return i != b && laneOf(*i) == lane && overlaps(*b, *i);
            });
            if (!taken)
                break;
            ++lane;
        }
        setLaneOf(*b, lane);
    }
    // `maximum` is the highest lane number, hence the 1 added. It starts at 0, so a row without
    // items is still one lane high after a layout.
    setHeight((maximum + 1) * kLaneHeight);
    // A row that is not in a box has no owner, and then there is nothing to repaint.
    if (CDynamicRowListBox* owner = getOwner())
        owner->Refresh(true);
}

peru::P<CTrackListBoxMusicItem> CTrackListBoxMusicEffectRow::getMusicItem(int index) const {
    return itemAs<CTrackListBoxMusicItem>(*this, index);
}

void CTrackListBoxMusicEffectRow::dropItemStrips() {
    // getMusicItem raises the cast error for an item of another kind, whereas laneOf and setLaneOf
    // put up with one.
    for (int i = 0; i < getItemCount(); ++i)
        getMusicItem(i)->markForRedraw();
}

// An item of another kind reports the unplaced lane, and setLaneOf ignores it, so the layout gets
// by without an error.
int CTrackListBoxMusicEffectRow::laneOf(CDynamicRowListBoxRowItem& item) const {
    auto* music = toTrackListBoxMusicItem(&item);
    return music ? music->getLane() : kUnplacedLane;
}

void CTrackListBoxMusicEffectRow::setLaneOf(CDynamicRowListBoxRowItem& item, int lane) const {
    if (auto* music = toTrackListBoxMusicItem(&item))
        music->setLane(lane);
}

peru::P<CTrackListBoxSubtitleItem> CTrackListBoxSubtitleRow::getSubtitleItem(int index) const {
    return itemAs<CTrackListBoxSubtitleItem>(*this, index);
}

void CTrackListBoxSubtitleRow::dropItemStrips() {
    for (int i = 0; i < getItemCount(); ++i)
        getSubtitleItem(i)->markForRedraw();
}

int CTrackListBoxSubtitleRow::laneOf(CDynamicRowListBoxRowItem& item) const {
    auto* subtitle = toTrackListBoxSubtitleItem(&item);
    return subtitle ? subtitle->getLane() : kUnplacedLane;
}

void CTrackListBoxSubtitleRow::setLaneOf(CDynamicRowListBoxRowItem& item, int lane) const {
    if (auto* subtitle = toTrackListBoxSubtitleItem(&item))
        subtitle->setLane(lane);
}

// Picture-information subtitles are told by their special use, which addPictureInformation sets
// after the subtitle is in the row.
bool CTrackListBoxSubtitleRow::isOutsideLanes(CDynamicRowListBoxRowItem& item) const {
    auto* subtitle = toTrackListBoxSubtitleItem(&item);
    return subtitle && subtitle->getSpecialUse() == kPictureInformationSubtitle;
}

}  // namespace med
