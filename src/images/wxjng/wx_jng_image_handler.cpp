// images/wxjng/wx_jng_image_handler.cpp: wxImage pixels to and from RGBA images.
#include "images/wxjng/wx_jng_image_handler.h"

#include <cstring>
#include <vector>

#include "images/wxjng/out_stream_converter.h"
#include "images/wxjng/register_jng_handler.h"
#include "images/wxjng/stream_converter.h"
#include "peru/exception.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"

namespace wxjng {

namespace {

// Lets wxImage recognise, load and save JNG pictures through peru's loader and saver. Recognition
// compares only these eight bytes. Loading wraps the input stream, scans the decoded picture as
// 32-bit pixels and splits them into wxImage's separate colour and alpha planes; saving joins the
// planes into RGBA pixels and hands them to the saver through a wrapped output stream.
const unsigned char kJNGSignature[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

CwxJngImageHandler::CwxJngImageHandler()
    : m_loader(peru::newObject<peru::gui::format::mng::CMNGLoader>()),
      m_saver(peru::newObject<peru::gui::format::mng::CJNGSaver>()) {
    SetName(wxS("jng ImageHandler"));
    // Without the dot: wxImage finds handlers by the file name's extension
    // as text after the dot.
    SetExtension(wxS("jng"));
    SetType(kJngBitmapType);
    // `registerJngHandler` looks for exactly this text; if the two differed, each call would add
    // another handler.
    SetMimeType(wxS("image/x-jng"));
}

CwxJngImageHandler::~CwxJngImageHandler() = default;

bool CwxJngImageHandler::DoCanRead(wxInputStream& stream) {
    // Only the signature is read: the check must not decode the picture, and
    // a damaged file must not raise out of wxImage's search for a handler.
    stream.Reset();
    unsigned char signature[sizeof(kJNGSignature)];
    // A stream with fewer than eight bytes fails here and is simply no JNG.
    if (!stream.ReadAll(signature, sizeof(signature)))
        return false;
    return std::memcmp(signature, kJNGSignature, sizeof(signature)) == 0;
}

bool CwxJngImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool /*verbose*/,
                                  int /*index*/) {
    // Clears an error or end state left by earlier reads; the position does not move.
    stream.Reset();
    // Emptied before decoding, so a failed load does not leave the old picture in `image`.
    image->Destroy();
    auto input = peru::newObject<CStreamConverter>(stream);
    peru::P<peru::gui::IImage> loaded =
        m_loader->tryLoadImage(input.get(), peru::gui::SImageLoadOptions());
    if (!loaded)
        return false;
    // Bytes B, G, R, A.
    auto bgra = peru::newObject<peru::gui::CRGBAPixelFormat>(32, 8, 16, 8, 8, 8, 0, 8, 24);
    // The scan is asked for rows in the format above, so the copy loop handles a single layout.
    // Red has shift 16 there and is thus byte 2 of each little-endian pixel.
    peru::P<peru::gui::IImageScan> scan = loaded->tryCreateScan(bgra.get(), nullptr, nullptr);
    if (!scan)
        return false;
    peru::gui::SImageSize size = loaded->getSize();
    if (!image->Create(size.width, size.height, true))
        return false;
    // Allocates the alpha plane for the size set by `Create`; without it `GetAlpha` would return
    // null and the loop would write through that.
    image->SetAlpha();
    unsigned char* rgb = image->GetData();
    unsigned char* alpha = image->GetAlpha();
    while (scan->next()) {
        const uint8_t* row = scan->getRow(0);
        // The target is computed from the scan's own row index, so the loop does not rely on the
        // order of rows. In a picture 100 pixels wide, row 2 starts at pixel 200: `rgb` byte 600,
        // `alpha` byte 200.
        size_t at = size_t(scan->getRowIndex()) * size_t(size.width);
        for (int32_t x = 0; x < size.width; ++x, ++at, row += 4) {
            // wxImage keeps red first while the row holds blue first, so bytes 2 and 0 change
            // places.
            rgb[3 * at] = row[2];
            rgb[3 * at + 1] = row[1];
            rgb[3 * at + 2] = row[0];
            alpha[at] = row[3];
        }
    }
    return true;
}

bool CwxJngImageHandler::SaveFile(wxImage* image, wxOutputStream& stream, bool /*verbose*/) {
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    // Widened before multiplying, so that the product is not formed in int.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    const unsigned char* rgb = image->GetData();
    const unsigned char* alpha = image->HasAlpha() ? image->GetAlpha() : nullptr;
    // The mask counts only when there is no alpha plane; an image with both is saved by its alpha.
    const bool masked = !alpha && image->HasMask();
    const unsigned char maskRed = image->GetMaskRed();
    const unsigned char maskGreen = image->GetMaskGreen();
    const unsigned char maskBlue = image->GetMaskBlue();
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        uint8_t* p = &pixels[4 * i];
        p[0] = rgb[3 * i];
        p[1] = rgb[3 * i + 1];
        p[2] = rgb[3 * i + 2];
        // Opacity comes from the alpha plane if there is one, else from the mask, else it is 255.
        // With a mask of 255, 0, 255, a pixel of just that colour gets 0 and one of 254, 0, 255
        // stays opaque.
        if (alpha)
            p[3] = alpha[i];
        else if (masked)
            p[3] = p[0] == maskRed && p[1] == maskGreen && p[2] == maskBlue ? 0 : 255;
        else
            p[3] = 255;
    }
    try {
        // Red has shift 0 here, unlike in `LoadFile`, because the loop above stored red in byte 0.
        // These shifts and that byte order must change together.
        peru::gui::CRGBAPixelFormat rgba(32, 8, 0, 8, 8, 8, 16, 8, 24);
        auto picture = peru::newObject<peru::gui::CRGBAImage>(
            pixels.data(), peru::gui::SImageSize{width, height}, rgba, 0, false);
        auto output = peru::newObject<COutStreamConverter>(stream);
        m_saver->save(picture.get(), output.get());
        return true;
    } catch (const peru::CException&) {
        // Only peru's exceptions become false; others, such as a failed allocation, pass on to the
        // caller.
        return false;  // wxWidgets learns of the failure through the answer
    }
}

}  // namespace wxjng
