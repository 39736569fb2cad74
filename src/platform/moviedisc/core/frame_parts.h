// quorvane/frame_parts.h: the parts of a frame a drawing reads, line by line: the pictures
// under a transition are painted only where the transition takes them from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

/// Column ranges [from, to) of each line of a width x height frame, at most two a line:
/// ranges added apart stay apart while there are two, others are joined into the nearest
/// (a part may grow, never shrink). A plain value, confined to its user; throws nothing
/// but std::bad_alloc.
class FrameParts {
public:
    struct Span {
        int from = 0, to = 0;
    };

    /// A frame of width x height with no part, or (whole) every pixel.
    void reset(int width, int height, bool whole);
    /// Adds columns [from, to) of line y, clamped to the frame.
    void add(int y, int from, int to);
    /// Adds the box [x0, x1) x [y0, y1), clamped to the frame.
    void addBox(int x0, int y0, int x1, int y1);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The spans of line y (0 <= y < height), left to right and apart: count of them.
    int count(int y) const { return m_counts[size_t(y)]; }
    const Span* spans(int y) const { return &m_spans[size_t(y) * 2]; }

private:
    int m_width = 0, m_height = 0;
    std::vector<Span> m_spans;      // two per line
    std::vector<uint8_t> m_counts;  // spans used per line
};

}  // namespace quorvane
