// quorvane/layer.h: one layer of a frame while it is composed: premultiplied R,G,B,A
// floats (0..255) over the whole frame, with the end time of the track that drew it.
#pragma once

#include <memory>

#include "platform/moviedisc/core/buffer_pool.h"

namespace quorvane {

struct Layer {
    int width = 0;
    int height = 0;
    std::shared_ptr<BufferPool::Buffer> pixels;
    double end = 0;  // when its track ends (transitions call the earlier one outgoing)
    float* line(int y) { return pixels->data() + size_t(y) * width * 4; }
    const float* line(int y) const { return pixels->data() + size_t(y) * width * 4; }
};

/// Pixel placement of a track inside the frame.
struct Viewport {
    double x = 0, y = 0, width = 0, height = 0;
};

}  // namespace quorvane
