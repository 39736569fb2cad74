// med/profile/i_audio_quality.h: one audio quality level.
#pragma once

#include <cstdint>

#include "med/profile/i_media_parameter.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// Sample rate (Hz), channel count, bitrate (kbit/s of 1024 bits) and the
/// level's quality factor. Immutable.
class MED_PROFILE_EXPORT IAudioQuality : public virtual peru::IBase {
public:
    virtual int32_t getSampleRate() = 0;
    virtual int32_t getChannels() = 0;
    virtual int32_t getBitrate() = 0;
    virtual double getQualityFactor() = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
