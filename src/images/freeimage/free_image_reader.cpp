// images/freeimage/free_image_reader.cpp: loading, tags, rotation and the
// fitted copy.
#include "images/freeimage/free_image_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include <FreeImage.h>

#include "images/freeimage/error.h"
#include "images/freeimage/file_url.h"
#include "images/freeimage/metadata_screen.h"
#include "images/freeimage/quiet_free_image.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/pixel_scalers.h"
#include "peru/string.h"
#include "peru/win32/utf8_text.h"

namespace freeimage {

namespace {

std::string utf8Of(const std::u16string& path) {
    return peru::win32::toUTF8Bytes(
        peru::String::fromUTF16(path.data(), static_cast<int>(path.size())));
}

// The reduced-size JPEG decode asks for at least this many pixels on the
// longer side in the flags' upper 16 bits.
int jpegFlagsFor(int32_t targetWidth, int32_t targetHeight) {
    int32_t side = std::clamp(std::max(targetWidth, targetHeight), 0, 0xFFFF);
    return side << 16;
}

// The PICT and Dr. Halo CUT decoders loop for ever on some damaged files
// (300 bytes of 0x7F will do); the PSD and JPEG XR readers walk their EXIF
// blocks unchecked, and the PSD reader writes past its rows on damaged depths
// and run lengths (see `loadScreened`). Photos never come in these formats.
bool isRefused(FREE_IMAGE_FORMAT format) {
    return format == FIF_PICT || format == FIF_CUT || format == FIF_PSD || format == FIF_JXR;
}

// width x height when within the pixel budget, else -1. Judged before
// multiplying: two 32-bit sizes from a file overflow even 64 bits.
int64_t countPixels(uint32_t width, uint32_t height) {
    if (width != 0 && height > peru::gui::kMaxPicturePixels / width)
        return -1;
    return int64_t(width) * height;
}

// Sizes come from the file: a crafted header must not drive a huge
// allocation in the decoder. Pixels by the header alone, -1 when it does not
// read or is beyond the budget. A JPEG's header is read without its decoder,
// which allocates for a progressive picture's every block even for a header,
// and refused when the file cannot hold the picture it declares. Formats whose decoder cannot read
// its header alone are measured from the first bytes of the file: the logical screen of a GIF
// (little-endian 16-bit at 6), the MHDR frame of an MNG (big-endian 32-bit at 16). KOALA pictures
// are always 320 x 200. -1 for the other such formats (IFF, WBMP, XBM, DDS, SGI, JPEG 2000): they
// are no photo formats, and a crafted header would drive the decoder's allocation unchecked, so
// they are refused.
int64_t headerPixels(const std::string& path, FREE_IMAGE_FORMAT format) {
    if (format == FIF_JPEG) {
        peru::gui::format::jpg::SJpegHeader header;
        uint64_t fileSize = 0;
        if (!readJpegFileHeader(path, header, fileSize) ||
            !peru::gui::format::jpg::canHoldPicture(header, fileSize))
            return -1;
        return countPixels(header.width, header.height);
    }
    if (FreeImage_FIFSupportsNoPixels(format)) {
        peru::gui::format::jpg::SExifTags tags;
        FIBITMAP* header = loadScreened(format, path, FIF_LOAD_NOPIXELS, tags);
        if (!header)
            return -1;
        const int64_t pixels = countPixels(FreeImage_GetWidth(header), FreeImage_GetHeight(header));
        FreeImage_Unload(header);
        return pixels;
    }
    if (format == FIF_KOALA)
        return 320 * 200;
    if (format != FIF_GIF && format != FIF_MNG)
        return -1;
    unsigned char head[24] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head), sizeof head))
        return -1;
    if (format == FIF_GIF)
        return countPixels(head[6] | head[7] << 8, head[8] | head[9] << 8);
    auto big32 = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
               uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3]);
    };
    return countPixels(big32(16), big32(20));
}

bool isWithinBudget(int64_t pixels) {
    return pixels >= 0 && pixels <= peru::gui::kMaxPicturePixels;
}

