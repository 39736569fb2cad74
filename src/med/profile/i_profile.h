// med/profile/i_profile.h: one profile of a production format.
#pragma once

#include <cstdint>
#include <string>

#include "med/profile/i_audio.h"
#include "med/profile/i_media_parameter.h"
#include "med/profile/i_video.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace med::profile {

/// Normal or high definition, with its file extension and its video and
/// audio entries. Immutable; indices outside the lists raise
/// `peru::CInvalidArgError`.
class MED_PROFILE_EXPORT IProfile : public virtual peru::IBase {
public:
    enum EType : int32_t { pt_none = 0, pt_normal = 1, pt_hd = 2 };

    virtual int32_t getType() = 0;
    virtual std::string getExtension() = 0;
    virtual int32_t getVideoCount() = 0;
    virtual int32_t getAudioCount() = 0;
    virtual peru::P<IVideo> getVideo(int32_t index) = 0;
    virtual peru::P<IAudio> getAudio(int32_t index) = 0;
    virtual std::string getText() = 0;
    virtual std::string getTextId() = 0;
    virtual std::string getDescriptionText() = 0;
    virtual std::string getDescriptionTextId() = 0;
    virtual peru::P<IMediaParameter> getParameters() = 0;
    virtual std::string getIcon() = 0;
};

}  // namespace med::profile
