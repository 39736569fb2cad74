// quorvane/transitions.cpp: options and shape of a transition kind.
#include "platform/moviedisc/core/transitions.h"

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/mask_transitions.h"
#include "platform/moviedisc/core/page_curl_transition.h"
#include "platform/moviedisc/core/strip_map.h"
#include "platform/moviedisc/core/transition_options.h"
#include "platform/moviedisc/core/turn_transitions.h"

namespace quorvane {

namespace {

// Pairs a transition kind with the shape that the mask drawers take. The push, the turns and the
// curl have no row.
struct MaskKind {
    PluginKind kind;
    MaskShape shape;
};

// Searched by both drawKind and transitionIsOpaque: a row sends its kind to the mask drawer and
// also declares the blend of two opaque pictures opaque. A shape that leaves parts uncovered must
// not get a row here.
const MaskKind kMaskKinds[] = {
    {PluginKind::Cut, MaskShape::Cut},     {PluginKind::Crossfade, MaskShape::Crossfade},
    {PluginKind::Wipe, MaskShape::Wipe},   {PluginKind::Iris, MaskShape::Iris},
    {PluginKind::Clock, MaskShape::Clock}, {PluginKind::Bars, MaskShape::Bars},
};

/// Draws with the drawer of the kind's shape: mask(shape, options), push(options) or
/// strips(mapInto), where mapInto(map) makes the frame's strip map for a drawer that
/// needs it.
template <class Mask, class Push, class Strips>
void drawKind(PluginKind kind, const Parameters& parameters, double p, int width, int height,
              Mask mask, Push push, Strips strips) {
    const TransitionOptions options = readTransitionOptions(parameters);
    // The table comes first, so the switch below only has to tell the remaining kinds apart.
    for (const MaskKind& m : kMaskKinds)
        if (m.kind == kind)
            return mask(m.shape, options);
    switch (kind) {
    case PluginKind::Push:
        return push(options);
    case PluginKind::Cube:
    case PluginKind::Flip:
        // The map maker refers to the locals and parameters of this call, so the strip drawer has
        // to use it before returning and must not keep it.
        return strips([&](StripMap& map) {
            mapTurn(kind == PluginKind::Cube ? TurnShape::Cube : TurnShape::Flip, options, p, width,
                    height, map);
        });
    case PluginKind::PageCurl:
        return strips([&](StripMap& map) { mapPageCurl(options, p, width, map); });
    default:
        // Thrown before any drawer has run, so the output is still as the caller left it.
        throw EngineError("not a transition");
    }
}

/// The strip drawer of drawKind for draw(map).
template <class Draw> auto withStripMap(Draw draw) {
    // draw is copied because the returned drawer outlives this call's parameter. It starts from a
    // new StripMap each time, filled first and then drawn.
    return [draw](const auto& mapInto) {
        StripMap map;
        mapInto(map);
        draw(map);
    };
}

}  // namespace

bool transitionIsOpaque(PluginKind kind, const Parameters& parameters) {
    if (kind == PluginKind::Push) {
        const TransitionOptions options = readTransitionOptions(parameters);
        // A push with one still axis runs along an edge. With both factors missing the move is (1,
        // -1), a diagonal, so the answer is false; factorY 0 makes it (1, 0), and the answer is
        // true.
        return options.moveX == 0 || options.moveY == 0;
    }
    for (const MaskKind& m : kMaskKinds)
        if (m.kind == kind)
            return true;
    // A kind that is no transition also ends here and gets false, where drawKind would throw.
    return false;
}

void drawTransition(PluginKind kind, const Parameters& parameters, double p, const Layer& o,
                    const Layer& i, Layer& out) {
    drawKind(
        kind, parameters, p, out.width, out.height,
        [&](MaskShape shape, const TransitionOptions& options) {
            drawMask(shape, options, p, o, i, out);
        },
        [&](const TransitionOptions& options) { drawPush(options, p, o, i, out); },
        withStripMap([&](const StripMap& map) { drawStrips(map, o, i, out); }));
}

void transitionParts(PluginKind kind, const Parameters& parameters, double p, int width, int height,
                     FrameParts& outgoing, FrameParts& incoming) {
    // Choosing through drawKind, as the drawing does, keeps the reported parts in step with the
    // shape that will read them.
    drawKind(
        kind, parameters, p, width, height,
        [&](MaskShape shape, const TransitionOptions& options) {
            maskParts(shape, options, p, width, height, outgoing, incoming);
        },
        [&](const TransitionOptions& options) {
            pushParts(options, p, width, height, outgoing, incoming);
        },
        [&](const auto&) {
            // Turned and curled pictures are read everywhere: no map is needed to say so.
            outgoing.reset(width, height, true);
            incoming.reset(width, height, true);
        });
}

bool drawTransitionBgrx(PluginKind kind, const Parameters& parameters, double p, const uint8_t* o,
                        const uint8_t* i, uint8_t* out, int width, int height,
                        const LinesPainted* painted) {
    // Stays false on the strip road, and also when no painted was given; only a mask or a push
    // with a listener sets it.
    bool told = false;
    drawKind(
        kind, parameters, p, width, height,
        [&](MaskShape shape, const TransitionOptions& options) {
            drawMaskBgrx(shape, options, p, o, i, out, width, height, painted);
            told = painted != nullptr;
        },
        [&](const TransitionOptions& options) {
            drawPushBgrx(options, p, o, i, out, width, height, painted);
            told = painted != nullptr;
        },
        withStripMap([&](const StripMap& map) { drawStripsBgrx(map, o, i, out, width, height); }));
    return told;
}

}  // namespace quorvane
