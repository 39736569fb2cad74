// quorvane/loudness.cpp: sound decoded with FFmpeg, converted to float, measured by
// libebur128.
#include "platform/moviedisc/core/loudness.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <ebur128.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/media_input.h"
#include "platform/moviedisc/core/paths.h"

namespace quorvane {

namespace {

/// Everything one measurement holds open; freed in any case.
struct LoudnessSession {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    ebur128_state* meter = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<float> samples;
    // Channels of the interleaved floats; the converter's output, the buffer size and the meter
    // must agree on this one number.
    int channels = 0;

    ~LoudnessSession() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        // The FFmpeg calls take null pointers, so a session that failed half way is freed too;
        // ebur128_destroy reads through its pointer and needs the check.
        if (meter)
            ebur128_destroy(&meter);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    void feed(const AVFrame& decoded) {
        // An upper bound in samples per channel, counting what the converter still holds; 1024
        // stereo samples need room for at least 2048 floats.
        int capacity = swr_get_out_samples(resampler, decoded.nb_samples);
        if (capacity <= 0)
            return;
        samples.resize(size_t(capacity) * channels);
        uint8_t* out = reinterpret_cast<uint8_t*>(samples.data());
        int converted = swr_convert(resampler, &out, capacity,
                                    const_cast<const uint8_t**>(decoded.extended_data),
                                    decoded.nb_samples);
        // Only the converted samples are measured, not the whole buffer, whose end may hold
        // leftovers of an earlier frame.
        if (converted > 0)
            ebur128_add_frames_float(meter, samples.data(), size_t(converted));
    }

    // Takes frames until the decoder wants another packet, has ended or fails; one packet may give
    // none or several.
    void drainDecoder() {
        while (avcodec_receive_frame(codec, frame) == 0) {
            feed(*frame);
            av_frame_unref(frame);
        }
    }
};

}  // namespace

double measureLoudness(const std::string& path) {
    LoudnessSession s;
    int stream = -1;
    openMediaInput(resolvePath(path), AVMEDIA_TYPE_AUDIO, "sound", s.format, s.codec, stream);
    // More than 8 channels are mixed down to 8 by the converter.
    s.channels = std::clamp(s.codec->ch_layout.nb_channels, 1, 8);
    AVChannelLayout layout;
    av_channel_layout_default(&layout, s.channels);
    // A stream may state only its number of channels; the default layout for that number then
    // stands in for the input's.
    AVChannelLayout* inLayout = s.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC
                                          ? &layout
                                          : &s.codec->ch_layout;
    // The rate is the same on both sides, so only sample format and channel layout change.
    if (swr_alloc_set_opts2(&s.resampler, &layout, AV_SAMPLE_FMT_FLT, s.codec->sample_rate,
                            inLayout, s.codec->sample_fmt, s.codec->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(s.resampler) < 0)
        throw EngineError("cannot read sound \"" + path + "\": unsupported sample format");
    s.meter = ebur128_init(unsigned(s.channels), unsigned(s.codec->sample_rate), EBUR128_MODE_I);
    if (!s.meter)
        throw EngineError("cannot measure sound \"" + path + "\"");
    if (s.channels == 6) {
        // 5.1 in FFmpeg's order: the low-frequency channel does not count.
        ebur128_set_channel(s.meter, 3, EBUR128_UNUSED);
    }
    while (av_read_frame(s.format, s.packet) >= 0) {
        // Packets of other streams are passed over, and one the decoder refuses is dropped without
        // ending the measurement.
        if (s.packet->stream_index == stream && avcodec_send_packet(s.codec, s.packet) >= 0)
            s.drainDecoder();
        av_packet_unref(s.packet);
    }
    // The null packet marks the end, making the decoder give up frames it held back; without it
    // the last sounds would go unmeasured.
    avcodec_send_packet(s.codec, nullptr);
    s.drainDecoder();
    double lufs = -HUGE_VAL;
    if (ebur128_loudness_global(s.meter, &lufs) != EBUR128_SUCCESS)
        throw EngineError("cannot measure sound \"" + path + "\"");
    return lufs;
}

double gainToTarget(double lufs) {
    // Minus infinity would otherwise clamp to the full 20 dB, a gain of 10.
    if (!std::isfinite(lufs))
        return 1.0;
    // -24 LUFS gives +6 dB, a gain of about 2; -50 would need 32 dB and gets 20.
    double db = std::clamp(kLoudnessTarget - lufs, -kMaxLoudnessGainDb, kMaxLoudnessGainDb);
    return std::pow(10.0, db / 20.0);
}

}  // namespace quorvane
