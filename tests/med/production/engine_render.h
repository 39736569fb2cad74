// The engine stand-in renders a movie description's video part: how many frames it
// gives, for the tests of the descriptions.
#pragma once

#include <string>

#include "quorvane.h"

namespace med {

/// Frames of the video text at 25 per second, rendered by the engine; -1 when it
/// refuses the text.
inline int renderedFrames(const std::string& video) {
    quorvane_animation_node_params p{};
    p.width = 64;
    p.height = 36;
    p.infile = video.c_str();
    p.baseUri = "C:\\";
    p.frameRateNum = 25;
    p.frameRateDen = 1;
    p.pixelAspectNum = 1;
    p.pixelAspectDen = 1;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    if (!x)
        return -1;
    int frames = 0;
    x->vtbl->play(x);
    while (x->vtbl->advance(x))
        ++frames;
    x->vtbl->release(x);
    return frames;
}

}  // namespace med
