// quorvane/dvd/png_file.cpp: one RGBA frame through the PNG encoder into a file.
#include "platform/moviedisc/core/dvd/png_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "platform/moviedisc/core/dvd/dvd_error.h"

namespace quorvane::dvd {

namespace {

// Encodes one RGBA picture to PNG in memory through libavcodec, then writes the bytes to a file.
// The struct owns the codec context, frame and packet, so that a throw from a later step still
// frees them; FFmpeg's free functions accept pointers that are still null.
struct PngEncoder {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~PngEncoder() {
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

}  // namespace

void writePngFile(const std::string& path, const RgbaPicture& picture,
                  const std::string& subject) {
    // Throws on each call, so the steps after a failed check never run.
    auto fail = [&](const std::string& why) {
        throw DvdError("cannot write the picture \"" + path + "\": " + why, subject);
    };
    const AVCodec* png = avcodec_find_encoder(AV_CODEC_ID_PNG);
    if (!png)
        fail("this FFmpeg has no PNG encoder");
    PngEncoder e;
    e.codec = avcodec_alloc_context3(png);
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.codec || !e.frame || !e.packet)
        throw std::bad_alloc();
    e.codec->width = picture.width;
    e.codec->height = picture.height;
    e.codec->pix_fmt = AV_PIX_FMT_RGBA;
    e.codec->time_base = AVRational{1, 25};
    // Four colours in large runs pack well at once; spumux reads the file only once.
    e.codec->compression_level = 1;
    if (avcodec_open2(e.codec, png, nullptr) < 0)
        fail("the PNG encoder does not open");
    e.frame->format = AV_PIX_FMT_RGBA;
    e.frame->width = picture.width;
    e.frame->height = picture.height;
    if (av_frame_get_buffer(e.frame, 0) < 0)
        throw std::bad_alloc();
    // Row by row, because FFmpeg may pad its rows: a picture 720 wide has 2880 bytes per row,
    // while linesize can be larger.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(e.frame->data[0] + size_t(y) * e.frame->linesize[0],
                    picture.rgba.data() + size_t(y) * picture.width * 4, size_t(picture.width) * 4);
    // The null frame ends the input, so the one picture's packet is due at once.
    if (avcodec_send_frame(e.codec, e.frame) < 0 || avcodec_send_frame(e.codec, nullptr) < 0 ||
        avcodec_receive_packet(e.codec, e.packet) < 0)
        fail("the PNG encoder failed");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(e.packet->data), e.packet->size);
    // Closed before the check, so that an error in flushing the last buffered bytes is noticed
    // too.
    out.close();
    if (!out)
        fail(std::strerror(errno));
}

}  // namespace quorvane::dvd
