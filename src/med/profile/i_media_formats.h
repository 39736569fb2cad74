// med/profile/i_media_formats.h: the production profiles catalogue.
#pragma once

#include <cstdint>

#include "med/profile/i_media_format.h"
#include "med/profile/i_media_parameter.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// Every output the editor can produce, read once by `readMediaFormats` and
/// immutable afterwards; any thread may read it. Indices outside the lists
/// raise `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IMediaFormats : public virtual peru::IBase {
public:
    virtual int32_t getFormatCount() = 0;
    virtual peru::P<IMediaFormat> getFormat(int32_t index) = 0;
    /// The root parameter table.
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
