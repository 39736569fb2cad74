// med/timeline/subtitle_position.cpp: taking and applying one subtitle's anchor.
#include "med/timeline/subtitle_position.h"

#include <algorithm>

namespace med {

// Turns the subtitle's times into fractions of its two items. A start at 3 found 2 s before an
// item at 5-10 gives (3 - 5 + 2) / 5 = 0; an end at 12 found 2 s after that item gives (12 - 5 -
// 2) / 5 = 1. The ratios read members already initialised, so the subtitle and each item must stay
// declared before the ratio that uses them.
CSubtitlePosition::CSubtitlePosition(double limit, peru::P<CTrackListBoxSubtitleItem> subtitle,
                                     peru::P<CDynamicRowListBoxRowItem> startItem,
                                     peru::P<CDynamicRowListBoxRowItem> endItem, double startOffset,
                                     double endOffset)
    : m_subtitle(std::move(subtitle)), m_startItem(std::move(startItem)),
      m_startRatio((m_subtitle->getFrom() - m_startItem->getFrom() + startOffset) /
                   m_startItem->getDuration()),
      m_endItem(std::move(endItem)),
      m_endRatio((m_subtitle->getTo() - m_endItem->getFrom() - endOffset) /
                 m_endItem->getDuration()),
      m_duration(m_subtitle->getDuration()), m_startOffset(startOffset), m_endOffset(endOffset),
      m_limit(limit) {}

CSubtitlePosition::~CSubtitlePosition() = default;

// Must hold before an anchor is made, as the constructor divides by both durations.
bool CSubtitlePosition::canAnchor(const CDynamicRowListBoxRowItem& startItem,
                                  const CDynamicRowListBoxRowItem& endItem) {
    return startItem.getDuration() > 0 && endItem.getDuration() > 0;
}

// Reads the items' present times, so it belongs after the slides have been laid out again. A start
// ratio of 0.5 on an item moved from 0-4 to 2-8 puts the start at 2 + 3 = 5.
void CSubtitlePosition::apply(bool keepDuration) {
    CTrackListBoxSubtitleItem& subtitle = *m_subtitle;
    const double endPart = m_endItem->getDuration() * m_endRatio;
    if (subtitle.getSpecialUse() == kPictureInformationSubtitle) {
        // Picture information covers its picture exactly.
        subtitle.setFrom(m_startItem->getFrom());
        subtitle.setTo(keepDuration ? std::min(subtitle.getFrom() + m_duration, m_limit)
                                    : m_startItem->getFrom() + endPart);
        return;
    }
    const double startPart = m_startItem->getDuration() * m_startRatio;
    // An offset before the first slide could lead below zero, so the start stops at 0.
    subtitle.setFrom(std::max(0.0, m_startItem->getFrom() + startPart - m_startOffset));
    subtitle.setTo(keepDuration ? std::min(subtitle.getFrom() + m_duration, m_limit)
                                : m_endItem->getFrom() + endPart + m_endOffset);
    // The old length is put back without regard to the limit, so the end may lie past it.
    if (subtitle.getTo() - subtitle.getFrom() < 1.0)
        subtitle.setTo(subtitle.getFrom() + m_duration);
}

}  // namespace med
