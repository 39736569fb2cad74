// peru/media/i_audio_in_device.h: a recording device.
#pragma once

#include "peru/media/i_audio_device.h"
#include "peru/media/i_audio_in_device_listener.h"

namespace peru::media {

/// The capture stream runs from `open` to `close`; `start` and `stop` only
/// decide whether the captured bytes reach the listeners.
class PERU_MEDIA_EXPORT IAudioInDevice : public virtual IAudioDevice {
public:
    virtual void start() = 0;
    virtual void stop() = 0;
    /// A weak entry: the listener removes itself before it goes.
    virtual void addListener(IAudioInDeviceListener* listener) = 0;
    /// The device keeps a reference.
    virtual void addOwnedListener(IAudioInDeviceListener* listener) = 0;
    virtual bool removeListener(IAudioInDeviceListener* listener) = 0;
};

}  // namespace peru::media
