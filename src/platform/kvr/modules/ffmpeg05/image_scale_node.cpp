// kvr/modules/ffmpeg05/image_scale_node.cpp: "ffmpeg05.imageconverter" (pixel format of the
// first downstream requirement) and "ffmpeg05.imageresizer" (size of the first downstream
// requirement, aspect kept with black borders). A picture that needs nothing passes as is;
// the engine's B,G,R,X pictures become yuv420p of the same size without swscale.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/slice_pool.h"
#include "platform/kvr/nodekit/usable_cores.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

// Accepts a null table, and falls back as well when the fraction is missing or either part is not
// positive, so callers can divide by the result.
double fractOf(kvr_table t, const char *name, double fallback) {
    int64_t num = 0, den = 0;
    if (t && kvr_tableGetFract(t, name, &num, &den) && num > 0 && den > 0)
        return double(num) / double(den);
    return fallback;
}

// Black in planar YUV is 16 for luma and 128 for chroma; zeros there would show green. RGB gets
// zeros.
void fillBlack(VideoPlanes &p) {
    const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(p.format);
    bool yuv = !(d->flags & AV_PIX_FMT_FLAG_RGB) && d->nb_components >= 3;
    for (int plane = 0; plane < 4 && p.data[plane]; ++plane) {
        // Chroma planes have fewer lines, rounded up: a yuv420p picture 577 lines high has 289.
        // Whole lines are filled, padding included.
        int lines = (plane == 1 || plane == 2) ? AV_CEIL_RSHIFT(p.height, d->log2_chroma_h) : p.height;
        uint8_t value = 0;
        if (yuv && (d->flags & AV_PIX_FMT_FLAG_PLANAR))
            value = plane == 0 ? 16 : 128;
        std::memset(p.data[plane], value, size_t(p.linesize[plane]) * lines);
    }
}

// Free callback that does nothing, since the planes belong to the picture tables.
void keepBuffer(void *, uint8_t *) {}

/// A frame over planes the caller owns: the buffer reference frees nothing.
struct BorrowedFrame {
    BorrowedFrame(AVPixelFormat format, int width, int height, uint8_t *const data[4], const int linesize[4])
        : frame(av_frame_alloc()) {
        if (!frame)
            throw NodeError("out of memory");
        frame->format = format;
        frame->width = width;
        frame->height = height;
        for (int p = 0; p < 4; ++p) {
            frame->data[p] = data[p];
            frame->linesize[p] = linesize[p];
        }
        static uint8_t anchor;
        // FFmpeg takes a frame without a buffer reference as not allocated: it would give the
        // target buffers of its own, and the result would never reach the caller's planes. The
        // one-byte anchor only fills that role. The planes have to outlive this object.
        frame->buf[0] = av_buffer_create(&anchor, 1, &keepBuffer, nullptr, 0);
        if (!frame->buf[0]) {
            // The destructor does not run when the constructor throws, so the frame is freed by
            // hand.
            av_frame_free(&frame);
            throw NodeError("out of memory");
        }
    }
    ~BorrowedFrame() { av_frame_free(&frame); }
    BorrowedFrame(const BorrowedFrame &) = delete;
    BorrowedFrame &operator=(const BorrowedFrame &) = delete;
    AVFrame *frame;
};

// Converts either the pixel format or the size of each picture, as m_resize says; the two small
// classes below only choose the mode and port names. For each picture, scale reads the downstream
// requirement, returns the input itself if nothing differs, and otherwise fills a new table. That
// goes through the sliced B,G,R,X routine when it fits, else through swscale. The swscale context
// and the thread pool are kept between pictures, as building them is costly.
class ImageScaleNode : public NodeBase {
public:
    ImageScaleNode(kvr_node node, const std::string &portBase, bool resize) : NodeBase(node), m_resize(resize) {
        m_in = addPort(KVR_PORT_IN, portBase + ".in", kPictureQueueLimit);
        m_out = addPort(KVR_PORT_OUT, portBase + ".out");
    }
    ~ImageScaleNode() override { sws_freeContext(m_sws); }

private:
    // No picture is held between calls, so a seek leaves nothing to discard; the node only has to
    // become runnable again.
    void command(kvr_table) override { setFinished(false); }

