// peru/gui/format/gif_image_loader.cpp: the first image of a GIF as RGBA pixels.
#include "peru/gui/format/gif_image_loader.h"

#include "peru/file_error.h"
#include "peru/gui/format/gif_reader.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Turns the first image of a GIF stream into four-byte pixels. The URI forms open a stream and
// pass it to the stream form, which tests the stream's own URI before decoding; the reader and its
// indices live only for that call.
constexpr const char* kIgnoreExtension = "peru.gui.CGIFImageLoader.ignoreExtension";
constexpr int32_t kShareRead = 1;

bool hasGIFName(const IURI* uri) { return uri && uri->isExtension(String(".gif")); }

P<IImage> decode(IInStream* stream, const IURI* uri) {
    CGIFReader reader(stream, uri);
    SGIFImage first;
    // Reaching the trailer before any image counts as corruption, and so does an image with
    // neither a local nor a global table to look its indices up in.
    if (!reader.readImage(first) || first.colours.empty())
        throw CFileCorruptedError(uri);

    CRGBAPixelFormat format(32, 8, 0, 8, 8, 8, 16, 8, 24);
    auto image = newObject<CRGBAImage>(SImageSize{first.width, first.height}, format);
    int32_t transparent = first.control.getTransparentIndex();
    // Without a control extension, an image with its own table takes the screen's background index
    // as transparent; with the global table the value stays -1, which no uint8_t index equals.
    if (!first.control.seen && first.localTable)
        transparent = reader.getBackgroundIndex();
    const uint8_t* index = first.indices.data();
    for (int32_t y = 0; y < first.height; ++y) {
        uint8_t* bytes = image->getPixels() + int64_t(y) * image->getStride();
        for (int32_t x = 0; x < first.width; ++x, ++index, bytes += 4) {
            // The reader has masked the indices to below the table size, so the lookup stays in
            // range. Entry 0x00332211 becomes 0xFF332211, stored as 11 22 33 FF; a transparent
            // pixel is four zero bytes.
            const uint32_t value = *index == transparent ? 0 : first.colours[*index] | 0xFF000000u;
            // Channel bytes are R, G, B, A in memory whatever the host order.
            bytes[0] = uint8_t(value);
            bytes[1] = uint8_t(value >> 8);
            bytes[2] = uint8_t(value >> 16);
            bytes[3] = uint8_t(value >> 24);
        }
    }
    return image;
}

}  // namespace

CGIFImageLoader::CGIFImageLoader() = default;
CGIFImageLoader::~CGIFImageLoader() = default;

P<IImage> CGIFImageLoader::tryLoadImage(IInStream* stream, const SImageLoadOptions& /*options*/) {
    P<IURI> uri = stream->getURI();
    if (!hasGIFName(uri.get()))
        return nullptr;
    return decode(stream, uri.get());
}

P<IImage> CGIFImageLoader::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    if (!options.getBool(kIgnoreExtension) && !hasGIFName(uri))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadImage(stream.get(), SImageLoadOptions());
}

P<IImage> CGIFImageLoader::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(stream, options);
    if (!image)
        throw CFileFormatNotSupportedError(stream->getURI().get());
    return image;
}

P<IImage> CGIFImageLoader::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    return tryLoadImage(uri, options);
}

}  // namespace peru::gui
