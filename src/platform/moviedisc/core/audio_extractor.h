// quorvane/audio_extractor.h: the sound extractor of the C interface. It mixes each chunk
// with the sound node's renderer on the caller's thread, so its samples equal the node's.
#pragma once

#include <memory>

#include "quorvane.h"

namespace quorvane {

class AudioRenderer;

/// A new sound extractor with one reference over renderer.
quorvane_audio_extractor* newAudioExtractor(std::unique_ptr<AudioRenderer> renderer);

}  // namespace quorvane
