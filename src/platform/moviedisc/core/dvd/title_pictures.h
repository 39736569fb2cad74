// quorvane/dvd/title_pictures.h: the pictures of one title drawn ahead of its encoder on a
// thread of their own, and there converted to YUV 4:2:0 and narrowed from square pixels to
// the DVD's own, a few pictures alive at once whatever the title's length.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/moviedisc/core/dvd/dvd_format.h"

struct AVFrame;
struct SwsContext;

namespace quorvane {
class FramesAhead;
class VideoRenderer;
}  // namespace quorvane

namespace quorvane::dvd {

/// Made and used on the title's encoding thread, which also draws the graphic documents of
/// the pictures while it waits in next(). Throws what rendering throws (EngineError), and
/// DvdError (subject as given) when the scaler cannot be made or fails.
class TitlePictures {
public:
    /// One drawn picture; its memory goes back to the drawing when the object and every
    /// reference to `yuv` have gone, from any thread.
    class Picture {
    public:
        Picture() = default;
        ~Picture();
        Picture(Picture&& other) noexcept;
        Picture& operator=(Picture&& other) noexcept;

        /// The square-pixel render: B,G,R,X of the format's render width and height.
        const uint8_t* bgrx() const { return m_bgrx; }
        /// True when the bytes equal those of the picture before, which were converted.
        bool repeated() const { return !m_yuv; }
        /// The picture in the format's width and height, yuv420p; null when repeated().
        const AVFrame* yuv() const { return m_yuv; }

    private:
        friend class TitlePictures;
        void release();
        AVFrame* m_yuv = nullptr;
        const uint8_t* m_bgrx = nullptr;
        void* m_block = nullptr;  // given back with m_yuv, or here when repeated
        void (*m_giveBack)(void* user, void* block) = nullptr;
        void* m_user = nullptr;
    };

    /// Draws pictures 0 to count - 1 of `video` (made at the format's render size), picture
    /// p at the video's time of p or `stillFrom` seconds, whichever is earlier. `video` is
    /// this object's own to use until it goes.
    TitlePictures(VideoRenderer& video, const DvdFormat& format, double stillFrom, int64_t count,
                  std::string subject);
    ~TitlePictures();
    TitlePictures(const TitlePictures&) = delete;
    TitlePictures& operator=(const TitlePictures&) = delete;

    /// The next picture; waits until it is drawn. At most `count` times.
    Picture next();

private:
    struct Layout;
    void release();
    void draw(int64_t picture, uint8_t* block);

    VideoRenderer& m_video;
    const DvdFormat m_format;
    const double m_stillFrom;
    const std::string m_subject;
    std::unique_ptr<Layout> m_layout;
    SwsContext* m_scaler = nullptr;        // the drawing thread's
    AVFrame* m_square = nullptr;           // the drawing thread's: the render in YUV
    AVFrame* m_scaled = nullptr;           // the drawing thread's: the block's planes
    std::unique_ptr<FramesAhead> m_ahead;  // last: draws with the members above
};

}  // namespace quorvane::dvd
