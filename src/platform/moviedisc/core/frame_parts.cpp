// quorvane/frame_parts.cpp: at most two spans a line, joined where they touch.
#include "platform/moviedisc/core/frame_parts.h"

#include <algorithm>

namespace quorvane {

// Keeps up to two column ranges for each line of a frame, left to right with a gap between them.
// reset sizes the tables and empties them, and until it has run add ignores every line; addBox
// feeds add line by line. Joining two ranges also takes in the gap between them, so columns nobody
// added may be covered, but none is lost.
void FrameParts::reset(int width, int height, bool whole) {
    m_width = std::max(0, width), m_height = std::max(0, height);
    m_spans.assign(size_t(m_height) * 2, Span{});
    m_counts.assign(size_t(m_height), 0);
    if (whole && m_width > 0)
        for (int y = 0; y < m_height; ++y)
            add(y, 0, m_width);
}

void FrameParts::add(int y, int from, int to) {
    if (y < 0 || y >= m_height)
        return;
    from = std::max(from, 0), to = std::min(to, m_width);
    if (from >= to)
        return;
    Span* s = &m_spans[size_t(y) * 2];
    uint8_t& n = m_counts[size_t(y)];
    Span added{from, to};
    if (n == 0) {
        s[0] = added, n = 1;
        return;
    }
    // The ends are exclusive, so equal ends touch: [0, 10) and [10, 20) become [0, 20).
    auto touches = [](const Span& a, const Span& b) { return a.from <= b.to && b.from <= a.to; };
    auto join = [](Span& a, const Span& b) {
        a.from = std::min(a.from, b.from), a.to = std::max(a.to, b.to);
    };
    if (n == 1) {
        if (touches(s[0], added))
            join(s[0], added);
        else if (added.from > s[0].to)
            s[1] = added, n = 2;
        else
            s[1] = s[0], s[0] = added, n = 2;
        return;
    }
    // Two already: into the one it touches, else the one nearer; then the two may touch.
    const bool first =
        touches(s[0], added) ||
        (!touches(s[1], added) && std::max(s[0].from - added.to, added.from - s[0].to) <
                                      std::max(s[1].from - added.to, added.from - s[1].to));
    // With [0, 10) and [50, 60) held, [20, 25) lies 10 from the first and 25 from the second, so
    // the first grows to [0, 25).
    join(s[first ? 0 : 1], added);
    if (touches(s[0], s[1]))
        join(s[0], s[1]), n = 1;
}

void FrameParts::addBox(int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y)
        add(y, x0, x1);
}

}  // namespace quorvane
