// quorvane/extractor.h: the picture extractor of the C interface: renders one picture per
// advance on the caller's thread (menu animations and the preview pull at their pace).
#pragma once

#include <memory>

#include "quorvane.h"

namespace quorvane {

class VideoRenderer;

/// A new extractor with one reference over renderer.
quorvane_extractor* newExtractor(std::unique_ptr<VideoRenderer> renderer, int width, int height,
                                 int rateNum, int rateDen, quorvane_extractor_listener* listener);

}  // namespace quorvane
