// quorvane/image.cpp: picture decoding. JPEG goes through libjpeg so that its DCT scaling
// does most of a large photo's shrinking for free; everything else through FFmpeg.
#include "platform/moviedisc/core/image.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& why) {
    throw EngineError("cannot read picture \"" + path + "\": " + why);
}

void checkSize(const std::string& path, int64_t w, int64_t h) {
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535 || w * h > kMaxPicturePixels)
        fail(path, "picture size " + std::to_string(w) + "x" + std::to_string(h) +
                       " is too large or empty");
}

// ---- orientation ----

uint16_t read16(const uint8_t* p, bool le) {
    return le ? uint16_t(p[0] | p[1] << 8) : uint16_t(p[0] << 8 | p[1]);
}
uint32_t read32(const uint8_t* p, bool le) {
    return le ? uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24)
              : uint32_t(uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
}

/// Turns an image upright for EXIF orientation 2..8.
Image orient(Image in, int orientation) {
    if (orientation <= 1 || orientation > 8)
        return in;
    bool swap = orientation >= 5;
    Image out;
    out.whole = in.whole;
    out.width = swap ? in.height : in.width;
    out.height = swap ? in.width : in.height;
    out.rgba.resize(in.rgba.size());
    const int W = in.width, H = in.height;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sx = 0, sy = 0;
            switch (orientation) {
            case 2:
                sx = W - 1 - x, sy = y;
                break;
            case 3:
                sx = W - 1 - x, sy = H - 1 - y;
                break;
            case 4:
                sx = x, sy = H - 1 - y;
                break;
            case 5:
                sx = y, sy = x;
                break;
            case 6:
                sx = y, sy = H - 1 - x;
                break;  // stored turned left: turn right
            case 7:
                sx = W - 1 - y, sy = H - 1 - x;
                break;
            case 8:
                sx = W - 1 - y, sy = x;
                break;
            }
            std::memcpy(&out.rgba[(size_t(y) * out.width + x) * 4],
                        &in.rgba[(size_t(sy) * W + sx) * 4], 4);
        }
    }
    return out;
}

/// The fitted size's share of a picture's size, above 1 when it is smaller than need.
double fitShare(int width, int height, const PictureNeed& need) {
    const double c = std::fabs(std::cos(need.rotation)), n = std::fabs(std::sin(need.rotation));
    const double boxWidth = width * c + height * n, boxHeight = width * n + height * c;
    return std::min(need.width / boxWidth, need.height / boxHeight);
}

/// The size a picture of width x height is shrunk to for need; false when it is kept as it
/// is, up to a quarter larger than needed.
bool shrunkSize(int width, int height, const PictureNeed& need, int& w, int& h) {
    const double f = neededScale(width, height, need);
    if (f * 1.25 >= 1)
        return false;
    w = std::max(1, int(width * f + 0.5)), h = std::max(1, int(height * f + 0.5));
    return true;
}

SwsContext* areaScaler(int width, int height, int w, int h, const std::string& path) {
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, w, h, AV_PIX_FMT_RGBA,
                                     SWS_AREA, nullptr, nullptr, nullptr);
    if (!sws)
        fail(path, "cannot scale");
    return sws;
}

/// Area shrinking to about the fitted size (premultiplied bytes stay so).
Image shrink(Image in, const PictureNeed& need, const std::string& path) {
    Image out;
    if (!shrunkSize(in.width, in.height, need, out.width, out.height))
        return in;
    SwsContext* sws = areaScaler(in.width, in.height, out.width, out.height, path);
    out.rgba.resize(size_t(out.width) * out.height * 4);
    const uint8_t* src[1] = {in.rgba.data()};
    int srcStride[1] = {in.width * 4};
    uint8_t* dst[1] = {out.rgba.data()};
    int dstStride[1] = {out.width * 4};
    sws_scale(sws, src, srcStride, 0, in.height, dst, dstStride);
    sws_freeContext(sws);
    return out;
}

/// Premultiplies count R,G,B,A pixels by their alpha; true when every alpha is 255.
bool premultiply(uint8_t* rgba, size_t count) {
    bool opaque = true;
    for (uint8_t *p = rgba, *end = rgba + count * 4; p < end; p += 4) {
        const unsigned a = p[3];
        if (a == 255)
            continue;
        opaque = false;
        for (int c = 0; c < 3; ++c)
            p[c] = uint8_t((p[c] * a + 127) / 255);
    }
    return opaque;
}

// ---- JPEG ----

struct JpegErrors {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegMessage(j_common_ptr) {}  // the messages are read where they are raised

void onJpegError(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, e->message);
    longjmp(e->jump, 1);
}

