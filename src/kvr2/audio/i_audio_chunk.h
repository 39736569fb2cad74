// kvr2/audio/i_audio_chunk.h: a block of PCM sample bytes with the time of
// its first sample.
#pragma once

#include <cstdint>

#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_memory_block.h"
#include "peru/i_serializable.h"
#include "peru/p.h"

namespace kvr2::audio {

/// Interleaved little-endian PCM frames. The chunk carries no format: rate,
/// channels and width are those of the stream that made it or the format
/// that takes it. Immutable once built, so any thread may read it.
class KVR2_EXPORT IAudioChunk : public virtual peru::IBase, public virtual peru::ISerializable {
public:
    /// Seconds.
    virtual double getTime() = 0;
    /// The first sample byte; null for a chunk without bytes.
    virtual uint8_t* getData() = 0;
    virtual int32_t getSize() = 0;
    /// The block that holds the bytes, shared with the chunk.
    virtual peru::P<peru::IMemoryBlock> getMemoryBlock() = 0;
};

}  // namespace kvr2::audio
