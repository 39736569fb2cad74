// quorvane/clip_source.cpp: FFmpeg decoding of clips. The picture of time t is the last
// one whose presentation time is not after t.
#include "platform/moviedisc/core/clip_source.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/media_input.h"

namespace quorvane {

namespace {

// Opens a clip, walks its pictures forward and hands out the one covering a requested time as an
// RGBA image. frameAt drives the rest: it seeks when the time lies behind or well ahead, calls
// decodeNext until the current picture covers it, then has convert crop, stretch and mirror that
// picture. m_frameTime ties the steps together, -1 meaning that no picture is current. Decoding
// failures go through one helper that puts the path in the message.
[[noreturn]] void fail(const std::string& path, const std::string& why) {
    throw EngineError("cannot read video \"" + path + "\": " + why);
}

}  // namespace

ClipSource::ClipSource(const std::string& path) : m_path(path) {
    // The next picture decodes beside the drawing of this one: inside a transition the
    // clip's decoding was a sixth of a frame's drawing, and the only part in series.
    openMediaInput(path, AVMEDIA_TYPE_VIDEO, "video", m_format, m_codec, m_stream, 2);
    AVStream* stream = m_format->streams[m_stream];
    if (int64_t(m_codec->width) * m_codec->height > kMaxPicturePixels) {
        // A constructor that throws gets no destructor call, so codec and format are released by
        // hand before fail.
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
        fail(path, "picture size too large");
    }
    m_timeBase = av_q2d(stream->time_base);
    AVRational rate = av_guess_frame_rate(m_format, stream, nullptr);
    // Without a usable rate the default of 0.04 s stays, so a picture still covers a span of time.
    if (rate.num > 0 && rate.den > 0)
        m_frameDuration = av_q2d(av_inv_q(rate));
    m_frame = av_frame_alloc();
    m_next = av_frame_alloc();
    m_packet = av_packet_alloc();
}

ClipSource::~ClipSource() {
    sws_freeContext(m_sws);
    av_packet_free(&m_packet);
    av_frame_free(&m_next);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
}

bool ClipSource::decodeNext() {
    for (;;) {
        // Receiving clears its target frame, so it goes into m_next and is swapped in on success;
        // at the end of the file m_frame still holds the last picture.
        int r = avcodec_receive_frame(m_codec, m_next);
        if (r >= 0) {
            std::swap(m_frame, m_next);
            int64_t pts = m_frame->best_effort_timestamp;
            // A picture without a timestamp follows its predecessor by one duration: after 1.00 s
            // at 25 pictures a second comes 1.04 s.
            m_frameTime = pts == AV_NOPTS_VALUE ? m_frameTime + m_frameDuration : pts * m_timeBase;
            return true;
        }
        if (r == AVERROR_EOF)
            return false;
        if (r != AVERROR(EAGAIN))
            fail(m_path, "corrupt video data");
        if (m_ended)
            return false;
        int got = av_read_frame(m_format, m_packet);
        if (got < 0) {
            // A failed read counts as the end. The null packet starts draining, so pictures the
            // decoder held back for reordering still come out.
            m_ended = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream && avcodec_send_packet(m_codec, m_packet) < 0) {
            av_packet_unref(m_packet);
            fail(m_path, "corrupt video data");
        }
        av_packet_unref(m_packet);
    }
}

void ClipSource::seek(double t) {
    int64_t target = int64_t(std::floor(t / m_timeBase));
    // Lands on a key picture at or before the target, from which frameAt decodes forward. With a
    // time base of 1/90000, 1.5 s is 135000.
    av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD);
    // Drops what was buffered at the old position and ends draining; a drained decoder takes no
    // packets until it is flushed.
    avcodec_flush_buffers(m_codec);
    m_ended = false;
    m_frameTime = -1;
    m_convertedTime = -1;
}

