// quorvane/compositing.h: the operations between layers: filling, stacking and fading.
// Transitions between two layers are drawn by transitions.h.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/moviedisc/core/layer.h"

namespace quorvane {

/// Fills the viewport with an opaque colour (r, g, b 0..255); outside stays transparent.
void fillColor(Layer& layer, const Viewport& view, const float rgb[3]);
/// Fills the viewport with the built-in gradient of blank items: the colour at the top,
/// darkening linearly to a quarter of it at the bottom.
void fillGradient(Layer& layer, const Viewport& view, const float rgb[3]);
/// count copies of the B,G,R,X pixel from d on, eight at a time: blank frames, and the bars
/// beside a portrait picture or around a small one, are long runs of one colour.
inline void fillBgrxPixels(uint8_t* d, int count, const uint8_t pixel[4]) {
    uint8_t eight[32];
    for (int i = 0; i < 8; ++i)
        std::memcpy(eight + i * 4, pixel, 4);
    for (; count >= 8; count -= 8, d += 32)
        std::memcpy(d, eight, 32);
    for (; count > 0; --count, d += 4)
        std::memcpy(d, pixel, 4);
}
/// fillColor or (gradient) fillGradient within view of a frame of B,G,R,X bytes; the pixels
/// outside it stay as they are.
void fillColorBgrx(uint8_t* bgrx, int width, int height, const Viewport& view, const float rgb[3],
                   bool gradient);
/// Clears the layer to transparent.
void clear(Layer& layer);
/// dst = top over dst.
void over(Layer& dst, const Layer& top);
/// Multiplies every channel (alpha too) by factor.
void scale(Layer& layer, float factor);
/// Makes the layer opaque over black.
void flattenOnBlack(Layer& layer);

}  // namespace quorvane
