// quorvane/compositing.h: the operations between layers: filling, stacking and fading.
// Transitions between two layers are drawn by transitions.h.
#pragma once

#include <cstdint>

#include "platform/moviedisc/core/layer.h"

namespace quorvane {

/// Fills the viewport with an opaque colour (r, g, b 0..255); outside stays transparent.
void fillColor(Layer& layer, const Viewport& view, const float rgb[3]);
/// Fills the viewport with the built-in gradient of blank items: the colour at the top,
/// darkening linearly to a quarter of it at the bottom.
void fillGradient(Layer& layer, const Viewport& view, const float rgb[3]);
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
