// quorvane/byte_blend.h: the integer pixel loops of frames drawn straight into B,G,R,X
// bytes: two opaque pictures mixed by a weight per pixel, and a picture moved by a fraction
// of a pixel. Weights in 256ths and 128ths keep every result within a level of the float
// blend of the layers. The shapes that pick the weights live with the transitions.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvane {

/// The weight of a whole pixel of the second picture in blendBgrx.
constexpr int kBlendOne = 256;

/// out = a * (kBlendOne - w) + b * w over count pixels of B,G,R,X bytes, w per pixel
/// (0..kBlendOne), rounded; out may alias a or b.
void blendBgrx(const uint8_t* a, const uint8_t* b, const uint16_t* weights, int count,
               uint8_t* out);
/// The same with one weight for every pixel.
void blendBgrx(const uint8_t* a, const uint8_t* b, int weight, int count, uint8_t* out);

/// What output line y of a picture moved by (dx, dy) in a frame of width x height takes:
/// its source lines iy and iy + 1 (those that exist), output columns [from, to) from the
/// blended columns ix + x and ix + x + 1, and of those the picture's columns
/// [sourceFrom, sourceTo).
struct MovedSource {
    int iy, ix, from, to, sourceFrom, sourceTo;
};
/// False when the line takes nothing of the picture.
bool movedSourceOf(int width, int height, double dx, double dy, int y, MovedSource& source);

/// Sums of moved pictures for one output line of a frame of width x height: clear() it,
/// add() each picture moved by (dx, dy) pixels (bilinear, zero beyond the picture), then
/// write() the line. Confined to one slice of lines.
class MovedLine {
public:
    explicit MovedLine(int width);
    void clear();
    void add(const uint8_t* picture, int height, double dx, double dy, int y);
    void write(uint8_t* out) const;

private:
    int m_width;
    std::vector<int32_t> m_sums;     // four channels per pixel, scaled by 128 * 128
    std::vector<int16_t> m_blended;  // a source line pair blended, a zero pixel either side
};

}  // namespace quorvane
