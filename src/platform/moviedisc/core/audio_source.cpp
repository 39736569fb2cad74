// quorvane/audio_source.cpp: decoding and resampling of sound files. A seek goes to the
// key point before t and then drops the decoded frames up to t, so starts are exact.
#include "platform/moviedisc/core/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/media_input.h"

namespace quorvane {

namespace {

// Turns one sound file into stereo floats at a fixed rate. read copies from m_pending and calls
// decodeMore when that runs empty; decodeMore feeds packets to the decoder and appends each frame,
// resampled, to m_pending. seek clears this state and marks m_skip as unknown, the first frame
// decoded afterwards settles it, and read drops that many frames before it copies any.
[[noreturn]] void fail(const std::string& path, const std::string& why) {
    throw EngineError("cannot read sound \"" + path + "\": " + why);
}

}  // namespace

AudioSource::AudioSource(const std::string& path, int sampleRate)
    : m_path(path), m_rate(sampleRate) {
    openMediaInput(path, AVMEDIA_TYPE_AUDIO, "sound", m_format, m_codec, m_stream);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout in = m_codec->ch_layout;
    // The resampler needs to know which channels it gets, so a bare channel count is given its
    // usual layout.
    if (in.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, in.nb_channels > 0 ? in.nb_channels : 2);
    if (swr_alloc_set_opts2(&m_swr, &stereo, AV_SAMPLE_FMT_FLT, m_rate, &in, m_codec->sample_fmt,
                            m_codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(m_swr) < 0) {
        // The destructor does not run when a constructor throws, so what was opened is freed here.
        swr_free(&m_swr);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
        fail(path, "cannot convert its sound format");
    }
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
}

AudioSource::~AudioSource() {
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    swr_free(&m_swr);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
}

void AudioSource::seek(double t) {
    m_pending.clear();
    m_pendingStart = 0;
    m_ended = false;
    m_position = std::llround(t * m_rate);
    m_skip = 0;
    if (t <= 0) {
        av_seek_frame(m_format, -1, 0, AVSEEK_FLAG_BACKWARD);
    } else {
        // Without a chosen stream the time is in AV_TIME_BASE units, not in the stream's own.
        av_seek_frame(m_format, -1, int64_t(t * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
        m_skip = -1;  // measured from the first decoded frame's time
    }
    avcodec_flush_buffers(m_codec);
    // Initialising again discards samples the resampler still holds from before the seek.
    swr_init(m_swr);
}

bool AudioSource::decodeMore() {
    for (;;) {
        int r = avcodec_receive_frame(m_codec, m_frame);
        if (r >= 0) {
            if (m_skip < 0) {
                int64_t pts = m_frame->best_effort_timestamp;
                double time = pts == AV_NOPTS_VALUE
                                  ? 0
                                  : pts * av_q2d(m_format->streams[m_stream]->time_base);
                // For a seek to 3 s at 48000 Hz, m_position is 144000; a first frame at 2.9 s is
                // at 139200, so 4800 frames are dropped.
                m_skip = std::max<int64_t>(0, m_position - std::llround(time * m_rate));
            }
            // An upper bound that includes samples held back in the resampler; m_pending is cut to
            // the real number after the conversion.
            int capacity = swr_get_out_samples(m_swr, m_frame->nb_samples);
            size_t old = m_pending.size();
            m_pending.resize(old + size_t(capacity) * 2);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_pending.data() + old)};
            int made = swr_convert(m_swr, out, capacity,
                                   const_cast<const uint8_t**>(m_frame->extended_data),
                                   m_frame->nb_samples);
            av_frame_unref(m_frame);
            if (made < 0)
                fail(m_path, "corrupt sound data");
            m_pending.resize(old + size_t(made) * 2);
            return true;
        }
        if (r == AVERROR_EOF)
            return false;
        if (r != AVERROR(EAGAIN))
            fail(m_path, "corrupt sound data");
        if (m_ended)
            return false;
        if (av_read_frame(m_format, m_packet) < 0) {
            m_ended = true;
            // A null packet makes the decoder give out the frames it still holds, then
            // AVERROR_EOF.
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        int sent = m_packet->stream_index == m_stream ? avcodec_send_packet(m_codec, m_packet) : 0;
        av_packet_unref(m_packet);
        // A packet with invalid data is dropped and decoding goes on with the next one; other
        // errors end in fail.
        if (sent < 0 && sent != AVERROR_INVALIDDATA)
            fail(m_path, "corrupt sound data");
    }
}

void AudioSource::read(float* out, int frames) {
    int done = 0;
    while (done < frames) {
        size_t available = (m_pending.size() - m_pendingStart) / 2;
        if (available == 0) {
            m_pending.clear();
            m_pendingStart = 0;
            // A true result may still have added no samples, so the loop checks again.
            if (!decodeMore()) {
                std::fill(out + size_t(done) * 2, out + size_t(frames) * 2, 0.f);
                break;
            }
            continue;
        }
        if (m_skip > 0) {
            size_t drop = std::min<size_t>(available, size_t(m_skip));
            m_pendingStart += drop * 2;
            m_skip -= int64_t(drop);
            continue;
        }
        size_t take = std::min<size_t>(available, size_t(frames - done));
        for (size_t i = 0; i < take * 2; ++i)
            out[size_t(done) * 2 + i] = m_pending[m_pendingStart + i] * 32768.f;
        m_pendingStart += take * 2;
        done += int(take);
    }
    // Counts the zeros after the end too, so a caller reading on in order still finds the position
    // it expects and need not seek.
    m_position += frames;
}

}  // namespace quorvane
