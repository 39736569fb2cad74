// quorvane/strip_map.h: frames drawn strip by strip. A picture turned or curled about a
// straight axis keeps, in every output strip across that axis (a column for a vertical
// axis, a line for a horizontal one), one scale across the strip: the transitions that do
// so (cube, flip, page curl) describe each output strip as a few weighted taps on strips of
// their pictures, and drawStrips turns that map into pixels with bilinear samples and
// edges softened by their distance in output pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/moviedisc/core/layer.h"

namespace quorvane {

/// One source strip of an output strip.
struct StripTap {
    /// The picture: 0 the outgoing one, 1 the incoming one.
    int picture = 0;
    /// Source position along the turn, in pixels (pixel centres at .5).
    float along = 0;
    /// Output pixels per source pixel across the strip, about the frame's middle (> 0).
    float scale = 1;
    /// Share of the output strip the tap stands for, shading included.
    float weight = 0;
    /// Share of white mixed into the picture (0 none).
    float lift = 0;
};

/// The taps of every output strip. Built once per frame; confined to its builder.
class StripMap {
public:
    /// Starts a map of `strips` strips, columns (vertical axis) or lines.
    void reset(int strips, bool columns);
    /// Adds a tap to the strip being built (strips are built in order from 0).
    void add(const StripTap& tap) { m_taps.push_back(tap); }
    /// Ends the current strip.
    void endStrip() { m_first.push_back(uint32_t(m_taps.size())); }

    bool columns() const { return m_columns; }
    int strips() const { return int(m_first.size()) - 1; }
    const StripTap* begin(int strip) const { return m_taps.data() + m_first[size_t(strip)]; }
    const StripTap* end(int strip) const { return m_taps.data() + m_first[size_t(strip) + 1]; }

private:
    bool m_columns = true;
    std::vector<uint32_t> m_first{0};
    std::vector<StripTap> m_taps;
};

/// Draws out (premultiplied; transparent where no tap reaches) from the map, whose strips
/// must number out's columns or lines. The pictures have out's size.
void drawStrips(const StripMap& map, const Layer& outgoing, const Layer& incoming, Layer& out);
/// The same from and into opaque B,G,R,X frames of width x height (black where no tap
/// reaches).
void drawStripsBgrx(const StripMap& map, const uint8_t* outgoing, const uint8_t* incoming,
                    uint8_t* out, int width, int height);

}  // namespace quorvane
