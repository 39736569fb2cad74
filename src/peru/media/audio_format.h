// peru/media/audio_format.h: `CAudioFormat`, a PCM format that audio devices
// report and accept.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/string.h"
#include "peru_media_export.h"

namespace peru::media {

/// Rate, sample width and channel count; never changes. Any thread.
class PERU_MEDIA_EXPORT CAudioFormat : public CObject {
public:
    CAudioFormat(int32_t sampleRate, int32_t bitsPerSample, int32_t channels);
    ~CAudioFormat() override;

    int32_t getSampleRate() const { return m_sampleRate; }
    int32_t getBitsPerSample() const { return m_bitsPerSample; }
    int32_t getChannelCount() const { return m_channels; }
    /// Bits / 8, so 24 bits give 3.
    int32_t getBytesPerSample() const { return m_bitsPerSample / 8; }
    /// "Sample Rate: %d Channel: %d Bits: %d".
    String getDescription() const override;

private:
    int32_t m_sampleRate;
    int32_t m_bitsPerSample;
    int32_t m_channels;
};

}  // namespace peru::media
