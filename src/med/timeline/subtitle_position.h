// med/timeline/subtitle_position.h: the anchor that keeps one subtitle on the slides
// under its start and its end while the slides are moved or resized. The
// track list box takes and applies the anchors (track_list_box_subtitles.cpp).
#pragma once

#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// The subtitle's place as fractions of its start and end items, taken when
/// made. Holds the subtitle and both items strongly; made with `newObject`
/// for the time of one operation on the slides. Main thread only; raises
/// nothing. Both items must be longer than 0 (`canAnchor`).
class MED_EXPORT CSubtitlePosition : public peru::CObject {
public:
    /// `limit`: the show's length when the anchor is taken. The offsets are
    /// how far the subtitle starts before `startItem` or ends after
    /// `endItem` when these were found by searching near it.
    CSubtitlePosition(double limit, peru::P<CTrackListBoxSubtitleItem> subtitle,
                      peru::P<CDynamicRowListBoxRowItem> startItem,
                      peru::P<CDynamicRowListBoxRowItem> endItem, double startOffset = 0,
                      double endOffset = 0);
    ~CSubtitlePosition() override;

    /// Whether anchors on these items have ratios (both last longer than 0).
    static bool canAnchor(const CDynamicRowListBoxRowItem& startItem,
                          const CDynamicRowListBoxRowItem& endItem);

    /// Moves the subtitle to the same fractions of its items' new times;
    /// with `keepDuration` it keeps its length instead (up to the limit).
    /// A result shorter than a second gets the old length back.
    void apply(bool keepDuration);

    CTrackListBoxSubtitleItem& getSubtitle() const { return *m_subtitle; }
    CDynamicRowListBoxRowItem& getStartItem() const { return *m_startItem; }
    CDynamicRowListBoxRowItem& getEndItem() const { return *m_endItem; }
    double getStartRatio() const { return m_startRatio; }
    double getEndRatio() const { return m_endRatio; }
    double getDuration() const { return m_duration; }
    double getStartOffset() const { return m_startOffset; }
    double getEndOffset() const { return m_endOffset; }
    double getLimit() const { return m_limit; }

private:
    peru::P<CTrackListBoxSubtitleItem> m_subtitle;
    peru::P<CDynamicRowListBoxRowItem> m_startItem;
    double m_startRatio;
    peru::P<CDynamicRowListBoxRowItem> m_endItem;
    double m_endRatio;
    double m_duration;
    double m_startOffset;
    double m_endOffset;
    double m_limit;
};

}  // namespace med