/// libjpeg's warnings that mean lost pixels (a file cut short, damaged entropy-coded data):
/// libjpeg would fill the rest with grey, so they fail the picture as its errors do. The
/// others (odd markers, bytes between segments, unknown versions) leave the picture whole.
void onJpegWarning(j_common_ptr info, int level) {
    if (level >= 0)
        return;  // trace messages
    switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
        onJpegError(info);
        break;
    default:
        ++info->err->num_warnings;
    }
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

Image loadJpeg(const std::string& path, FILE* file, const PictureNeed& need, int& orientation) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = &onJpegError;
    errors.mgr.output_message = &onJpegMessage;
    errors.mgr.emit_message = &onJpegWarning;
    errors.message[0] = '\0';
    Image image;  // declared before setjmp: no object with a destructor is made after it
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        fail(path, errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (info.image_width > 65535 || info.image_height > 65535 ||
        int64_t(info.image_width) * info.image_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        checkSize(path, info.image_width, info.image_height);
    }
    // The first EXIF block that holds an orientation wins, as in the editor's reader.
    int found = 0;
    for (jpeg_saved_marker_ptr m = info.marker_list; m && !found; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            found = exifOrientation(m->data, m->data_length);
    orientation = found ? found : 1;
    info.out_color_space = JCS_EXT_RGBA;
    // The smallest scale n/8 that still fills the need (the need is upright, the file may
    // be stored turned).
    const bool turned = orientation >= 5 && orientation <= 8;
    const double share = neededScale(int(turned ? info.image_height : info.image_width),
                                     int(turned ? info.image_width : info.image_height), need);
    info.scale_num = unsigned(std::clamp(int(std::ceil(share * 8 - 1e-9)), 1, 8));
    info.scale_denom = 8;
    image.whole = info.scale_num == 8;
    jpeg_start_decompress(&info);
    image.width = int(info.output_width);
    image.height = int(info.output_height);
    image.rgba.resize(size_t(image.width) * image.height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &image.rgba[size_t(info.output_scanline) * image.width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

// ---- other formats ----

/// The frame's lines first to last..end, as plane pointers.
void framePlanesFrom(const AVFrame& frame, const AVPixFmtDescriptor& desc, int first,
                     const uint8_t* planes[4]) {
    for (int p = 0; p < 4; ++p) {
        planes[p] = frame.data[p];
        if (!planes[p] || (p == 1 && (desc.flags & AV_PIX_FMT_FLAG_PAL)))
            continue;  // the palette
        const bool chroma = (p == 1 || p == 2) && !(desc.flags & AV_PIX_FMT_FLAG_RGB);
        planes[p] += ptrdiff_t(first >> (chroma ? desc.log2_chroma_h : 0)) * frame.linesize[p];
    }
}

/// Turns a decoded frame into premultiplied R,G,B,A of the size need asks for, a band of
/// lines at a time: no full-size copy beside the decoder's own. False when it cannot.
bool convertFrame(const AVFrame& frame, const PictureNeed& need, const std::string& path,
                  Image& image, bool& opaque) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!desc)
        return false;
    constexpr int kBand = 16;  // lines; a whole number of chroma lines
    const int W = frame.width, H = frame.height;
    const bool alpha = desc->flags & AV_PIX_FMT_FLAG_ALPHA;
    image.width = W, image.height = H;
    const bool shrinking = shrunkSize(W, H, need, image.width, image.height);
    image.whole = !shrinking;
    image.rgba.resize(size_t(image.width) * image.height * 4);
    // swscale may write a little past a line's end: the band has a line and more to spare.
    std::vector<uint8_t> band(size_t(W) * (kBand + 1) * 4 + 256);
    SwsContext* reduce = shrinking ? areaScaler(W, H, image.width, image.height, path) : nullptr;
    SwsContext* convert = nullptr;
    bool ok = true;
    for (int y = 0; ok && y < H; y += kBand) {
        const int n = std::min(kBand, H - y);
        convert = sws_getCachedContext(convert, W, n, AVPixelFormat(frame.format), W, n,
                                       AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
        ok = convert != nullptr;
        if (!ok)
            break;
        const uint8_t* src[4];
        framePlanesFrom(frame, *desc, y, src);
        uint8_t* lines = band.data();
        uint8_t* dst[1] = {lines};
        int stride[1] = {W * 4};
        sws_scale(convert, src, frame.linesize, 0, n, dst, stride);
        if (alpha && !premultiply(lines, size_t(W) * n))
            opaque = false;
        if (shrinking) {
            const uint8_t* in[1] = {lines};
            uint8_t* out[1] = {image.rgba.data()};
            int outStride[1] = {image.width * 4};
            sws_scale(reduce, in, stride, y, n, out, outStride);
        } else {
            std::memcpy(&image.rgba[size_t(y) * W * 4], lines, size_t(W) * n * 4);
        }
    }
    sws_freeContext(convert);
    sws_freeContext(reduce);
    return ok;
}

Image loadWithFfmpeg(const std::string& path, const PictureNeed& need, bool& opaque) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        fail(path, "unknown or unreadable format");
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> formatOwner(
        format, [](AVFormatContext* f) { avformat_close_input(&f); });
    if (avformat_find_stream_info(format, nullptr) < 0)
        fail(path, "no picture found");
    int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0)
        fail(path, "no picture found");
    AVCodecParameters* par = format->streams[stream]->codecpar;
    checkSize(path, par->width, par->height);
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec)
        fail(path, "no decoder");
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> ctx(
        avcodec_alloc_context3(codec), [](AVCodecContext* c) { avcodec_free_context(&c); });
    avcodec_parameters_to_context(ctx.get(), par);
    ctx->thread_count = 1;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        fail(path, "cannot open decoder");
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool got = false;
    while (!got && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(ctx.get(), packet) >= 0)
            got = avcodec_receive_frame(ctx.get(), frame) >= 0;
        av_packet_unref(packet);
    }
    if (!got && avcodec_send_packet(ctx.get(), nullptr) >= 0)
        got = avcodec_receive_frame(ctx.get(), frame) >= 0;
    av_packet_free(&packet);
    if (got && (frame->decode_error_flags || (frame->flags & AV_FRAME_FLAG_CORRUPT))) {
        av_frame_free(&frame);
        fail(path, "damaged picture data");
    }
    Image image;
    if (got && frame->width > 0 && frame->height > 0) {
        checkSize(path, frame->width, frame->height);
        got = convertFrame(*frame, need, path, image, opaque);
    }
    av_frame_free(&frame);
    if (!got)
        fail(path, "corrupt picture data");
    return image;
}

}  // namespace

