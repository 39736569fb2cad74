// peru/media/i_audio_out_device.h: a playback device with a byte queue.
#pragma once

#include <cstdint>

#include "peru/media/i_audio_device.h"

namespace peru::media {

/// Plays what is written into its queue, in the open format; an empty queue
/// plays silence.
class PERU_MEDIA_EXPORT IAudioOutDevice : public virtual IAudioDevice {
public:
    virtual void play() = 0;
    /// Empties the queue and resets the clock.
    virtual void stop() = 0;
    /// Keeps the clock; `play` continues from it.
    virtual void pause() = 0;
    virtual int64_t getBufferedBytes() = 0;
    virtual void write(const void* data, int32_t size) = 0;
};

}  // namespace peru::media
