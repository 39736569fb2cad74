// med/timeline/track_list_box_lane_row.h: the music row and the subtitle row, which
// stack overlapping items in lanes 16 pixels high and paint all their items.
#pragma once

#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CTrackListBoxMusicItem;
class CTrackListBoxSubtitleItem;

/// A row that lays its items out in lanes after every change: each item
/// takes the lowest lane where it overlaps no other (touching ends count),
/// and the row is as high as its lanes (0 until the first layout). Made with
/// `new`, held by `P<>`; main thread only.
class MED_EXPORT CTrackListBoxLaneRow : public CDynamicRowListBoxRowImpl {
public:
    CTrackListBoxLaneRow();
    ~CTrackListBoxLaneRow() override;

    void addItem(CDynamicRowListBoxRowItem* item) override;
    void removeItem(CDynamicRowListBoxRowItem* item) override;
    void removeItemAt(int index) override;
    void clearList() override;
    /// Every item, whatever the visible time range.
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void markAllDirty() override {}

    void layoutLanes();

protected:
    /// The lane of an item of this row.
    virtual int laneOf(CDynamicRowListBoxRowItem& item) const = 0;
    virtual void setLaneOf(CDynamicRowListBoxRowItem& item, int lane) const = 0;
    /// Items the layout leaves alone (at lane 4).
    virtual bool isOutsideLanes(CDynamicRowListBoxRowItem&) const { return false; }
};

/// The music row: music effects and recordings.
class MED_EXPORT CTrackListBoxMusicEffectRow : public CTrackListBoxLaneRow {
public:
    /// Raises the cast error when the item at `index` is of another kind.
    peru::P<CTrackListBoxMusicItem> getMusicItem(int index) const;
    /// Drops every bar's strip.
    void dropItemStrips();

protected:
    int laneOf(CDynamicRowListBoxRowItem& item) const override;
    void setLaneOf(CDynamicRowListBoxRowItem& item, int lane) const override;
};

/// The subtitle row; hidden picture-information subtitles take no lane.
class MED_EXPORT CTrackListBoxSubtitleRow : public CTrackListBoxLaneRow {
public:
    peru::P<CTrackListBoxSubtitleItem> getSubtitleItem(int index) const;
    void dropItemStrips();

protected:
    int laneOf(CDynamicRowListBoxRowItem& item) const override;
    void setLaneOf(CDynamicRowListBoxRowItem& item, int lane) const override;
    bool isOutsideLanes(CDynamicRowListBoxRowItem& item) const override;
};

}  // namespace med