int exifOrientation(const uint8_t* data, size_t size) {
    if (size < 14 || std::memcmp(data, "Exif\0\0", 6) != 0)
        return 0;
    const uint8_t* tiff = data + 6;
    size_t n = size - 6;
    bool le = tiff[0] == 'I' && tiff[1] == 'I';
    if (!le && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 0;
    uint32_t ifd = read32(tiff + 4, le);
    if (ifd > n || n - ifd < 2)
        return 0;
    unsigned count = read16(tiff + ifd, le);
    for (unsigned i = 0; i < count; ++i) {
        size_t entry = ifd + 2 + size_t(i) * 12;
        if (entry + 12 > n)
            break;
        if (read16(tiff + entry, le) != 0x0112)
            continue;
        // Cameras and editors store it as SHORT, LONG or BYTE; the value stands in
        // the entry itself.
        uint32_t v = 0;
        switch (read16(tiff + entry + 2, le)) {
        case 1:
            v = tiff[entry + 8];
            break;
        case 3:
            v = read16(tiff + entry + 8, le);
            break;
        case 4:
            v = read32(tiff + entry + 8, le);
            break;
        default:
            return 0;
        }
        return v >= 1 && v <= 8 ? int(v) : 0;
    }
    return 0;
}

double neededScale(int width, int height, const PictureNeed& need) {
    if (need.width <= 0 || need.height <= 0 || width <= 0 || height <= 0)
        return 1;
    return std::min(1.0, fitShare(width, height, need));
}

bool servesNeed(const Image& image, const PictureNeed& need) {
    if (image.width <= 0 || image.height <= 0)
        return false;
    if (need.width <= 0 || need.height <= 0)
        return image.whole;
    // A picture a little smaller (a twentieth, or the half pixel a shrunk one's size was
    // rounded by) looks the same; another decoding of its file would cost far more.
    const double share = fitShare(image.width, image.height, need);
    const bool enough =
        image.whole || share <= std::max(1.05, 1 + 0.5 / std::min(image.width, image.height));
    return enough && share * 1.25 >= 1;
}

std::shared_ptr<Image> loadImage(const std::string& path, const PictureNeed& need) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        fail(path, std::strerror(errno));
    unsigned char magic[2] = {0, 0};
    size_t got = std::fread(magic, 1, 2, file.get());
    bool opaque = true;  // JPEG has no alpha
    if (got == 2 && magic[0] == 0xFF && magic[1] == 0xD8) {
        std::rewind(file.get());
        int orientation = 1;
        Image image = loadJpeg(path, file.get(), need, orientation);
        image = shrink(orient(std::move(image), orientation), need, path);
        auto result = std::make_shared<Image>(std::move(image));
        result->opaque = true;
        return result;
    }
    file.reset();
    auto result = std::make_shared<Image>(loadWithFfmpeg(path, need, opaque));
    result->opaque = opaque;
    return result;
}

}  // namespace quorvane
