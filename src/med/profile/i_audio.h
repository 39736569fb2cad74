// med/profile/i_audio.h: an audio entry of a production profile.
#pragma once

#include <cstdint>

#include "med/profile/i_audio_quality.h"
#include "med/profile/i_media_parameter.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// An audio codec with its quality levels, best first. Immutable; indices
/// outside the list raise `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IAudio : public virtual peru::IBase {
public:
    enum EType : int32_t { at_none = 0, at_mp2 = 1, at_mp3 = 2, at_ac3 = 3 };

    virtual int32_t getType() = 0;
    virtual int32_t getQualityCount() = 0;
    virtual peru::P<IAudioQuality> getQuality(int32_t index) = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
