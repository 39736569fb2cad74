// med/profile/i_video.h: a video entry of a production profile.
#pragma once

#include <cstdint>

#include "med/profile/i_frame_rate.h"
#include "med/profile/i_media_parameter.h"
#include "med/profile/i_video_aspect.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// A video codec with its 4:3 and 16:9 quality lists and frame rates.
/// Immutable.
class MED_PROFILE_EXPORT IVideo : public virtual peru::IBase {
public:
    enum EType : int32_t { vt_none = 0, vt_mpeg4 = 1, vt_mpeg2 = 2, vt_vc1 = 3, vt_h263 = 4 };

    virtual int32_t getType() = 0;
    /// Null when the entry has no such aspect.
    virtual peru::P<IVideoAspect> getAspect4to3() = 0;
    virtual peru::P<IVideoAspect> getAspect16to9() = 0;
    /// Never null; possibly empty.
    virtual peru::P<IFrameRate> getFrameRates() = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
