// peru/media/i_system.h: the audio system: device lists and defaults.
#pragma once

#include "peru/i_array.h"
#include "peru/i_base.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/media/i_audio_out_device.h"
#include "peru/p.h"

namespace peru::media {

/// One per process (`med::getMediaSystem`). Created and asked on the GUI
/// thread.
class PERU_MEDIA_EXPORT ISystem : public virtual IBase {
public:
    /// Closes open devices, makes the old device objects unusable and
    /// restarts the sound library; the lists are enumerated again.
    virtual void refresh() = 0;
    /// `IAudioInDevice`s in the sound library's order.
    virtual P<IArray> getInputDevices() = 0;
    virtual P<IArray> getOutputDevices() = 0;
    /// The last listed default device with a supported format, or null.
    virtual P<IAudioInDevice> getDefaultInputDevice() = 0;
    virtual P<IAudioOutDevice> getDefaultOutputDevice() = 0;
    /// A new, unopened device at the default output's index, or null.
    virtual P<IAudioOutDevice> newAudioOutDevice() = 0;
};

}  // namespace peru::media
