// moviedisc/handler/i_audio_extractor.h: a movie's sound, chunk by chunk.
#pragma once

#include "moviedisc_handler_export.h"

#include "moviedisc/handler/i_audio_chunk.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace moviedisc {

namespace handler {
class CEngineMessage;
}

/// The sound of a movie description as the engine mixes it. Reference counted; its
/// operations may come from several threads, which take turns. Operations in the engine's
/// slot order; times are seconds.
class MOVIEDISC_HANDLER_EXPORT IAudioExtractor : public virtual peru::IBase {
public:
    virtual void start() = 0;
    /// No chunk is given until the next start.
    virtual void stop() = 0;
    virtual bool hasMore() = 0;
    virtual void rewind() = 0;
    /// False (the place kept) outside the sound.
    virtual bool seek(double seconds) = 0;
    /// Time of the next chunk's start.
    virtual double getCurrentTime() = 0;
    virtual int getSampleRate() = 0;
    virtual double getDuration() = 0;
    /// The next chunk, or null when none is ready (at the end, while stopped, or after a
    /// sound file failed: the engine's last error then says why).
    virtual peru::P<IAudioChunk> nextChunk() = 0;
    /// An engine message; not adopted.
    virtual void sendMessage(handler::CEngineMessage* message) = 0;
};

}  // namespace moviedisc
