// kvr2/samplerateconverter/sample_rate_converter.h: `CSampleRateConverter`,
// PCM in one rate, width and channel layout to audio chunks in another.
#pragma once

#include <cstdint>
#include <vector>

#include "kvr2/audio/i_audio_chunk.h"
#include "kvr2/samplerateconverter/channel_converter.h"
#include "kvr2_samplerateconverter_export.h"
#include "peru/i_memory_manager.h"
#include "peru/object.h"
#include "peru/p.h"

struct SwrContext;

namespace kvr2::samplerateconverter {

/// Each `convert` makes the input 16-bit, maps its channels and resamples
/// every output channel with libswresample (polyphase filter of length 16,
/// 2^10 phases, no linear interpolation, cutoff 1.0), which keeps the input
/// it has not used yet for the next call. Chunk times count the frames made
/// before them. Output widths are 1 (unsigned 8-bit) and 2 (16-bit). Made
/// with `newObject`; one continuous stream, one thread at a time. Raises
/// `peru::CError` for formats it cannot convert: at construction for zero
/// rates, channels or widths and other output widths; in `convert` for
/// input widths above 4 and channel pairs without a mapping, before
/// anything is allocated.
class KVR2_SAMPLERATECONVERTER_EXPORT CSampleRateConverter : public peru::CObject {
public:
    /// A null memory manager is replaced by a new one with 30 cache entries.
    /// `planarOutput` gives one block per channel, back to back, instead of
    /// interleaved frames.
    CSampleRateConverter(int32_t inRate, int32_t inChannels, int32_t inBytesPerSample,
                         int32_t outRate, int32_t outChannels, int32_t outBytesPerSample,
                         const peru::P<peru::IMemoryManager>& memoryManager, bool planarOutput);
    ~CSampleRateConverter() override;

    /// Converts `size` bytes of interleaved little-endian frames (8-bit
    /// unsigned, 16/24/32-bit signed); null data or 0 bytes stand for one
    /// second of silence. `acmod` picks the channel layout (-1: any). The
    /// chunk may hold fewer or more frames than went in: the filter delays.
    peru::P<audio::IAudioChunk> convert(const void* data, int32_t size, int32_t acmod);

    /// Output frames made so far.
    uint32_t getFramesDone() const { return m_framesDone; }

private:
    /// `count` samples of `data` to 16-bit, into `target`.
    void convertToShort(const uint8_t* data, int32_t count, int16_t* target) const;
    void storeOutput(const int16_t* planes, int32_t stride, int32_t frames, uint8_t* out) const;

    peru::P<peru::IMemoryManager> m_memoryManager;
    int32_t m_inRate;
    int32_t m_inChannels;
    int32_t m_inBytesPerSample;
    int32_t m_outRate;
    int32_t m_outChannels;
    int32_t m_outBytesPerSample;
    bool m_planarOutput;
    uint32_t m_framesDone = 0;
    bool m_resampleFirst = false;
    SwrContext* m_resampler = nullptr;
    std::vector<int16_t*> m_planes;
    // Per-call pointer tables, kept to spare allocations.
    std::vector<int16_t*> m_mappedPlanes;
    std::vector<const uint8_t*> m_sourcePlanes;
    CChannelConverter* m_mapping = nullptr;  // found for m_mappingAcmod
    int32_t m_mappingAcmod = 0;
    std::vector<peru::P<CChannelConverter>> m_channelConverters;
};

}  // namespace kvr2::samplerateconverter
