// med/profile/i_video_quality.h: one video quality level.
#pragma once

#include <cstdint>

#include "med/profile/i_media_parameter.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// Picture size in pixels and the level's quality factor. Immutable.
class MED_PROFILE_EXPORT IVideoQuality : public virtual peru::IBase {
public:
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    virtual double getQualityFactor() = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
