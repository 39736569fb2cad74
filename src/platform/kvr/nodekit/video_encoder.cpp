// kvr/nodekit/video_encoder.cpp: encoder set-up and zero-copy frame submission.
#include "platform/kvr/nodekit/video_encoder.h"

#include <algorithm>
#include <sstream>

extern "C" {
#include <libavutil/opt.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/codec_names.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/trial_open.h"
#include "platform/kvr/nodekit/uri_path.h"
#include "platform/kvr/nodekit/usable_cores.h"

namespace kvr::nodekit {

namespace {

int64_t entry(kvr_table t, const char *name, int64_t fallback = 0) { return kvr_tableGetInt(t, name, fallback); }

int clampInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < 0 ? 0 : static_cast<int>(v); }

void releaseTable(void *opaque, uint8_t *) { kvr_release(opaque); }

/// The encoder's threads: as asked; else x264's own choice, one and a half frame threads per
/// usable processor (with as many as processors it is 5-18 % slower at 1080p, and the
/// drawing of a production gives way to it); else as slices need them.
int threadCount(int64_t asked, const AVCodec &codec, int height) {
    if (asked > 0)
        return int(std::min<int64_t>(asked, 64));
    if (std::string(codec.name) == "libx264")
        return std::max(1, usableCores() * 3 / 2);
    return sliceThreads(height);
}

/// MPEG-2 level that fits the picture size (Main profile).
int mpeg2Level(int width, int height) {
    if (width <= 720 && height <= 576)
        return 8;  // Main
    if (width <= 1440 && height <= 1152)
        return 6;  // High-1440
    return 4;      // High
}

/// Raising steps of a quarter each: up to 28 times the asked rate.
constexpr int kFloorSteps = 15;

bool isBitrateTooLow(const std::string &refusal) {
    return refusal.find("bitrate too low") != std::string::npos ||
           refusal.find("bitrate is too low") != std::string::npos;
}

/// A quarter more for the mean rate; the bounds keep their distance to it.
void raiseBitrate(AVCodecContext &c) {
    c.bit_rate += c.bit_rate / 4 + 1;
    if (c.rc_max_rate > 0)
        c.rc_max_rate = std::max(c.rc_max_rate + c.rc_max_rate / 4 + 1, c.bit_rate);
    if (c.rc_min_rate > 0)
        c.rc_min_rate = std::min(c.rc_min_rate + c.rc_min_rate / 4 + 1, c.bit_rate);
}

}  // namespace

VideoEncoder::~VideoEncoder() {
    for (AVPacket *p : m_pending)
        av_packet_free(&p);
    av_frame_free(&m_frame);
    if (m_codec)
        av_freep(&m_codec->stats_in);  // the caller's to free
    avcodec_free_context(&m_codec);
}

void VideoEncoder::open(kvr_table d, int width, int height, AVRational frameRate,
                        bool deferSecondPass) {
    const char *format = kvr_tableGetString(d, "format", nullptr);
    const char *encoderName = encoderNameFor(format);
    if (!encoderName)
        throw NodeError(std::string("no video encoder for format ") + (format ? format : "(none)"));
    const AVCodec *codec = avcodec_find_encoder_by_name(encoderName);
    if (!codec)
        throw NodeError(std::string("FFmpeg has no encoder ") + encoderName);
    m_codec = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    if (!m_codec || !m_frame)
        throw NodeError("out of memory");
    AVCodecContext &c = *m_codec;
    c.width = static_cast<int>(entry(d, "width", width));
    c.height = static_cast<int>(entry(d, "height", height));
    if (c.width <= 0 || c.height <= 0 || c.width > 8192 || c.height > 8192)
        throw NodeError("video encoder without a valid picture size");
    int64_t num = frameRate.num, den = frameRate.den;
    kvr_tableGetFract(d, "framerate", &num, &den);
    if (num <= 0 || den <= 0 || num > 1000000 || den > 1000000)
        throw NodeError("video encoder without a valid frame rate");
    c.framerate = AVRational{static_cast<int>(num), static_cast<int>(den)};
    c.time_base = av_inv_q(c.framerate);
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.bit_rate = entry(d, "bitrate", 0);
    c.rc_max_rate = entry(d, "bitrate.max", 0);
    if (c.rc_max_rate < c.bit_rate)
        c.rc_max_rate = 0;
    c.rc_min_rate = entry(d, "bitrate.min", 0);
    if (c.rc_min_rate > c.bit_rate)
        c.rc_min_rate = 0;
    // A mean rate with a tolerance but no maximum: the tolerance bounds the rate, so that
    // the stream keeps to the share of the disc it was given rather than drifting above it.
    if (int64_t tol = entry(d, "bitrate.tolerance", 0); c.rc_max_rate == 0 && c.bit_rate > 0 &&
                                                        tol > 0 && entry(d, "vbvbuffersize", 0) > 0)
        c.rc_max_rate = c.bit_rate + tol;
    // A buffer size only bounds the rate together with a maximum rate.
    c.rc_buffer_size = c.rc_max_rate > 0 ? clampInt(entry(d, "vbvbuffersize", 0)) : 0;
    if (c.rc_max_rate > 0 && c.rc_buffer_size <= 0)
        c.rc_buffer_size = clampInt(c.rc_max_rate);  // one second at the maximum rate
    if (int64_t tol = entry(d, "bitrate.tolerance", 0); tol > 0)
        c.bit_rate_tolerance = clampInt(tol);
    c.gop_size = clampInt(entry(d, "gopsize", 12));
    c.max_b_frames = entry(d, "usebframes", 0) ? clampInt(entry(d, "bframe.countpernonbframe", 0)) : 0;
    // FFmpeg's MPEG-4 encoder pads a small B-frame up to the minimum rate with bits its own
    // decoder takes for a broken video packet; AVI needs no minimum rate.
    if (codec->id == AV_CODEC_ID_MPEG4 && c.max_b_frames > 0)
        c.rc_min_rate = 0;
    if (int64_t q = entry(d, "quantizer.min", 0); q > 0)
        c.qmin = clampInt(q);
    if (int64_t q = entry(d, "quantizer.max", 0); q > 0)
        c.qmax = clampInt(q);
    int64_t parNum = 1, parDen = 1;
    if (kvr_tableGetFract(d, "pixelaspectratio", &parNum, &parDen) && parNum > 0 && parDen > 0)
        c.sample_aspect_ratio = AVRational{static_cast<int>(parNum), static_cast<int>(parDen)};
    c.thread_count = threadCount(entry(d, "threads", 0), *codec, c.height);
    if (codec->id == AV_CODEC_ID_MPEG2VIDEO && kvr_tableHas(d, "mpeg2.profile")) {
        c.profile = FF_PROFILE_MPEG2_MAIN;
        c.level = mpeg2Level(c.width, c.height);
    }

    m_pass = static_cast<int>(entry(d, "twopass.pass", 0));
    if (m_pass == 1 || m_pass == 2) {
        const char *log = kvr_tableGetString(d, "twopass.loguri", nullptr);
        if (!log)
            throw NodeError("two-pass encoding without twopass.loguri");
        m_statsPath = uriToPath(log);
        bool x264 = codec->id == AV_CODEC_ID_H264;
        if (x264)
            av_opt_set(c.priv_data, "stats", m_statsPath.c_str(), 0);
        if (m_pass == 1) {
            c.flags |= AV_CODEC_FLAG_PASS1;
            if (!x264) {
                m_statsOut.open(m_statsPath, std::ios::binary | std::ios::trunc);
                if (!m_statsOut)
                    throw NodeError("cannot write the two-pass stats file " + m_statsPath);
            }
        } else {
            c.flags |= AV_CODEC_FLAG_PASS2;
            m_encoder = codec;
            if (deferSecondPass) {
                m_openPending = true;
                return;
            }
            openSecondPass();
            return;
        }
    }
    checkAv(avcodec_open2(m_codec, codec, nullptr), std::string("cannot open encoder ") + encoderName);
}

void VideoEncoder::openSecondPass() {
    m_openPending = false;
    if (m_encoder->id != AV_CODEC_ID_H264) {
        std::ifstream in(m_statsPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || text.str().empty())
            throw NodeError("cannot read the two-pass stats file " + m_statsPath);
        m_codec->stats_in = av_strdup(text.str().c_str());
        std::string refusal = trialOpenError(*m_codec, m_encoder);
        // The rate control refuses a rate that its first pass cannot reach even at its
        // coarsest quantiser; that floor depends on the pictures, so the rate is raised
        // until the encoder takes it rather than the run failing.
        for (int step = 0; step < kFloorSteps && isBitrateTooLow(refusal); ++step) {
            raiseBitrate(*m_codec);
            refusal = trialOpenError(*m_codec, m_encoder);
        }
        if (!refusal.empty())
            throw NodeError(std::string("cannot open encoder ") + m_encoder->name + ": " + refusal);
    }
    checkAv(avcodec_open2(m_codec, m_encoder, nullptr),
            std::string("cannot open encoder ") + m_encoder->name);
}

void VideoEncoder::send(kvr_table picture) {
    if (m_openPending)
        openSecondPass();
    VideoPlanes v = readVideo(picture);
    if (v.format != AV_PIX_FMT_YUV420P || v.width != m_codec->width || v.height != m_codec->height)
        throw NodeError("picture " + pixelFormatName(v.format) + " " + std::to_string(v.width) + "x" +
                        std::to_string(v.height) + " does not fit the encoder input");
    for (int p = 0; p < 3; ++p)
        if (v.linesize[p] <= 0)
            throw NodeError("encoder input with bottom-up lines");
    void *block = nullptr;
    size_t size = 0;
    kvr_tableGetData(picture, "data", &block, &size);
    // The frame refers to the table's block; the table lives as long as the encoder holds the frame.
    kvr_addRef(picture);
    AVBufferRef *buf = av_buffer_create(static_cast<uint8_t *>(block), size, &releaseTable, picture,
                                        AV_BUFFER_FLAG_READONLY);
    if (!buf) {
        kvr_release(picture);
        throw NodeError("out of memory");
    }
    av_frame_unref(m_frame);
    m_frame->buf[0] = buf;
    m_frame->format = v.format;
    m_frame->width = v.width;
    m_frame->height = v.height;
    for (int p = 0; p < 3; ++p) {
        m_frame->data[p] = v.data[p];
        m_frame->linesize[p] = v.linesize[p];
    }
    if (m_inputCopy.wanted())
        m_inputCopy.write(v.data, v.linesize, v.width, v.height);
    m_frame->pts = m_next++;
    m_frame->sample_aspect_ratio = m_codec->sample_aspect_ratio;
    int r = avcodec_send_frame(m_codec, m_frame);
    av_frame_unref(m_frame);
    checkAv(r, "encoding a picture");
    drain();
}

void VideoEncoder::flush() {
    if (m_openPending)
        openSecondPass();
    int r = avcodec_send_frame(m_codec, nullptr);
    if (r != AVERROR_EOF)
        checkAv(r, "flushing the encoder");
    drain();
}

bool VideoEncoder::receive(AVPacket &packet) {
    if (m_pending.empty())
        return false;
    av_packet_unref(&packet);
    av_packet_move_ref(&packet, m_pending.front());
    av_packet_free(&m_pending.front());
    m_pending.pop_front();
    return true;
}

void VideoEncoder::drain() {
    for (;;) {
        AVPacket *packet = av_packet_alloc();
        if (!packet)
            throw NodeError("out of memory");
        int r = avcodec_receive_packet(m_codec, packet);
        if (r < 0) {
            av_packet_free(&packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return;
            checkAv(r, "encoding");
        }
        m_pending.push_back(packet);
        writeStats();
    }
}

void VideoEncoder::writeStats() {
    if (m_pass == 1 && m_statsOut.is_open() && m_codec->stats_out) {
        m_statsOut << m_codec->stats_out;
        m_statsOut.flush();
        if (!m_statsOut)
            throw NodeError("cannot write the two-pass stats file " + m_statsPath);
    }
}

}  // namespace kvr::nodekit
