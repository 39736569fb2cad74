// peru/gui/format/mng/jng_saver.cpp: the two JPEG streams and the JNG chunks.
#include "peru/gui/format/mng/jng_saver.h"

#include <cstring>
#include <string>
#include <vector>

#include <jerror.h>

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/jpg/jpeg_error_manager.h"
#include "peru/gui/format/mng/mng_error.h"
#include "peru/gui/format/mng/mng_library.h"
#include "peru/gui/format/rgba_pixel_format.h"

namespace peru::gui::format::mng {

namespace {

using jpg::SJumpErrorManager;

constexpr int32_t kAlphaQuality = 90;
constexpr size_t kOutputBufferSize = 8192;

// Collects the compressed bytes in memory.
struct SMemoryDestination {
    jpeg_destination_mgr manager;
    JOCTET buffer[kOutputBufferSize];
    std::vector<uint8_t>* output;
};

// Everything `compress` changes lives here, in its caller's frame, so the state is still valid
// after a jump. Only plain data and raw pointers are held, which is what lets `compressPixels`
// clear it with `memset`.
struct SEncoder {
    jpeg_compress_struct info;
    SJumpErrorManager errors;
    SMemoryDestination destination;
    char message[JMSG_LENGTH_MAX];
    bool created;
};

// An exception must not pass through libjpeg's C frames, so lack of memory becomes a false answer.
// The callers raise the libjpeg error only once this frame, with its try block, has been left.
bool appendBytes(std::vector<uint8_t>* output, const JOCTET* bytes, size_t count) noexcept {
    try {
        output->insert(output->end(), bytes, bytes + count);
        return true;
    } catch (...) {
        return false;  // reported as a libjpeg write error by the caller
    }
}

void initDestination(j_compress_ptr info) {
    // The cast works because `manager` is the first member of `SMemoryDestination`.
    auto* destination = reinterpret_cast<SMemoryDestination*>(info->dest);
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = kOutputBufferSize;
}

boolean emptyOutputBuffer(j_compress_ptr info) {
    auto* destination = reinterpret_cast<SMemoryDestination*>(info->dest);
    // The whole buffer is taken whatever `free_in_buffer` says: libjpeg does not keep that field
    // current when it calls here, and expects all 8192 bytes to be consumed.
    if (!appendBytes(destination->output, destination->buffer, kOutputBufferSize))
        ERREXIT(info, JERR_FILE_WRITE);
    initDestination(info);
    return TRUE;
}

void termDestination(j_compress_ptr info) {
    auto* destination = reinterpret_cast<SMemoryDestination*>(info->dest);
    // Only the used part of the last buffer is added. A JPEG of 20000 bytes was emptied twice
    // (16384 bytes), so 4576 are free here and 3616 are appended.
    size_t count = kOutputBufferSize - destination->manager.free_in_buffer;
    if (!appendBytes(destination->output, destination->buffer, count))
        ERREXIT(info, JERR_FILE_WRITE);
}

// Runs libjpeg under a jump target: no C++ object with a destructor lives in
// this frame, and a fatal error answers false with libjpeg's message.
bool compress(SEncoder* encoder, const uint8_t* pixels, int32_t width, int32_t height,
              int32_t components, J_COLOR_SPACE space, int32_t quality) {
    encoder->info.err = jpg::initJumpErrorManager(&encoder->errors);
    // A fatal error in any libjpeg call below lands here. The text is formatted into the encoder
    // at once, while the error manager still holds the code and its parameters.
    if (setjmp(encoder->errors.jump)) {
        encoder->errors.manager.format_message(j_common_ptr(&encoder->info), encoder->message);
        return false;
    }
    // Set before the create call, so that a failure inside it still leads to
    // `jpeg_destroy_compress`, which accepts a half-made object.
    encoder->created = true;
    jpeg_create_compress(&encoder->info);
    jpeg_compress_struct* info = &encoder->info;
    info->image_width = JDIMENSION(width);
    info->image_height = JDIMENSION(height);
    info->input_components = components;
    info->in_color_space = space;
    encoder->destination.manager.init_destination = initDestination;
    encoder->destination.manager.empty_output_buffer = emptyOutputBuffer;
    encoder->destination.manager.term_destination = termDestination;
    info->dest = &encoder->destination.manager;
    // The defaults depend on `in_color_space`, so that is set before; they also reset the quality,
    // so `jpeg_set_quality` has to follow.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    // Calls `initDestination`, and rejects an image with a zero side or one too large for JPEG;
    // the save then raises before anything is written.
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        auto row = const_cast<JSAMPROW>(pixels + size_t(info->next_scanline) * width * components);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

// One JPEG stream of `components` bytes per pixel; `CMNGError` when libjpeg fails.
std::vector<uint8_t> compressPixels(const std::vector<uint8_t>& pixels, SImageSize size,
                                    int32_t components, J_COLOR_SPACE space, int32_t quality) {
    std::vector<uint8_t> output;
    SEncoder encoder;
    std::memset(&encoder, 0, sizeof(encoder));
    encoder.destination.output = &output;
    bool done =
        compress(&encoder, pixels.data(), size.width, size.height, components, space, quality);
    // Runs on success and failure alike, and before the throw. The message survives it, being in
    // `encoder` rather than in libjpeg's memory.
    if (encoder.created)
        jpeg_destroy_compress(&encoder.info);
    if (!done)
        throw CMNGError(0, String("JPEG compression failed: ") +
                               String::fromUTF8(encoder.message, -1));
    return output;
}

// `line` is a literal that differs at each call in `save`, so the message tells which libmng call
// failed.
void check(mng_retcode result, int line) {
    if (result != 0)
        throw CMNGError(
            int32_t(result),
            String::fromUTF8(("CJNGSaver error in line " + std::to_string(line)).c_str(), -1));
}

mng_bool MNG_DECL writeData(mng_handle handle, mng_ptr buffer, mng_uint32 length,
                            mng_uint32p written) {
    *written = 0;
    // The pointer given to `mng_initialize` is a `CUserData*`, and it must be cast back to exactly
    // that type.
    auto* userData = static_cast<CJNGSaver::CUserData*>(mng_get_userdata(handle));
    try {
        userData->getStream()->write(buffer, int32_t(length));
        *written = length;
        return MNG_TRUE;
    } catch (...) {
        // libmng then fails its write, and the save raises for that line.
        return MNG_FALSE;
    }
}

}  // namespace

CJNGSaver::CUserData::~CUserData() = default;

CJNGSaver::CJNGSaver() = default;
CJNGSaver::~CJNGSaver() = default;

void CJNGSaver::save(IImage* image, IOutStream* stream) {
    // Declared before the handle, and so destroyed after it: libmng keeps only a raw pointer to
    // this object.
    auto userData = newObject<CUserData>(stream);
    SImageSize size = image->getSize();

    // Both planes are read first, so that a failing scan writes nothing.
    auto rgba = newObject<CRGBAPixelFormat>(32, 8, 0, 8, 8, 8, 16, 8, 24);
    P<IImageScan> scan = image->createScan(rgba.get(), nullptr, nullptr);
    size_t pixelCount = size_t(size.width) * size_t(size.height);
    // The interleaved pixels are split into two planes, since JPEG has no alpha: a 100 x 50 image
    // gives 15000 colour bytes and 5000 alpha bytes, both without row padding, as `compress` steps
    // by width times components.
    std::vector<uint8_t> colour(pixelCount * 3);
    std::vector<uint8_t> alpha(pixelCount);
    uint8_t* colourOut = colour.data();
    uint8_t* alphaOut = alpha.data();
    for (int32_t y = 0; y < size.height; ++y) {
        if (!scan->next())
            throw CMNGError(0, String("could not fetch scanlines from peruimage"));
        const uint8_t* row = scan->getRow(0);
        for (int32_t x = 0; x < size.width; ++x, row += 4) {
            *colourOut++ = row[0];
            *colourOut++ = row[1];
            *colourOut++ = row[2];
            *alphaOut++ = row[3];
        }
    }
    scan = nullptr;
    std::vector<uint8_t> alphaJPEG = compressPixels(alpha, size, 1, JCS_GRAYSCALE, kAlphaQuality);
    // `m_quality` governs the colour only; alpha keeps its own constant.
    std::vector<uint8_t> colourJPEG = compressPixels(colour, size, 3, JCS_RGB, m_quality);

    CMNGHandle handle(mng_initialize(userData.get(), allocateZeroed, freeMemory, ignoreTrace));
    if (!handle.get())
        throw CMNGError(0, String("call to mng_initialize failed"));
    mng_handle h = handle.get();
    check(mng_setcb_openstream(h, acceptStream), 183);
    check(mng_setcb_closestream(h, acceptStream), 184);
    check(mng_setcb_writedata(h, writeData), 185);
    // Puts libmng into creation mode, which the `mng_putchunk` calls need. They add chunks to a
    // list in call order, header first and IEND last.
    check(mng_create(h), 186);
    // Colour type 14: JPEG colour with alpha; alpha compression 8: the alpha
    // travels as JPEG data in JDAA chunks.
    check(mng_putchunk_jhdr(h, mng_uint32(size.width), mng_uint32(size.height), 14, 8, 8, 8, 8, 8,
                            0, 0),
          200);
    check(mng_putchunk_jdaa(h, mng_uint32(alphaJPEG.size()), alphaJPEG.data()), 171);
    check(mng_putchunk_jdat(h, mng_uint32(colourJPEG.size()), colourJPEG.data()), 129);
    check(mng_putchunk_iend(h), 208);
    // Only now do bytes reach the stream, through `writeData`. A failure from here on can leave
    // part of the file behind.
    check(mng_write(h), 209);
    // Taken out of the wrapper so that the result of `mng_cleanup` can be checked and the handle
    // is not cleaned up twice.
    mng_handle written = handle.release();
    check(mng_cleanup(&written), 210);
}

}  // namespace peru::gui::format::mng