// The format the file's name gives, when FreeImage reads it and it is not
// refused; FIF_UNKNOWN otherwise.
FREE_IMAGE_FORMAT readableFormat(const std::string& path) {
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format) || isRefused(format))
        return FIF_UNKNOWN;
    return format;
}

// The tags the project's own walker read where FreeImage was given no EXIF block.
void storeTags(const peru::gui::format::jpg::SExifTags& tags,
               std::map<std::string, std::string>& texts, std::map<std::string, int64_t>& numbers) {
    if (tags.hasOrientation)
        numbers["Orientation"] = tags.orientation;
    for (const auto& [key, text] : {std::pair<const char*, const std::string&>{"Model", tags.model},
                                    {"DateTime", tags.dateTime},
                                    {"DateTimeOriginal", tags.dateTimeOriginal}})
        if (!text.empty())
            texts[key] = text;
}

void fillPixels(uint8_t* row, int32_t count, uint8_t alpha) {
    for (int32_t i = 0; i < count; ++i, row += 4) {
        row[0] = row[1] = row[2] = 0;
        row[3] = alpha;
    }
}

}  // namespace

CFreeImageReader::CFreeImageReader(std::u16string path) : m_path(std::move(path)) {
    makeFreeImageQuiet();
}

CFreeImageReader::~CFreeImageReader() { unload(); }

FIBITMAP* CFreeImageReader::open(bool withPixels) {
    unload();
    const std::string path = utf8Of(m_path);
    const FREE_IMAGE_FORMAT format = readableFormat(path);
    m_format = format;
    if (format == FIF_UNKNOWN)
        return nullptr;
    peru::gui::format::jpg::SExifTags tags;
    if (!withPixels && format == FIF_JPEG) {
        // FreeImage would keep no EXIF tag of a JPEG's (the screen cuts them), and its
        // header load allocates for a progressive picture's every block.
        peru::gui::format::jpg::SJpegHeader header;
        uint64_t fileSize = 0;
        if (readJpegFileHeader(path, header, fileSize))
            storeTags(header.tags, m_textTags, m_numberTags);
        return nullptr;
    }
    if (!withPixels && FreeImage_FIFSupportsNoPixels(format)) {
        FIBITMAP* header = loadScreened(format, path, FIF_LOAD_NOPIXELS, tags);
        // The tags come with the header; decoding the picture for them
        // costs a hundred times more.
        if (header) {
            readAllTags(header);
            storeTags(tags, m_textTags, m_numberTags);
        }
        return header;
    }
    if (!isWithinBudget(headerPixels(path, format)))
        return nullptr;
    const int flags = format == FIF_JPEG ? jpegFlagsFor(m_targetWidth, m_targetHeight) : 0;
    FIBITMAP* bitmap = loadScreened(format, path, flags, tags);
    if (bitmap) {
        readAllTags(bitmap);
        storeTags(tags, m_textTags, m_numberTags);
    }
    return bitmap;
}

bool CFreeImageReader::probe() {
    try {
        const std::string path = utf8Of(m_path);
        const FREE_IMAGE_FORMAT format = readableFormat(path);
        return format != FIF_UNKNOWN && isWithinBudget(headerPixels(path, format));
    } catch (...) {
        // A header FreeImage cannot get through is a picture load refuses too.
        return false;
    }
}

void CFreeImageReader::readAllTags(FIBITMAP* bitmap) {
    readTags(bitmap, FIMD_EXIF_MAIN);
    readTags(bitmap, FIMD_EXIF_EXIF);
    readTags(bitmap, FIMD_IPTC);
}

