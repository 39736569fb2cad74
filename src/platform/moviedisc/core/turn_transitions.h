// quorvane/turn_transitions.h: the cube and the flip, pictures on faces turning in
// perspective about the frame's vertical axis (sideways) or its horizontal one. Clockwise,
// the side on the right (or, about the horizontal axis, at the bottom) comes forward: the
// cube brings the incoming picture from there, the flip turns the outgoing one over to
// show the incoming one on its back. Outside the faces the frame stays transparent.
#pragma once

namespace quorvane {

class StripMap;
struct TransitionOptions;

enum class TurnShape { Cube, Flip };

/// Maps the frame of width x height at progress p (0..1) into map.
void mapTurn(TurnShape shape, const TransitionOptions& options, double p, int width, int height,
             StripMap& map);

}  // namespace quorvane
