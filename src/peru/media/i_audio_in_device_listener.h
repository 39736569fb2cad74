// peru/media/i_audio_in_device_listener.h: what a recording device hands its
// users.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_media_export.h"

namespace peru::media {

class CVolumeInfo;

/// Called on the device's capture thread.
class PERU_MEDIA_EXPORT IAudioInDeviceListener : public virtual IBase {
public:
    /// Captured interleaved bytes, already scaled by the device's volume;
    /// false stops the delivery.
    virtual bool onAudioData(const void* data, int32_t size) = 0;
    /// The level of each buffer, also while stopped; null for more than two
    /// channels.
    virtual void onVolumeInfo(CVolumeInfo* level) = 0;
};

}  // namespace peru::media
