// quorvane/dvd/title_pictures.cpp: one block per picture holds its DVD planes, its render
// and whether it repeats the picture before. The drawing thread fills it: the renderer, the
// file productions' conversion to YUV at the render's size (swscale's own from B,G,R,X took
// four times as long), then swscale narrows the planes (bicubic). The encoding thread lends
// the planes to the encoder and gives the block back when the last reference goes.
#include "platform/moviedisc/core/dvd/title_pictures.h"

#include <algorithm>
#include <new>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/kvr/nodekit/usable_cores.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/frames_ahead.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane::dvd {

namespace {

/// Pictures alive at most: drawn ahead, the one being encoded, and the last one converted,
/// which the writer keeps for repeats and the encoder may still refer to; four leave two
/// to draw ahead while both are kept.
constexpr int kPicturesAlive = 4;

constexpr size_t kAlign = 64;

size_t aligned(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

/// The block stays the drawing's while the scaler refers to it.
void keepBlock(void*, uint8_t*) {}

/// Gives a block lent to FFmpeg back when its last reference goes.
void giveLentBlock(void* opaque, uint8_t*) {
    std::unique_ptr<FramesAhead::Frame> frame(static_cast<FramesAhead::Frame*>(opaque));
    frame->giveBack(frame->user, frame->block);
}

}  // namespace

/// Where a block holds what: the planes first, each line 64-byte aligned.
struct TitlePictures::Layout {
    explicit Layout(const DvdFormat& f)
        : lumaDelta(int(aligned(size_t(f.width)))), chromaDelta(int(aligned(size_t(f.width / 2)))),
          chroma(size_t(lumaDelta) * f.height),
          planes(chroma + 2 * size_t(chromaDelta) * (f.height / 2)), render(aligned(planes)),
          repeated(render + size_t(f.renderWidth) * f.height * 4), bytes(aligned(repeated + 1)) {}

    const int lumaDelta, chromaDelta;
    const size_t chroma;    // offset of the U plane; V follows it
    const size_t planes;    // bytes of the three planes
    const size_t render;    // offset of the B,G,R,X render
    const size_t repeated;  // offset of the byte telling a repeated picture
    const size_t bytes;

    void point(AVFrame& frame, uint8_t* block) const {
        frame.data[0] = block;
        frame.data[1] = block + chroma;
        frame.data[2] = frame.data[1] + size_t(chromaDelta) * (frame.height / 2);
        frame.linesize[0] = lumaDelta;
        frame.linesize[1] = frame.linesize[2] = chromaDelta;
    }
};

TitlePictures::Picture::~Picture() { release(); }

void TitlePictures::Picture::release() {
    if (m_yuv)
        av_frame_free(&m_yuv);
    else if (m_block)
        m_giveBack(m_user, m_block);
    m_block = nullptr;
    m_bgrx = nullptr;
}

TitlePictures::Picture::Picture(Picture&& other) noexcept { *this = std::move(other); }

TitlePictures::Picture& TitlePictures::Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        release();
        m_yuv = std::exchange(other.m_yuv, nullptr);
        m_bgrx = std::exchange(other.m_bgrx, nullptr);
        m_block = std::exchange(other.m_block, nullptr);
        m_giveBack = other.m_giveBack;
        m_user = other.m_user;
    }
    return *this;
}

