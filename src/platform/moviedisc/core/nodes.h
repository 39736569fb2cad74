// quorvane/nodes.h: the engine's media graph nodes. Each call registers a node type of its
// own in the graph's context (its plug-in keeps the renderer) and creates one node of it
// with one output port.
#pragma once

#include <memory>

#include "tlm_kvr.h"

namespace quorvane {

class VideoRenderer;
class AudioRenderer;

struct PictureFormat {
    int aspectNum = 1;
    int aspectDen = 1;
};

/// The output port id of a new picture node in graph; throws EngineError.
kvr_id createAnimationNode(kvr_graph graph, std::unique_ptr<VideoRenderer> renderer, int width,
                           int height, int rateNum, int rateDen, PictureFormat format);
/// The output port id of a new sound node in graph; throws EngineError.
kvr_id createAudioNode(kvr_graph graph, std::unique_ptr<AudioRenderer> renderer);

}  // namespace quorvane
