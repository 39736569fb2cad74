// med/core/durations.h: the arithmetic of slide and transition durations and of
// the ranges cut out of video clips, and the editor's tolerance for times.
#pragma once

#include <utility>
#include <vector>

#include "med_export.h"

namespace med {

/// Ranges removed from a clip, (start, end) in seconds, sorted by start and
/// not overlapping.
using CutRanges = std::vector<std::pair<double, double>>;

/// True when the two differ by less than 0.0001.
MED_EXPORT bool isNearlyEqual(double first, double second);

/// True for project-file versions this editor reads (below 3).
MED_EXPORT bool isSupportedProjectVersion(int version);

/// Shares `total` seconds between `slides` slides and `transitions`
/// transitions, the transitions taking `transitionShare` (0 to 1) when
/// `withTransitions`; a slide time below 1 becomes 1. No slides: both 0.
MED_EXPORT void splitTotalDuration(double transitionShare, int slides, int transitions,
                                   double total, bool withTransitions, double& slideTime,
                                   double& transitionTime);

/// Takes the items of rows A, B and C from the counters and their durations
/// (`getDuration()` of each item) from `remaining`; when no time would be
/// left, all three values stay as they were.
template <class ItemList>
void subtractItemDurations(const ItemList& a, const ItemList& b, const ItemList& c, int& countA,
                           int& countB, double& remaining) {
    double time = remaining;
    for (const ItemList* list : {&a, &b, &c}) {
        for (const auto& item : *list)
            time -= item->getDuration();
    }
    if (time <= 0)
        return;
    countA -= static_cast<int>(a.size());
    countB -= static_cast<int>(b.size());
    remaining = time;
}

/// A position of the uncut clip in the cut clip: `time` minus the length of
/// every range ending at or before it, minus `offset`.
MED_EXPORT double subtractCutRanges(double time, double offset, const CutRanges& ranges);

/// A position of the cut clip (`start` + `duration`) in the uncut clip; a
/// position exactly at a range's start stays before the range.
MED_EXPORT double skipCutRanges(double start, double duration, const CutRanges& ranges);

/// Replaces `steps` with `count` values from `from` in equal steps toward
/// `to` (which is not included).
MED_EXPORT void fillEvenSteps(double from, double to, int count, std::vector<double>& steps);

}  // namespace med