ClipFrame ClipSource::frameAt(double t, const Item& item) {
    const double epsilon = 1e-6;
    // Going back needs a seek, while a gap of up to two seconds ahead is simply decoded through.
    if (m_frameTime >= 0 && (t + epsilon < m_frameTime || t > m_frameTime + 2.0))
        seek(t);
    if (m_frameTime < 0 && t > 2.0)
        seek(t);
    // Decode until the current picture covers t (or the file ends).
    while (m_frameTime < 0 || m_frameTime + m_frameDuration <= t + epsilon)
        if (!decodeNext())
            break;
    // A time past the end keeps the last picture decoded; this fails when there was none.
    if (m_frameTime < 0)
        fail(m_path, "no picture at " + std::to_string(t) + " s");
    // The key is the picture's time alone, so a repeated request gets the image in the shape it
    // was first converted to.
    if (m_convertedTime != m_frameTime) {
        m_converted = convert(item);
        m_convertedTime = m_frameTime;
    }
    return {m_converted};
}

std::shared_ptr<Image> ClipSource::convert(const Item& item) {
    int w = m_frame->width, h = m_frame->height;
    int cx = 0, cy = 0, cw = w, ch = h;
    if (item.hasClip && item.clip.width > 0 && item.clip.height > 0) {
        cx = std::clamp(item.clip.x, 0, w - 1);
        cy = std::clamp(item.clip.y, 0, h - 1);
        // At least one pixel remains: x 700 and width 100 in a picture 720 wide give a cut of 20
        // columns.
        cw = std::clamp(item.clip.width, 1, w - cx);
        ch = std::clamp(item.clip.height, 1, h - cy);
    }
    AVRational aspect = m_frame->sample_aspect_ratio;
    if (item.forcedAspectNum > 0 && item.forcedAspectDen > 0)
        aspect = AVRational{item.forcedAspectNum, item.forcedAspectDen};
    double sar = aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1.0;
    // Pixel aspect is applied by enlarging one side, so no detail is dropped: 720x576 at 16:11
    // becomes 1047x576, and 720x480 at 8:9 becomes 720x540.
    int outW = std::max(1, int(std::lround(cw * std::max(sar, 1.0))));
    int outH = std::max(1, int(std::lround(ch / std::min(sar, 1.0))));
    m_sws = sws_getCachedContext(m_sws, w, h, AVPixelFormat(m_frame->format), w, h,
                                 AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_sws)
        fail(m_path, "unsupported pixel format");
    auto out = std::make_shared<Image>();
    out->width = outW, out->height = outH;
    out->opaque = true;
    out->rgba.resize(size_t(outW) * outH * 4);
    int stride[1] = {w * 4};
    // A picture shown whole and upright is converted straight into the frame's image
    // (swscale makes it opaque); else whole first, and the rectangle cut out while shaping.
    const bool whole = cx == 0 && cy == 0 && cw == w && ch == h && outW == w && outH == h &&
                       !item.mirrorHorizontal && !item.mirrorVertical;
    if (whole) {
        uint8_t* dst[1] = {out->rgba.data()};
        sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, h, dst, stride);
        return out;
    }
    m_whole.resize(size_t(w) * h * 4);
    uint8_t* dst[1] = {m_whole.data()};
    sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, h, dst, stride);
    for (int y = 0; y < outH; ++y) {
        int sy = cy + std::min(ch - 1, int(double(y) * ch / outH));
        if (item.mirrorVertical)
            sy = cy + ch - 1 - (sy - cy);
        for (int x = 0; x < outW; ++x) {
            int sx = cx + std::min(cw - 1, int(double(x) * cw / outW));
            if (item.mirrorHorizontal)
                sx = cx + cw - 1 - (sx - cx);
            const uint8_t* s = &m_whole[(size_t(sy) * w + sx) * 4];
            uint8_t* d = &out->rgba[(size_t(y) * outW + x) * 4];
            d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
        }
    }
    return out;
}

}  // namespace quorvane
