// quorvane/extractor.h: the picture extractors of the C interface: one renders a picture per
// advance on the caller's thread; the buffered one renders ahead on a worker thread of its
// own (buffered_extractor.cpp), which the preview plays.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "quorvane.h"

namespace quorvane {

class VideoRenderer;

/// A new extractor with one reference over renderer.
quorvane_extractor* newExtractor(std::unique_ptr<VideoRenderer> renderer, int width, int height,
                                 int rateNum, int rateDen, quorvane_extractor_listener* listener);

/// A new buffered extractor with one reference over renderer; the listener (may be null) hears
/// the ring's state from the worker thread.
quorvane_extractor* newBufferedExtractor(std::unique_ptr<VideoRenderer> renderer, int width,
                                         int height, int rateNum, int rateDen,
                                         quorvane_extractor_listener* listener);

/// The answer to an extractor's integer query: 0 width, 1 height, 2 frame count, else 0.
inline int extractorInteger(int index, int width, int height, int64_t frameCount) {
    return index == 0 ? width : index == 1 ? height : index == 2 ? int(frameCount) : 0;
}

/// The first frame at or after seconds (never before frame 0).
inline int64_t firstFrameAt(double seconds, int rateNum, int rateDen) {
    const double frame = std::ceil(seconds * rateNum / rateDen - 1e-9);
    return frame > 0 ? int64_t(frame) : 0;
}

}  // namespace quorvane
