// med/profile/i_video_aspect.h: the video quality levels of one aspect.
#pragma once

#include <cstdint>

#include "med/profile/i_media_parameter.h"
#include "med/profile/i_video_quality.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// The quality levels of a video entry for 4:3 or 16:9, best first (the
/// bitrate calculator relies on that order). Immutable; indices outside the
/// list raise `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IVideoAspect : public virtual peru::IBase {
public:
    virtual int32_t getQualityCount() = 0;
    virtual peru::P<IVideoQuality> getQuality(int32_t index) = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
