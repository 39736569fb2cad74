// med/row_list_box/row_list_lines.h: the arithmetic of the row list box's wrapped layout,
// in plain numbers: counting and laying lines out over time, the line under
// a content height, and the lines that show a time. The window applies the
// results; they are tested without a display.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "med_export.h"

namespace med {

/// A line's (start, end) in seconds.
using LineRange = std::pair<double, double>;
/// How much of the window [start, end] one line takes: the list box's
/// `getTimeRange`.
using LineRangeFunction =
    std::function<void(double start, double end, double& lineStart, double& lineEnd)>;

/// The number of lines that cover [0, total] with windows of `lineDuration`
/// seconds. A line whose end is not beyond its start ends the count, so a
/// zero or negative width (or a range that makes no progress) still ends:
/// the rest is one line.
MED_EXPORT int countLines(double total, double lineDuration, const LineRangeFunction& range);

/// `count` lines: those from `first` to `last` (-1: from the first, to the
/// last) laid out again from the stored start of line `first` (from 0 when
/// there is none), the others kept as `stored` has them, or (0, 0). A line
/// that makes no progress runs to `total` and leaves the rest as they were.
MED_EXPORT std::vector<LineRange> layLines(const std::vector<LineRange>& stored, int count,
                                           double total, double lineDuration, int first, int last,
                                           const LineRangeFunction& range);

/// The index of the band of `lineHeight` pixels that holds `contentY`, among
/// `count` bands from 0; -1 above, below or without bands.
MED_EXPORT int lineIndexAt(double contentY, int lineHeight, int count);

/// The lines that show `time`: (line index, time from the line's start) for
/// each line whose range widened by `margin` seconds on both sides holds
/// it, at most two.
MED_EXPORT std::vector<std::pair<int, double>> linesShowingTime(const std::vector<LineRange>& lines,
                                                                double time, double margin);

}  // namespace med
