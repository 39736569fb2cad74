// peru/gui/format/jpg/jpg_loader.cpp: name test, decoding phases and the CMYK rule.
#include "peru/gui/format/jpg/jpg_loader.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/gui/format/jpg/jpeg_error_manager.h"
#include "peru/gui/format/jpg/stream_source.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/mime_type.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui::format::jpg {

namespace {

constexpr int32_t kShareRead = 1;

// A progressive file may split its data into any number of scans, each a
// pass over the whole picture: more than libjpeg-turbo's own tools accept are
// refused.
constexpr int kMaxScans = 500;

struct SDecoder {
    jpeg_decompress_struct info;
    SJumpErrorManager errors;
    jpeg_progress_mgr progress;
    bool created;
};

void limitScans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > kMaxScans) {
        common->err->msg_code = JERR_BAD_SCAN_SCRIPT;
        common->err->error_exit(common);
    }
}

// The two phases below run libjpeg under a jump target: they hold no C++
// object with a destructor, and a fatal error makes them answer false.

// Whether the data after the header can hold the picture it promises: each
// 8 x 8 block of a Huffman-coded picture takes at least one bit. Arithmetic
// coding has no such floor, and a stream of unknown length is taken on trust.
bool canHoldPicture(j_decompress_ptr info) {
    const int64_t left = bytesLeft(info);
    if (info->arith_code || left < 0)
        return true;
    int64_t blocks = 0;
    for (int c = 0; c < info->num_components; ++c)
        blocks += int64_t(info->comp_info[c].width_in_blocks) * info->comp_info[c].height_in_blocks;
    return left * 8 >= blocks;
}

// A header whose data is missing or too short for its picture answers false:
// libjpeg would still allocate the whole picture (a progressive file's
// coefficients, then the rows) and fill what is missing with grey.
bool readHeader(SDecoder* decoder, IInStream* stream) {
    decoder->info.err = initJumpErrorManager(&decoder->errors);
    if (setjmp(decoder->errors.jump))
        return false;
    decoder->created = true;
    jpeg_create_decompress(&decoder->info);
    // libjpeg's own buffers (a progressive file's coefficients) stay within
    // the picture budget: beyond it libjpeg fails for want of a backing store.
    decoder->info.mem->max_memory_to_use = long(kMaxPictureBytes);
    decoder->progress.progress_monitor = limitScans;
    decoder->info.progress = &decoder->progress;
    initStreamSource(&decoder->info, stream);
    jpeg_read_header(&decoder->info, TRUE);
    jpeg_calc_output_dimensions(&decoder->info);
    return hasMoreData(&decoder->info) && canHoldPicture(&decoder->info);
}

bool readRows(SDecoder* decoder, uint8_t* pixels, size_t rowBytes) {
    if (setjmp(decoder->errors.jump))
        return false;
    jpeg_decompress_struct* info = &decoder->info;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + size_t(info->output_scanline) * rowBytes;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

void destroy(SDecoder* decoder) {
    if (decoder->created)
        jpeg_destroy_decompress(&decoder->info);
    decoder->created = false;
}

// Destroys the decompressor whichever way the C++ side leaves.
class CDecoderGuard {
public:
    explicit CDecoderGuard(SDecoder* decoder) : m_decoder(decoder) {}
    ~CDecoderGuard() { destroy(m_decoder); }
    CDecoderGuard(const CDecoderGuard&) = delete;
    CDecoderGuard& operator=(const CDecoderGuard&) = delete;

private:
    SDecoder* m_decoder;
};

// Ink values as libjpeg delivers them (Adobe files store them inverted, so
// 255 means no ink): R = C x K / 255 in doubles, truncated, through one
// table of all 65536 pairs.
void convertCMYK(uint8_t* pixels, int64_t count) {
    std::vector<uint8_t> product(256 * 256);
    for (int k = 0; k < 256; ++k)
        for (int c = 0; c < 256; ++c)
            product[size_t(k * 256 + c)] = uint8_t((c / 255.0) * 255.0 * (k / 255.0));
    for (int64_t i = 0; i < count; ++i, pixels += 4) {
        const uint8_t* row = product.data() + size_t(pixels[3]) * 256;
        pixels[0] = row[pixels[0]];
        pixels[1] = row[pixels[1]];
        pixels[2] = row[pixels[2]];
        pixels[3] = 255;
    }
}

P<IImage> decode(IInStream* stream, const IURI* uri) {
    SDecoder decoder;
    std::memset(&decoder, 0, sizeof(decoder));
    CDecoderGuard guard(&decoder);
    if (!readHeader(&decoder, stream))
        throw CFileCorruptedError(uri);

    const jpeg_decompress_struct& info = decoder.info;
    int32_t components = info.output_components;
    bool cmyk = info.out_color_space == JCS_CMYK;
    if (components != 1 && components != 3 && !(components == 4 && cmyk))
        throw CFileFormatNotSupportedError(uri);
    checkPictureSize(info.output_width, info.output_height, uri);
    int64_t pixelCount = int64_t(info.output_width) * info.output_height;

    // A grey byte is red, green and blue at once.
    int32_t colourOffset = components == 1 ? 0 : 8;
    CRGBAPixelFormat format(components * 8, 8, 0, 8, colourOffset, 8, 2 * colourOffset, 0, 0);
    auto image = newObject<CRGBAImage>(
        SImageSize{int32_t(info.output_width), int32_t(info.output_height)}, format);
    if (!readRows(&decoder, image->getPixels(), size_t(info.output_width) * components))
        throw CFileCorruptedError(uri);
    if (cmyk)
        convertCMYK(image->getPixels(), pixelCount);
    return image;
}

}  // namespace

bool isJPEG(const IURI* uri) {
    if (!uri)
        return false;
    if (uri->isExtension(String(".jpg")) || uri->isExtension(String(".jpeg")))
        return true;
    String mimeType = uri->getQueryParameter(String("mimetype"));
    if (mimeType->isEmpty())
        return false;
    try {
        CMimeType type(mimeType);
        return type.getType() == String("image") && type.getSubtype() == String("jpeg");
    } catch (const CException&) {
        return false;  // a malformed MIME type names no JPEG
    }
}

CJPGLoader::CJPGLoader() = default;
CJPGLoader::~CJPGLoader() = default;

P<IImage> CJPGLoader::tryLoadImage(IInStream* stream, const SImageLoadOptions& /*options*/) {
    P<IURI> uri = stream->getURI();
    if (!isJPEG(uri.get()))
        return nullptr;
    return decode(stream, uri.get());
}

P<IImage> CJPGLoader::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    if (!isJPEG(uri))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadImage(stream.get(), options);
}

P<IImage> CJPGLoader::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(stream, options);
    if (!image)
        throw CFileFormatNotSupportedError(nullptr);
    return image;
}

P<IImage> CJPGLoader::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    P<IInStream> stream = openInStream(uri, kShareRead);
    return loadImage(stream.get(), options);
}

}  // namespace peru::gui::format::jpg
