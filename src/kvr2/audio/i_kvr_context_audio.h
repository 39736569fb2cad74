// kvr2/audio/i_kvr_context_audio.h: the framework context of the audio
// plug-in layer.
#pragma once

#include "kvr2/common/i_kvr_context.h"
#include "kvr2_export.h"

namespace kvr2::audio {

/// Marks the context implemented in this folder; adds no operation.
class KVR2_EXPORT IKVRContextAudio : public virtual common::IKVRContext {};

}  // namespace kvr2::audio
