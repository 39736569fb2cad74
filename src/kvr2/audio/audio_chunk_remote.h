// kvr2/audio/audio_chunk_remote.h: `CAudioChunkRemote`, the form of an audio
// chunk sent between the editor and a plug-in host process.
#pragma once

#include "kvr2/audio/i_audio_chunk.h"
#include "peru/i_memory_manager.h"
#include "peru/object.h"

namespace kvr2::audio {

/// Wire form: a present byte (0: nothing follows), the time (double), a
/// signed 32-bit byte count and the bytes. The sender wraps the chunk it
/// passes; the receiver starts empty and reads, getting its block from the
/// memory manager (a plain block without one). Counts below 0 or above
/// `kMaxBytes` raise `peru::CFileCorruptedError` before anything is
/// allocated. The chunk operations need a held chunk. One thread at a time.
class KVR2_EXPORT CAudioChunkRemote : public peru::CObject, public virtual IAudioChunk {
public:
    /// The largest byte count accepted from a peer (16 MiB).
    static constexpr int32_t kMaxBytes = 16 * 1024 * 1024;

    CAudioChunkRemote(const peru::P<IAudioChunk>& chunk,
                      const peru::P<peru::IMemoryManager>& memoryManager);
    ~CAudioChunkRemote() override;

    /// The held chunk, or null.
    peru::P<IAudioChunk> getChunk() const { return m_chunk; }

    double getTime() override { return m_chunk->getTime(); }
    uint8_t* getData() override { return m_chunk->getData(); }
    int32_t getSize() override { return m_chunk->getSize(); }
    peru::P<peru::IMemoryBlock> getMemoryBlock() override { return m_chunk->getMemoryBlock(); }

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

private:
    peru::P<IAudioChunk> m_chunk;
    peru::P<peru::IMemoryManager> m_memoryManager;
};

}  // namespace kvr2::audio
