// peru/media/audio_format.cpp: the PCM format value.
#include "peru/media/audio_format.h"

#include "peru/string_format.h"

namespace peru::media {

CAudioFormat::CAudioFormat(int32_t sampleRate, int32_t bitsPerSample, int32_t channels)
    : m_sampleRate(sampleRate), m_bitsPerSample(bitsPerSample), m_channels(channels) {}

CAudioFormat::~CAudioFormat() = default;

String CAudioFormat::getDescription() const {
    CStringFormat format("Sample Rate: %d Channel: %d Bits: %d");
    format.doInt(m_sampleRate);
    format.doInt(m_channels);
    format.doInt(m_bitsPerSample);
    return format.toString();
}

}  // namespace peru::media