void CFreeImageReader::readTags(FIBITMAP* bitmap, int model) {
    const auto metadataModel = FREE_IMAGE_MDMODEL(model);
    if (FreeImage_GetMetadataCount(metadataModel, bitmap) == 0)
        return;
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(metadataModel, bitmap, &tag);
    if (!search)
        return;
    do {
        const char* key = FreeImage_GetTagKey(tag);
        const void* value = FreeImage_GetTagValue(tag);
        if (!key || !value || FreeImage_GetTagCount(tag) == 0)
            continue;
        switch (FreeImage_GetTagType(tag)) {
        case FIDT_BYTE:
            m_numberTags[key] = *static_cast<const uint8_t*>(value);
            break;
        case FIDT_SHORT:
            m_numberTags[key] = *static_cast<const uint16_t*>(value);
            break;
        case FIDT_LONG:
            m_numberTags[key] = *static_cast<const uint32_t*>(value);
            break;
        case FIDT_SBYTE:
            m_numberTags[key] = *static_cast<const int8_t*>(value);
            break;
        case FIDT_SSHORT:
            m_numberTags[key] = *static_cast<const int16_t*>(value);
            break;
        case FIDT_SLONG:
            m_numberTags[key] = *static_cast<const int32_t*>(value);
            break;
        case FIDT_ASCII: {
            // The length counts the terminating zero, which a crafted file
            // may leave out.
            const char* text = static_cast<const char*>(value);
            m_textTags[key] = std::string(text, strnlen(text, FreeImage_GetTagLength(tag)));
            break;
        }
        default:
            break;
        }
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);
}