    void work() override {
        while (canPush(m_out)) {
            TableHandle t = take(m_in);
            if (!t)
                return;
            if (isEndOfStream(t.get())) {
                push(m_out, t.get());
                setFinished(true);
                return;
            }
            TableHandle out = scale(t.get());
            push(m_out, out.get());
        }
    }

    TableHandle scale(kvr_table in) {
        VideoPlanes src = readVideo(in);
        AVPixelFormat format = src.format;
        int width = src.width, height = src.height;
        double srcPar = fractOf(in, "pixelaspectratio", 1.0);
        double dstPar = srcPar;
        if (m_resize) {
            kvr_table want = requirement(m_out, "width");
            if (want) {
                width = static_cast<int>(kvr_tableGetInt(want, "width", width));
                height = static_cast<int>(kvr_tableGetInt(want, "height", height));
                // A requirement that gives a size but no pixel shape means square pixels, not the
                // shape of the source.
                dstPar = fractOf(want, "pixelaspectratio", 1.0);
            }
        } else if (kvr_table want = requirement(m_out, "format")) {
            AVPixelFormat f = pixelFormatOf(kvr_tableGetString(want, "format", nullptr));
            // An unknown or missing format name leaves the picture's format as it is.
            if (f != AV_PIX_FMT_NONE)
                format = f;
        }
        if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
            throw NodeError("requested picture size is invalid");
        if (format == src.format && width == src.width && height == src.height)
            return TableHandle::share(in);

        // The picture keeps its shape: fit it into the target and fill the rest black.
        int fitW = width, fitH = height;
        if (m_resize) {
            // Compares shapes as displayed, pixel shape included. For 1920x1080 square pixels into
            // 720x576 at 16/15, the source is 1.778 and the target 1.333, so fitH becomes 768 /
            // 1.778 = 432 and fitW stays 720. Shapes within one percent are stretched to the full
            // target rather than given thin borders. Sizes are rounded to even numbers for
            // subsampled chroma.
            double srcAspect = src.width * srcPar / src.height;
            double dstAspect = width * dstPar / height;
            if (srcAspect > dstAspect * 1.01)
                fitH = static_cast<int>(std::lround(width * dstPar / srcAspect / 2) * 2);
            else if (srcAspect < dstAspect / 1.01)
                fitW = static_cast<int>(std::lround(height * srcAspect / dstPar / 2) * 2);
            // Extreme shapes could round to 0, and rounding up could pass an odd target size; both
            // are held within 2 and the target.
            fitW = std::max(2, std::min(fitW, width));
            fitH = std::max(2, std::min(fitH, height));
        }
        // Either black fills the whole picture first or the conversion writes all of it.
        VideoPlanes dst;
        TableHandle out = newVideoTable(context(), in, format, width, height, dst, true);
        if (m_resize)
            kvr_tableSetFract(out.get(), "pixelaspectratio", 0, std::lround(dstPar * 1000), 1000);
        uint8_t *target[4] = {};
        // Offsets are made even so that they fall on whole chroma samples when chroma is halved.
        // With 432 lines in 576, y is 72; a difference of 10 gives 5, cut to 4.
        int x = (width - fitW) / 2 & ~1, y = (height - fitH) / 2 & ~1;
        if (fitW != width || fitH != height)
            fillBlack(dst);
        const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(format);
        // Moves each plane's start to the corner of the fitted area. In the example above, yuv420p
        // luma starts 72 lines down and chroma 36. A step is the bytes from one pixel to the next:
        // 4 for packed 32-bit pixels, 1 for planar 8-bit and 2 for planar 10-bit samples.
        for (int p = 0; p < 4 && dst.data[p]; ++p) {
            bool chroma = p == 1 || p == 2;
            int px = chroma ? x >> d->log2_chroma_w : x;
            int py = chroma ? y >> d->log2_chroma_h : y;
            int step = av_get_padded_bits_per_pixel(d) / 8;
            if (d->flags & AV_PIX_FMT_FLAG_PLANAR)
                step = (d->comp[0].depth + 7) / 8;
            target[p] = dst.data[p] + py * dst.linesize[p] + px * std::max(step, 1);
        }
        // The direct routine neither scales nor leaves borders, so it is used only if source,
        // fitted area and target all have the same size.
        if (fitW == src.width && fitH == src.height && fitW == width && fitH == height &&
            bgrxToYuv420Fits(src.format, format)) {
            convertInSlices(src, dst);
            return out;
        }
        SwsContext *sws = converter(src, fitW, fitH, format);
        if (!sws)
            throw NodeError("cannot convert " + pixelFormatName(src.format) + " to " + pixelFormatName(format));
        // Through the frame interface, which spreads the picture over the context's threads: the
        // conversion lies on the graph's one thread between rendering and encoding.
        BorrowedFrame from(src.format, src.width, src.height, src.data, src.linesize);
        // Has the fitted size but the line sizes of the whole target, so that swscale writes
        // inside the borders and leaves them black.
        BorrowedFrame to(format, fitW, fitH, target, dst.linesize);
        if (sws_scale_frame(sws, to.frame, from.frame) < 0)
            throw NodeError("cannot convert " + pixelFormatName(src.format) + " to " + pixelFormatName(format));
        return out;
    }

