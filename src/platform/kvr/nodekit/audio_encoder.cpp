// kvr/nodekit/audio_encoder.cpp: sample conversion, rebuffering and encoding.
#include "platform/kvr/nodekit/audio_encoder.h"

#include <string>
#include <vector>

extern "C" {
#include <libavutil/opt.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/codec_names.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

// Turns blocks of interleaved 16-bit samples into encoded packets. A block passes through the
// sample converter into a sample queue, from which frames of the encoder's size are cut, stamped
// and encoded; finished packets wait in m_pending until receive hands them out. open comes first,
// then any number of send calls, and flush last, which also encodes the incomplete frame at the
// end.
AudioEncoder::~AudioEncoder() {
    for (AVPacket *p : m_pending)
        av_packet_free(&p);
    av_frame_free(&m_frame);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
    swr_free(&m_swr);
    avcodec_free_context(&m_codec);
}

namespace {

/// The usual layout of `channels`, or the encoder's own of that count where it takes only
/// some (LPCM for Blu-ray has 5.1 with side, not back, speakers).
void chooseChannelLayout(const AVCodec &codec, int channels, AVChannelLayout &layout) {
    av_channel_layout_default(&layout, channels);
    if (!codec.ch_layouts)
        return;
    const AVChannelLayout *sameCount = nullptr;
    for (const AVChannelLayout *l = codec.ch_layouts; l->nb_channels; ++l) {
        // An exact match anywhere in the list wins, even after another layout of the same count
        // was seen. With no match at all the usual layout stays, and opening the encoder decides.
        if (!av_channel_layout_compare(l, &layout))
            return;
        if (!sameCount && l->nb_channels == channels)
            sameCount = l;
    }
    if (sameCount)
        av_channel_layout_copy(&layout, sameCount);
}

}  // namespace

// The table's "samplerate" and "channels" take precedence over the arguments, and blocks given to
// send must then match them.
void AudioEncoder::open(kvr_table d, int sampleRate, int channels) {
    const char *format = kvr_tableGetString(d, "format", nullptr);
    const char *encoderName = encoderNameFor(format);
    if (!encoderName)
        throw NodeError(std::string("no audio encoder for format ") + (format ? format : "(none)"));
    const AVCodec *codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec)
        throw NodeError(std::string("FFmpeg has no encoder ") + encoderName);
    m_codec = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    if (!m_codec || !m_frame)
        throw NodeError("out of memory");
    AVCodecContext &c = *m_codec;
    c.sample_rate = static_cast<int>(kvr_tableGetInt(d, "samplerate", sampleRate));
    int ch = static_cast<int>(kvr_tableGetInt(d, "channels", channels));
    if (c.sample_rate <= 0 || c.sample_rate > 768000 || ch <= 0 || ch > 8)
        throw NodeError("audio encoder without valid sample rate and channel count");
    chooseChannelLayout(*codec, ch, c.ch_layout);
    c.bit_rate = kvr_tableGetInt(d, "bitrate", 0);
    c.time_base = AVRational{1, c.sample_rate};
    // Takes 16-bit interleaved samples where the encoder lists them, as the input has that form
    // already; otherwise the first format listed, or 16-bit when there is no list.
    c.sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    for (const AVSampleFormat *f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_S16)
            c.sample_fmt = AV_SAMPLE_FMT_S16;
    checkAv(avcodec_open2(m_codec, codec, nullptr), std::string("cannot open encoder ") + encoderName);
    // Known only after avcodec_open2. Encoders without a fixed size, such as PCM, report 0; the
    // table may then choose 1 to 65535 samples, otherwise a packet holds 5 ms, 240 samples at
    // 48000 Hz.
    m_frameSize = c.frame_size;
    if (m_frameSize <= 0) {
        int64_t perPacket = kvr_tableGetInt(d, "pcm.framesperpacket", 0);
        m_frameSize = perPacket > 0 && perPacket < 65536 ? static_cast<int>(perPacket) : c.sample_rate / 200;
    }
    AVChannelLayout in{};
    av_channel_layout_default(&in, ch);
    // The rate is the same on both sides, so only sample format and speaker layout change.
    checkAv(swr_alloc_set_opts2(&m_swr, &c.ch_layout, c.sample_fmt, c.sample_rate, &in, AV_SAMPLE_FMT_S16,
                                c.sample_rate, 0, nullptr),
            "sample converter");
    checkAv(swr_init(m_swr), "sample converter");
    // Two frames are just the starting size; av_audio_fifo_write enlarges the queue when a block
    // needs more.
    m_fifo = av_audio_fifo_alloc(c.sample_fmt, ch, m_frameSize * 2);
    if (!m_fifo)
        throw NodeError("out of memory");
}