void CFreeImageReader::load() {
    FIBITMAP* bitmap = nullptr;
    try {
        bitmap = open();
        // Converted before it is turned: FreeImage turns 32-bit pictures of
        // every source depth, but not every depth itself.
        if (bitmap && FreeImage_GetBPP(bitmap) != 32) {
            FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
            FreeImage_Unload(bitmap);
            bitmap = converted;
        }
        static const double kQuarterTurn = std::acos(0.0);
        double angle = m_rotation;
        switch (getOrientation()) {
        case 2:
            angle -= kQuarterTurn;
            break;
        case 3:
            angle += 2 * kQuarterTurn;
            break;
        case 4:
            angle += kQuarterTurn;
            break;
        default:
            break;
        }
        if (bitmap && angle != 0.0) {
            const int degrees = int(angle * 90.0 / kQuarterTurn);
            FIBITMAP* turned = FreeImage_Rotate(bitmap, degrees, nullptr);
            FreeImage_Unload(bitmap);
            bitmap = turned;
        }
        if (bitmap && FreeImage_GetBPP(bitmap) != 32) {
            FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
            FreeImage_Unload(bitmap);
            bitmap = converted;
        }
    } catch (...) {
        // Reported below as a picture that could not be loaded.
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    m_bitmap = bitmap;
    layOut();
    if (!m_bitmap)
        throw CError(0, pathToFileURL(m_path));
}

void CFreeImageReader::loadMetadata() {
    try {
        if (FIBITMAP* bitmap = open(false))
            FreeImage_Unload(bitmap);
    } catch (...) {
        // Tags are a bonus: a file without readable ones simply has none.
    }
}

void CFreeImageReader::unload() {
    if (m_bitmap) {
        FreeImage_Unload(m_bitmap);
        m_bitmap = nullptr;
    }
}

void CFreeImageReader::layOut() {
    m_fittedWidth = m_fittedHeight = m_offsetX = m_offsetY = 0;
    m_bitmapWidth = m_bitmap ? int32_t(FreeImage_GetWidth(m_bitmap)) : 0;
    m_bitmapHeight = m_bitmap ? int32_t(FreeImage_GetHeight(m_bitmap)) : 0;
    if (m_targetWidth == 0 && m_targetHeight == 0) {
        m_targetWidth = m_bitmapWidth;
        m_targetHeight = m_bitmapHeight;
    }
    if (m_bitmapWidth <= 0 || m_bitmapHeight <= 0 || m_targetWidth <= 0 || m_targetHeight <= 0)
        return;
    const double byHeight = double(m_targetHeight) / m_bitmapHeight;
    const double byWidth = double(m_targetWidth) / double(float(m_bitmapWidth));
    const float scale = float(byHeight <= byWidth ? byHeight : byWidth);
    m_fittedWidth = int32_t(std::lround(double(m_bitmapWidth) * scale));
    m_fittedHeight = int32_t(std::lround(double(m_bitmapHeight) * scale));
    m_offsetX = (m_targetWidth - m_fittedWidth) / 2;
    m_offsetY = (m_targetHeight - m_fittedHeight) / 2;
}

int32_t CFreeImageReader::getWidth() {
    return m_targetWidth > 0 && m_targetHeight > 0 ? m_targetWidth : m_bitmapWidth;
}

int32_t CFreeImageReader::getHeight() {
    return m_targetWidth > 0 && m_targetHeight > 0 ? m_targetHeight : m_bitmapHeight;
}

void CFreeImageReader::setSize(int32_t width, int32_t height) {
    m_targetWidth = width;
    m_targetHeight = height;
}

void CFreeImageReader::copyPixels(uint8_t* dest, int32_t stride) {
    if (!m_bitmap || !dest || m_targetWidth <= 0 || m_targetHeight <= 0)
        return;
    const auto alpha = uint8_t(m_backgroundAlpha & 0xFF);
    const int32_t pictureBottom = std::clamp(m_offsetY + m_fittedHeight, 0, m_targetHeight);
    auto row = [&](int32_t y) { return dest + ptrdiff_t(y) * stride; };
    for (int32_t y = 0; y < m_targetHeight; ++y) {
        if (y < m_offsetY || y >= pictureBottom || m_fittedWidth <= 0) {
            fillPixels(row(y), m_targetWidth, alpha);
            continue;
        }
        fillPixels(row(y), m_offsetX, alpha);
        const int32_t right = m_offsetX + m_fittedWidth;
        fillPixels(row(y) + ptrdiff_t(right) * 4, m_targetWidth - right, alpha);
    }
    if (m_fittedWidth <= 0 || m_fittedHeight <= 0)
        return;
    // FreeImage keeps its rows bottom-up: the scaler starts from the
    // destination's last row and walks upwards.
    const uint8_t* bits = FreeImage_GetBits(m_bitmap);
    const auto pitch = int32_t(FreeImage_GetPitch(m_bitmap));
    uint8_t* last = row(m_targetHeight - 1);
    const int32_t firstRow = m_targetHeight - m_fittedHeight - m_offsetY;
    if (m_fittedWidth == m_bitmapWidth && m_fittedHeight == m_bitmapHeight)
        peru::gui::scaleNearest(bits, m_bitmapWidth, m_bitmapHeight, pitch, last, m_offsetX,
                                firstRow, m_fittedWidth, m_fittedHeight, -stride);
    else
        peru::gui::scaleBilinear(bits, m_bitmapWidth, m_bitmapHeight, pitch, last, m_offsetX,
                                 firstRow, m_fittedWidth, m_fittedHeight, -stride);
}

const char* CFreeImageReader::textTag(const char* key) const {
    auto found = m_textTags.find(key);
    return found != m_textTags.end() ? found->second.c_str() : nullptr;
}

const char* CFreeImageReader::getDateTime() {
    if (const char* text = textTag("DateTimeOriginal"))
        return text;
    if (const char* text = textTag("DateTime"))
        return text;
    return "";
}

const char* CFreeImageReader::getModel() {
    const char* text = textTag("Model");
    return text ? text : "";
}

int32_t CFreeImageReader::getOrientation() {
    auto found = m_numberTags.find("Orientation");
    if (found == m_numberTags.end())
        return 1;
    switch (found->second) {
    case 3:
        return 3;
    case 6:
        return 2;
    case 8:
        return 4;
    default:
        return 1;
    }
}

SPictureRect CFreeImageReader::getPictureRect() {
    if (m_fittedWidth <= 0 || m_fittedHeight <= 0)
        return {};
    return {m_offsetX, m_offsetY, m_offsetX + m_fittedWidth, m_offsetY + m_fittedHeight};
}

peru::P<IFreeImageReader> createFreeImageReader(const std::u16string& path) {
    return peru::newObject<CFreeImageReader>(path);
}

}  // namespace freeimage
