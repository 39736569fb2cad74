// med/profile/i_media_format.h: one output format of the production profiles.
#pragma once

#include <cstdint>
#include <string>

#include "med/profile/i_media_parameter.h"
#include "med/profile/i_profile.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// A kind of output (a container, DVD, ...) marked as a file export or a
/// portal upload, with its profiles. Immutable; texts are UTF-8 copies.
/// Indices outside the list raise `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IMediaFormat : public virtual peru::IBase {
public:
    enum EType : int32_t {
        mf_none = 0,
        mf_avi = 1,
        mf_mpeg = 2,
        mf_mpeg2 = 3,
        mf_dvd = 4,
        mf_wmv = 5,
        mf_m2ts = 6,
    };
    enum ESubtype : int32_t {
        mfs_fileexport = 1,
        mfs_portalupload = 2,
    };

    virtual int32_t getType() = 0;
    virtual int32_t getSubtype() = 0;
    virtual std::string getIcon() = 0;
    virtual std::string getTopRightIcon() = 0;
    virtual int32_t getProfileCount() = 0;
    virtual peru::P<IProfile> getProfile(int32_t index) = 0;
    virtual std::string getTextId() = 0;
    virtual std::string getText() = 0;
    virtual std::string getDescriptionTextId() = 0;
    virtual std::string getDescriptionText() = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
};

}  // namespace med::profile
