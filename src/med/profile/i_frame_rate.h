// med/profile/i_frame_rate.h: the frame rates a video entry offers.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "med_profile_export.h"

namespace med::profile {

/// Frame durations as (numerator, denominator) of a second, in document
/// order. Immutable; indices outside the list raise `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IFrameRate : public virtual peru::IBase {
public:
    virtual int32_t getCount() = 0;
    virtual void getFrameRate(int32_t index, int32_t& numerator, int32_t& denominator) = 0;
};

}  // namespace med::profile
