// moviedisc/handler/i_audio_chunk.h: a piece of sound handed out by a sound extractor.
#pragma once

#include "moviedisc_handler_export.h"

#include "peru/i_base.h"

namespace moviedisc {

/// 16-bit signed samples, channels interleaved. Reference counted; its data stays valid while
/// it lives. Any thread. Operations in the engine's slot order.
class MOVIEDISC_HANDLER_EXPORT IAudioChunk : public virtual peru::IBase {
public:
    virtual int getChannelCount() = 0;
    virtual int getBitsPerSample() = 0;
    virtual const void* getData() = 0;
    /// Samples of all channels together.
    virtual int getSampleCount() = 0;
    virtual int getByteLength() = 0;
};

}  // namespace moviedisc
