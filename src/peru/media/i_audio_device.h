// peru/media/i_audio_device.h: one sound device of the audio system.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_base.h"
#include "peru/media/audio_format.h"
#include "peru/p.h"
#include "peru_media_export.h"

namespace peru::media {

/// A playback or recording device. Shared by everyone who asked the system
/// for it; each device has its own locks (see the classes).
class PERU_MEDIA_EXPORT IAudioDevice : public virtual IBase {
public:
    virtual String getName() = 0;
    virtual int32_t getIndex() = 0;
    /// `CAudioFormat`s, probed on the first call and then kept.
    virtual P<IArray> getSupportedFormats() = 0;
    /// The supported format nearest to the wish; null when there is none.
    virtual P<CAudioFormat> findFormat(int32_t rate, int32_t bytesPerSample, int32_t channels) = 0;
    /// The format of the open stream; null while closed.
    virtual P<CAudioFormat> getFormat() = 0;
    virtual bool isDefault() = 0;
    virtual void open(const P<CAudioFormat>& format) = 0;
    virtual void close() = 0;
    virtual bool isOpen() = 0;
    /// 0 stopped, 1 running, 2 paused.
    virtual int32_t getState() = 0;
    /// Seconds of the current run.
    virtual double getTime() = 0;
    virtual double getVolume() = 0;
    virtual void setVolume(double volume) = 0;
};

}  // namespace peru::media
