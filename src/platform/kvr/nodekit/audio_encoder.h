// kvr/nodekit/audio_encoder.h: an FFmpeg audio encoder set up from a stream's content
// description, fed with 16-bit interleaved sound tables of any block length (rebuffered to
// the codec's frame size, converted to the codec's sample format).
#pragma once

#include <cstdint>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include "tlm_kvr.h"

namespace kvr::nodekit {

/// Owned by one node; confined to the graph's thread. Throws NodeError.
class AudioEncoder {
public:
    AudioEncoder() = default;
    AudioEncoder(const AudioEncoder &) = delete;
    AudioEncoder &operator=(const AudioEncoder &) = delete;
    ~AudioEncoder();

    /// sampleRate/channels fill what the description lacks.
    void open(kvr_table description, int sampleRate, int channels);
    bool isOpen() const { return m_codec != nullptr; }
    int sampleRate() const { return m_codec->sample_rate; }
    int channels() const { return m_codec->ch_layout.nb_channels; }
    /// Queues one sound table (its rate and channels must match) and encodes full frames.
    void send(kvr_table block);
    /// Encodes the rest (padded with silence where the codec needs whole frames) and drains.
    void flush();
    /// Next encoded packet; false when none is waiting.
    bool receive(AVPacket &packet);
    bool hasPending() const { return !m_pending.empty(); }
    const AVCodecContext &codec() const { return *m_codec; }

private:
    void drain();
    void encodeFrames(bool all);

    AVCodecContext *m_codec = nullptr;
    std::deque<AVPacket *> m_pending;  // encoded, not yet taken
    SwrContext *m_swr = nullptr;
    AVAudioFifo *m_fifo = nullptr;
    AVFrame *m_frame = nullptr;
    int m_frameSize = 0;
    int64_t m_next = 0;
};

}  // namespace kvr::nodekit
