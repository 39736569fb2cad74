// med/row_list_box/row_list_lines.cpp: the wrapped layout's arithmetic.
#include "med/row_list_box/row_list_lines.h"

namespace med {

// Wraps a span of time into lines by asking a range function about successive windows, each
// starting where the previous line ended. `layLines` takes the count as given and fills that many
// ranges; the two lookups then work on heights and finished ranges. With a total of 10, windows of
// 4 and a range that takes whole windows, the starts 0, 4 and 8 give 3 lines.
int countLines(double total, double lineDuration, const LineRangeFunction& range) {
    int count = 0;
    double start = 0;
    while (start < total) {
        double lineStart = start;
        double lineEnd = start;
        range(start, start + lineDuration, lineStart, lineEnd);
        ++count;
        if (!(lineEnd > start))
            break;
        start = lineEnd;
    }
    return count;
}

std::vector<LineRange> layLines(const std::vector<LineRange>& stored, int count, double total,
                                double lineDuration, int first, int last,
                                const LineRangeFunction& range) {
    // Without a stored start for this line, the layout begins again at time 0.
    if (first >= static_cast<int>(stored.size()))
        first = -1;
    const int lastLine = last >= 0 && last < count ? last : count - 1;
    double windowStart = first < 0 ? 0 : stored[first].first;
    std::vector<LineRange> lines;
    lines.reserve(count > 0 ? count : 0);
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        const bool relaid = i >= (first < 0 ? 0 : first) && i <= lastLine && !ended;
        if (!relaid) {
            lines.push_back(i < static_cast<int>(stored.size()) ? stored[i] : LineRange(0, 0));
            continue;
        }
        double lineStart = windowStart;
        double lineEnd = windowStart;
        range(windowStart, windowStart + lineDuration, lineStart, lineEnd);
        if (!(lineEnd > windowStart)) {
            // No progress: the rest of the time becomes this one line.
            lines.emplace_back(windowStart, total > windowStart ? total : windowStart);
            ended = true;
            continue;
        }
        lines.emplace_back(lineStart, lineEnd);
        windowStart = lineEnd;
    }
    return lines;
}

int lineIndexAt(double contentY, int lineHeight, int count) {
    if (contentY < 0 || lineHeight <= 0 || count <= 0)
        return -1;
    const double index = contentY / lineHeight;
    // Comparing before the cast keeps a huge quotient from overflowing int. With 3 bands of 20
    // pixels, 45 gives 2.25 and so band 2, while 60 gives 3 and so -1.
    return index < count ? static_cast<int>(index) : -1;
}

std::vector<std::pair<int, double>> linesShowingTime(const std::vector<LineRange>& lines,
                                                     double time, double margin) {
    std::vector<std::pair<int, double>> shown;
    for (size_t i = 0; i < lines.size() && shown.size() < 2; ++i) {
        const auto& [start, end] = lines[i];
        // Neighbours can both match: lines (0, 4) and (4, 8) with margin 0.5 show time 3.8 as (0,
        // 3.8) and (1, -0.2), so the offset may be negative.
        if (start - margin <= time && time <= end + margin)
            shown.emplace_back(static_cast<int>(i), time - start);
    }
    return shown;
}

}  // namespace med
