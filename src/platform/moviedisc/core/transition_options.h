// quorvane/transition_options.h: the options of a transition as the editor writes them
// ("OffsetX", "factor_clockwise", "countofitems", ...), read once per frame into plain
// values. Values out of range fall back as the editor's table does for choices it does not
// know: a missing or unreadable number takes the row "any other", factors count by sign,
// points are kept inside the frame.
#pragma once

namespace quorvane {

struct Parameters;

struct TransitionOptions {
    /// Wipe and iris: the point they start from, in frame widths and heights (0, 0 top left).
    double offsetX = 0.5, offsetY = 0.5;
    /// Push: where the outgoing picture moves, each -1, 0 or 1 (y downwards); never both 0.
    int moveX = 1, moveY = -1;
    /// Clock, cube and flip: the sense of the turn.
    bool clockwise = true;
    /// Cube and flip: turning sideways (about the vertical axis) rather than up or down.
    bool horizontal = false;
    /// Bars and page curl: left to right within each bar; the page taken at its right edge.
    bool forward = true;
    /// Bars: how many (1..kMaxBars).
    int count = 8;
};

/// Most bars a transition draws; a frame narrower than two pixels a bar draws fewer.
constexpr int kMaxBars = 512;

TransitionOptions readTransitionOptions(const Parameters& parameters);

}  // namespace quorvane