    /// A picture of a few lines stays on the graph's thread: waking the others costs more.
    void convertInSlices(const VideoPlanes &src, const VideoPlanes &dst) {
        if (src.height < 128) {
            convertBgrxToYuv420(src, dst, 0, src.height);
            return;
        }
        // Made once and kept, so threads are not started anew for each picture; a node that never
        // needs it starts none.
        if (!m_slices)
            m_slices = std::make_unique<SlicePool>(std::min(usableCores(), 16));
        m_slices->run(src.height, 2, [&](int first, int end) { convertBgrxToYuv420(src, dst, first, end); });
    }

    /// The context of the last conversion, made anew when the conversion changes; null when
    /// FFmpeg cannot convert.
    SwsContext *converter(const VideoPlanes &src, int width, int height, AVPixelFormat format) {
        const int key[6] = {src.width, src.height, int(src.format), width, height, int(format)};
        // Any change of size or format on either side calls for a new context, since these are
        // fixed once it is initialised.
        if (m_sws && std::equal(key, key + 6, m_key))
            return m_sws;
        sws_freeContext(m_sws);
        m_sws = sws_alloc_context();
        if (!m_sws)
            return nullptr;
        std::copy(key, key + 6, m_key);
        // Options, the thread count among them, take effect only if set before sws_init_context.
        av_opt_set_int(m_sws, "srcw", src.width, 0);
        av_opt_set_int(m_sws, "srch", src.height, 0);
        av_opt_set_int(m_sws, "src_format", src.format, 0);
        av_opt_set_int(m_sws, "dstw", width, 0);
        av_opt_set_int(m_sws, "dsth", height, 0);
        av_opt_set_int(m_sws, "dst_format", format, 0);
        av_opt_set_int(m_sws, "sws_flags", SWS_BICUBIC, 0);
        av_opt_set_int(m_sws, "threads", std::min(usableCores(), 16), 0);
        if (sws_init_context(m_sws, nullptr, nullptr) < 0) {
            sws_freeContext(m_sws);
            // A null context makes the next call try again, although m_key already holds this
            // conversion.
            m_sws = nullptr;
        }
        return m_sws;
    }

    bool m_resize;
    int m_in = 0;
    int m_out = 0;
    SwsContext *m_sws = nullptr;
    int m_key[6] = {};
    std::unique_ptr<SlicePool> m_slices;  // made for the first picture big enough
};

class ImageConverterNode : public ImageScaleNode {
public:
    // The port names use a base of their own, "ffmpeg05.imageconvert", and not the type name
    // passed in, which is ignored; the resizer does the same.
    ImageConverterNode(kvr_node node, const std::string &) : ImageScaleNode(node, "ffmpeg05.imageconvert", false) {}
};

class ImageResizerNode : public ImageScaleNode {
public:
    ImageResizerNode(kvr_node node, const std::string &) : ImageScaleNode(node, "ffmpeg05.imageresize", true) {}
};

}  // namespace

kvr_id createImageConverter(kvr_plugin plugin, kvr_graph graph) {
    return NodeBase::create<ImageConverterNode>(plugin, graph);
}

kvr_id createImageResizer(kvr_plugin plugin, kvr_graph graph) {
    return NodeBase::create<ImageResizerNode>(plugin, graph);
}

}  // namespace kvr::ffmpeg05