void AudioEncoder::send(kvr_table block) {
    AudioBlock a = readAudio(block);
    if (a.sampleRate != m_codec->sample_rate || a.channels != channels())
        throw NodeError("sound block of " + std::to_string(a.sampleRate) + " Hz, " + std::to_string(a.channels) +
                        " channels does not fit the encoder input");
    if (a.frames == 0)
        return;
    uint8_t **converted = nullptr;
    checkAv(av_samples_alloc_array_and_samples(&converted, nullptr, channels(), a.frames, m_codec->sample_fmt, 0),
            "sample buffer");
    const uint8_t *in[1] = {reinterpret_cast<const uint8_t *>(a.samples)};
    // Without a change of rate each input sample gives one output sample, so a buffer of a.frames
    // is enough.
    int n = swr_convert(m_swr, converted, a.frames, in, a.frames);
    if (n > 0)
        n = av_audio_fifo_write(m_fifo, reinterpret_cast<void **>(converted), n);
    av_freep(&converted[0]);
    av_freep(&converted);
    // n holds the first error of converting or queueing; it is checked after the buffers are
    // freed, so that a throw leaks nothing.
    checkAv(n, "converting samples");
    encodeFrames(false);
}

// With a frame size of 2048 and 5000 samples queued, two frames go out and 904 samples wait. If
// all is set, these go out too: as a frame of 904 where the encoder accepts any size, else as 2048
// with 1144 samples of silence at the end.
void AudioEncoder::encodeFrames(bool all) {
    bool variable = m_codec->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
    while (av_audio_fifo_size(m_fifo) >= m_frameSize || (all && av_audio_fifo_size(m_fifo) > 0)) {
        int available = av_audio_fifo_size(m_fifo);
        int take = available < m_frameSize ? available : m_frameSize;
        // The encoder may still hold the previous buffer, so each round drops this reference and
        // gets a new one; that also clears the fields, which are therefore set again.
        av_frame_unref(m_frame);
        m_frame->format = m_codec->sample_fmt;
        m_frame->sample_rate = m_codec->sample_rate;
        checkAv(av_channel_layout_copy(&m_frame->ch_layout, &m_codec->ch_layout), "channel layout");
        m_frame->nb_samples = (take < m_frameSize && !variable && m_codec->frame_size > 0) ? m_frameSize : take;
        checkAv(av_frame_get_buffer(m_frame, 0), "sample buffer");
        // Silence goes in first and the queued samples overwrite the front, which leaves a short
        // frame padded.
        av_samples_set_silence(m_frame->data, 0, m_frame->nb_samples, channels(), m_codec->sample_fmt);
        av_audio_fifo_read(m_fifo, reinterpret_cast<void **>(m_frame->data), take);
        m_frame->pts = m_next;
        // Times count samples, padding included: 0, 2048, 4096.
        m_next += m_frame->nb_samples;
        checkAv(avcodec_send_frame(m_codec, m_frame), "encoding sound");
        drain();
    }
}

void AudioEncoder::flush() {
    encodeFrames(true);
    int r = avcodec_send_frame(m_codec, nullptr);
    // An encoder that was flushed before answers with the end-of-file code, which is accepted.
    if (r != AVERROR_EOF)
        checkAv(r, "flushing the encoder");
    drain();
}

bool AudioEncoder::receive(AVPacket &packet) {
    if (m_pending.empty())
        return false;
    // av_packet_move_ref does not free what the target holds, so the caller's old data is released
    // first.
    av_packet_unref(&packet);
    av_packet_move_ref(&packet, m_pending.front());
    av_packet_free(&m_pending.front());
    m_pending.pop_front();
    return true;
}

// Runs after every frame, so the encoder has room for the next one. It ends when the encoder wants
// more input or is fully flushed; the packet allocated for that last try is freed.
void AudioEncoder::drain() {
    for (;;) {
        AVPacket *packet = av_packet_alloc();
        if (!packet)
            throw NodeError("out of memory");
        int r = avcodec_receive_packet(m_codec, packet);
        if (r < 0) {
            av_packet_free(&packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return;
            checkAv(r, "encoding sound");
        }
        m_pending.push_back(packet);
    }
}

}  // namespace kvr::nodekit
