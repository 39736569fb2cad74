// quorvane/mask_transitions.h: transitions that show the incoming picture through a mask
// over the still pictures (cut, crossfade, wipe, iris, clock, bars), and the push, which
// moves both. Edges use their distance in output pixels as coverage, so they stay smooth
// and move by fractions of a pixel.
#pragma once

#include <cstdint>

#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/slices.h"

namespace quorvane {

class FrameParts;
struct TransitionOptions;

enum class MaskShape {
    Cut,        // the incoming picture from the midpoint on
    Crossfade,  // both pictures mixed by progress
    Wipe,       // a straight edge from a corner, a diamond from the middle
    Iris,       // a circle round a point
    Clock,      // a hand sweeping round the middle from twelve o'clock
    Bars,       // vertical bars, each wiped across
};

/// out = the pictures blended at progress p (0..1); out may alias neither.
void drawMask(MaskShape shape, const TransitionOptions& options, double p, const Layer& outgoing,
              const Layer& incoming, Layer& out);

/// The outgoing picture pushed out of the frame by the incoming one, in options' direction.
void drawPush(const TransitionOptions& options, double p, const Layer& outgoing,
              const Layer& incoming, Layer& out);

/// The same from and into opaque B,G,R,X frames of width x height; out may alias neither.
/// painted, when given, is told of the lines as they are done, drawn beside out, which is
/// left as it was.
void drawMaskBgrx(MaskShape shape, const TransitionOptions& options, double p,
                  const uint8_t* outgoing, const uint8_t* incoming, uint8_t* out, int width,
                  int height, const LinesPainted* painted = nullptr);
void drawPushBgrx(const TransitionOptions& options, double p, const uint8_t* outgoing,
                  const uint8_t* incoming, uint8_t* out, int width, int height,
                  const LinesPainted* painted = nullptr);

/// The parts of the outgoing and the incoming frame that drawMaskBgrx (pushParts:
/// drawPushBgrx) reads at progress p from frames of width x height; the others' bytes do
/// not matter.
void maskParts(MaskShape shape, const TransitionOptions& options, double p, int width, int height,
               FrameParts& outgoing, FrameParts& incoming);
void pushParts(const TransitionOptions& options, double p, int width, int height,
               FrameParts& outgoing, FrameParts& incoming);

/// drawMaskBgrx works out every pixel's weight on its own, as the reference its plain spans
/// are checked against; for tests only.
void setReferenceMasksForTesting(bool on);

}  // namespace quorvane
