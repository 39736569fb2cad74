// quorvane/compositing.h: the operations between layers: filling, stacking, fading, and
// the transitions that blend an outgoing into an incoming layer.
#pragma once

#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/plugins.h"

namespace quorvane {

struct Parameters;

/// Fills the viewport with an opaque colour (r, g, b 0..255); outside stays transparent.
void fillColor(Layer& layer, const Viewport& view, const float rgb[3]);
/// Fills the viewport with the built-in gradient of blank items: the colour at the top,
/// darkening linearly to a quarter of it at the bottom.
void fillGradient(Layer& layer, const Viewport& view, const float rgb[3]);
/// Clears the layer to transparent.
void clear(Layer& layer);
/// dst = top over dst.
void over(Layer& dst, const Layer& top);
/// Multiplies every channel (alpha too) by factor.
void scale(Layer& layer, float factor);
/// Makes the layer opaque over black.
void flattenOnBlack(Layer& layer);

/// Blends from outgoing to incoming by progress p (0..1) into out (may alias neither).
void blendTransition(PluginKind kind, const Parameters& parameters, double p, const Layer& outgoing,
                     const Layer& incoming, Layer& out);

}  // namespace quorvane