TitlePictures::TitlePictures(VideoRenderer& video, const DvdFormat& format, double stillFrom,
                             int64_t count, std::string subject)
    : m_video(video), m_format(format), m_stillFrom(stillFrom), m_subject(std::move(subject)),
      m_layout(std::make_unique<Layout>(format)) {
    m_square = av_frame_alloc();
    m_scaled = av_frame_alloc();
    m_scaler = sws_alloc_context();
    if (!m_square || !m_scaled || !m_scaler) {
        release();
        throw std::bad_alloc();
    }
    // Square pixels to the DVD's own; in slices on threads of its own, as the file
    // productions' scaler.
    av_opt_set_int(m_scaler, "srcw", format.renderWidth, 0);
    av_opt_set_int(m_scaler, "srch", format.height, 0);
    av_opt_set_int(m_scaler, "src_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(m_scaler, "dstw", format.width, 0);
    av_opt_set_int(m_scaler, "dsth", format.height, 0);
    av_opt_set_int(m_scaler, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(m_scaler, "sws_flags", SWS_BICUBIC, 0);
    av_opt_set_int(m_scaler, "threads", std::min(kvr::nodekit::usableCores(), 16), 0);
    if (int r = sws_init_context(m_scaler, nullptr, nullptr); r < 0) {
        release();
        throw DvdError("cannot convert pictures for the MPEG-2 encoder: " +
                           kvr::nodekit::avErrorText(r),
                       m_subject);
    }
    m_square->format = AV_PIX_FMT_YUV420P;
    m_square->width = format.renderWidth;
    m_square->height = format.height;
    if (av_frame_get_buffer(m_square, 0) < 0) {
        release();
        throw std::bad_alloc();
    }
    m_scaled->format = AV_PIX_FMT_YUV420P;
    m_scaled->width = format.width;
    m_scaled->height = format.height;
    try {
        m_ahead = std::make_unique<FramesAhead>(
            count, m_layout->bytes, kPicturesAlive,
            [this](int64_t picture, uint8_t* block) { draw(picture, block); });
    } catch (...) {
        release();
        throw;
    }
}

TitlePictures::~TitlePictures() {
    m_ahead.reset();  // the drawing ends before what it uses goes
    release();
}

void TitlePictures::release() {
    av_frame_free(&m_square);
    av_frame_free(&m_scaled);
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
}

void TitlePictures::draw(int64_t picture, uint8_t* block) {
    const Layout& l = *m_layout;
    uint8_t* bgrx = block + l.render;
    m_video.render(std::min(m_video.frameTime(picture), m_stillFrom), bgrx);
    const bool repeated = picture > 0 && m_video.repeatsPrevious();
    block[l.repeated] = repeated;
    if (repeated)
        return;
    kvr::nodekit::VideoPlanes from, to;
    from.format = AV_PIX_FMT_BGR0;
    from.width = to.width = m_format.renderWidth;
    from.height = to.height = m_format.height;
    from.data[0] = bgrx;
    from.linesize[0] = m_format.renderWidth * 4;
    to.format = AV_PIX_FMT_YUV420P;
    for (int i = 0; i < 3; ++i) {
        to.data[i] = m_square->data[i];
        to.linesize[i] = m_square->linesize[i];
    }
    kvr::nodekit::convertBgrxToYuv420(from, to, 0, m_format.height);
    // The scaler refers to the block for the call only: lent without a copy.
    m_scaled->buf[0] = av_buffer_create(block, l.planes, &keepBlock, nullptr, 0);
    if (!m_scaled->buf[0])
        throw std::bad_alloc();
    l.point(*m_scaled, block);
    const int r = sws_scale_frame(m_scaler, m_scaled, m_square);
    av_buffer_unref(&m_scaled->buf[0]);
    if (r < 0)
        throw DvdError("cannot convert a picture for the MPEG-2 encoder: " +
                           kvr::nodekit::avErrorText(r),
                       m_subject);
}

TitlePictures::Picture TitlePictures::next() {
    const FramesAhead::Frame frame = m_ahead->next();
    auto* block = static_cast<uint8_t*>(frame.block);
    const Layout& l = *m_layout;
    Picture picture;
    picture.m_bgrx = block + l.render;
    picture.m_block = block;
    picture.m_giveBack = frame.giveBack;
    picture.m_user = frame.user;
    if (block[l.repeated])
        return picture;
    AVFrame* yuv = av_frame_alloc();
    auto* lent = new (std::nothrow) FramesAhead::Frame(frame);
    AVBufferRef* buffer = yuv && lent ? av_buffer_create(block, l.planes, &giveLentBlock, lent,
                                                         AV_BUFFER_FLAG_READONLY)
                                      : nullptr;
    if (!buffer) {
        av_frame_free(&yuv);
        delete lent;
        throw std::bad_alloc();  // the picture gives the block back
    }
    yuv->format = AV_PIX_FMT_YUV420P;
    yuv->width = m_format.width;
    yuv->height = m_format.height;
    yuv->buf[0] = buffer;
    l.point(*yuv, block);
    picture.m_yuv = yuv;  // holds the block from here on
    return picture;
}

}  // namespace quorvane::dvd
