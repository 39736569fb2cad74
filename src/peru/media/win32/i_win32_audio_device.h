// peru/media/win32/i_win32_audio_device.h: the face of every PortAudio
// device.
#pragma once

#include <cstdint>

#include "peru/media/i_audio_device.h"

namespace peru::media::win32 {

class PERU_MEDIA_EXPORT IWin32AudioDevice : public virtual IAudioDevice {
public:
    /// The media API id (media_api.h).
    virtual int32_t getMediaApi() = 0;
};

}  // namespace peru::media::win32
