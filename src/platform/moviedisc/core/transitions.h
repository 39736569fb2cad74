// quorvane/transitions.h: the one entry of every transition: one call per frame draws the
// blend of the outgoing and the incoming layer at that frame's progress. The shapes live
// in their own files (mask_transitions, turn_transitions, page_curl_transition); this file
// only reads the options and picks the shape.
#pragma once

#include <cstdint>

#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/plugins.h"

namespace quorvane {

class FrameParts;
struct Parameters;

/// Draws transition `kind` (isTransition(kind)) at progress p (0..1, clamped) from outgoing
/// to incoming into out; all three have the same size and out aliases neither. Parameters
/// are the transition's as the editor writes them. Throws EngineError for a kind that is
/// no transition.
void drawTransition(PluginKind kind, const Parameters& parameters, double p, const Layer& outgoing,
                    const Layer& incoming, Layer& out);
/// Whether the transition between two opaque pictures is opaque everywhere: the masks and
/// a push along an edge are; a diagonal push, the turns and the curl leave parts uncovered
/// or shaded through, where what lies below shows.
bool transitionIsOpaque(PluginKind kind, const Parameters& parameters);
/// The same from and into opaque B,G,R,X frames of width x height, in integers where the
/// shape allows. The masks and the push tell painted (when given) of the lines as they are
/// done, drawn beside out: true when it was told of every line (out then left as it was),
/// false (the turns and the curl, drawn by columns) when of none.
bool drawTransitionBgrx(PluginKind kind, const Parameters& parameters, double p,
                        const uint8_t* outgoing, const uint8_t* incoming, uint8_t* out, int width,
                        int height, const LinesPainted* painted = nullptr);
/// The parts of the outgoing and the incoming frame that drawTransitionBgrx reads at
/// progress p (the others' bytes do not matter), so that only those need painting.
void transitionParts(PluginKind kind, const Parameters& parameters, double p, int width, int height,
                     FrameParts& outgoing, FrameParts& incoming);

}  // namespace quorvane
