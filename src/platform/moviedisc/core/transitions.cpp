// quorvane/transitions.cpp: options and shape of a transition kind.
#include "platform/moviedisc/core/transitions.h"

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/mask_transitions.h"
#include "platform/moviedisc/core/page_curl_transition.h"
#include "platform/moviedisc/core/strip_map.h"
#include "platform/moviedisc/core/transition_options.h"
#include "platform/moviedisc/core/turn_transitions.h"

namespace quorvane {

namespace {

struct MaskKind {
    PluginKind kind;
    MaskShape shape;
};

const MaskKind kMaskKinds[] = {
    {PluginKind::Cut, MaskShape::Cut},     {PluginKind::Crossfade, MaskShape::Crossfade},
    {PluginKind::Wipe, MaskShape::Wipe},   {PluginKind::Iris, MaskShape::Iris},
    {PluginKind::Clock, MaskShape::Clock}, {PluginKind::Bars, MaskShape::Bars},
};

}  // namespace

void drawTransition(PluginKind kind, const Parameters& parameters, double p, const Layer& o,
                    const Layer& i, Layer& out) {
    const TransitionOptions options = readTransitionOptions(parameters);
    for (const MaskKind& m : kMaskKinds)
        if (m.kind == kind)
            return drawMask(m.shape, options, p, o, i, out);
    StripMap map;
    switch (kind) {
    case PluginKind::Push:
        return drawPush(options, p, o, i, out);
    case PluginKind::Cube:
    case PluginKind::Flip:
        mapTurn(kind == PluginKind::Cube ? TurnShape::Cube : TurnShape::Flip, options, p, o, i,
                out.width, out.height, map);
        return drawStrips(map, out);
    case PluginKind::PageCurl:
        mapPageCurl(options, p, o, i, out.width, map);
        return drawStrips(map, out);
    default:
        throw EngineError("not a transition");
    }
}

}  // namespace quorvane
