// kvr2/audio/audio_chunk.h: `CAudioChunk`, the plain audio chunk over a
// memory block. The form that crosses the process boundary is in
// audio_chunk_remote.h.
#pragma once

#include "kvr2/audio/i_audio_chunk.h"
#include "peru/object.h"

namespace kvr2::audio {

/// Shares the bytes of its block; never copies them. Made with `create`.
/// Serialises as the time (double) and then the block's own form; reading
/// needs a chunk that already holds a block (`peru::CError` otherwise).
class KVR2_EXPORT CAudioChunk : public peru::CObject, public virtual IAudioChunk {
public:
    CAudioChunk(double time, const peru::P<peru::IMemoryBlock>& block);
    ~CAudioChunk() override;

    static peru::P<IAudioChunk> create(double time, const peru::P<peru::IMemoryBlock>& block);

    double getTime() override { return m_time; }
    uint8_t* getData() override;
    int32_t getSize() override;
    peru::P<peru::IMemoryBlock> getMemoryBlock() override { return m_block; }

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

private:
    double m_time;
    peru::P<peru::IMemoryBlock> m_block;
};

}  // namespace kvr2::audio
