// Sound samples as a chunk of the movie engine, for the preview's tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/handler/i_audio_chunk.h"
#include "peru/object.h"

namespace moviedisctest {

/// 16-bit samples, channels interleaved (the count of channels as given, even 0).
class CSamplesChunk : public peru::CObject, public virtual moviedisc::IAudioChunk {
public:
    CSamplesChunk(std::vector<int16_t> samples, int channels)
        : m_samples(std::move(samples)), m_channels(channels) {}
    int getChannelCount() override { return m_channels; }
    int getBitsPerSample() override { return 16; }
    const void* getData() override { return m_samples.data(); }
    int getSampleCount() override { return int(m_samples.size()); }
    int getByteLength() override { return int(m_samples.size() * 2); }

private:
    std::vector<int16_t> m_samples;
    int m_channels;
};

}  // namespace moviedisctest
