// Tests of scan conversion: hand-computed tables, channel reordering, shared
// tables, conversion on demand, the factory and the global manager.
#include "peru/gui/format/rgba_image_scan_converter.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/image_conversion_error.h"
#include "peru/gui/format/image_scan_converter_manager.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_image_scan.h"
#include "peru/gui/format/rgba_image_scan_converter_factory.h"
#include "peru/object_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru::gui {
namespace {

// Checks how a picture in one RGBA layout is read in another, at three levels: a converter wrapped
// round an image scan, the factory that makes converters, and the image's own createScan, which
// hands out a plain scan or a converter. Sources come from imageOf and results are mostly drained
// by readAll, so expectations are bytes in memory order, low byte first for the 16-bit formats. A
// format lists its bits per pixel, then bits and offset for red, green, blue and alpha.
const CRGBAPixelFormat kRGBA(32, 8, 0, 8, 8, 8, 16, 8, 24);
const CRGBAPixelFormat kBGRA(32, 8, 16, 8, 8, 8, 0, 8, 24);
const CRGBAPixelFormat kRGB(24, 8, 0, 8, 8, 8, 16, 0, 0);
const CRGBAPixelFormat kRGB555(16, 5, 10, 5, 5, 5, 0, 0, 0);
const CRGBAPixelFormat kARGB1555(16, 5, 10, 5, 5, 5, 0, 1, 15);

// A format that is a pixel format but no RGBA one.
class CPlanarFormat : public CObject, public virtual IPixelFormat {};

// The bytes go in from the start of the block with no length check, so they must fit it and, with
// several rows, follow the image's stride.
P<CRGBAImage> imageOf(const CRGBAPixelFormat& format, int32_t width, int32_t height,
                      const std::vector<uint8_t>& bytes) {
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, format);
    std::copy(bytes.begin(), bytes.end(), image->getPixels());
    return image;
}

// Expects a scan that still stands before its first row, because next() comes before each
// getRow(). It leaves the scan on its last row, so a second call without rewind() would return
// nothing.
std::vector<uint8_t> readAll(IImageScan& scan) {
    std::vector<uint8_t> bytes;
    while (scan.next())
        bytes.insert(bytes.end(), scan.getRow(0), scan.getRow(0) + scan.getRowBytes(0));
    return bytes;
}

// A table entry is value * targetMax / sourceMax with the fraction dropped. Going up, 16 * 255 /
// 31 = 131.6 gives 131; going down, 8 * 31 / 255 stays below 1 and gives 0, while 9 * 31 / 255 =
// 1.09 gives 1.
TEST(CRGBAImageScanConverterTest, TablesScaleBetweenWidthsByTruncation) {
    auto wide = imageOf(kRGB, 1, 1, {0, 0, 0});
    CRGBAImageScanConverter down(newObject<CRGBAImageScan>(wide.get(), nullptr).get(), kRGB555);
    auto narrow = imageOf(kRGB555, 1, 1, {0, 0});
    CRGBAImageScanConverter up(newObject<CRGBAImageScan>(narrow.get(), nullptr).get(), kRGB);
    struct {
        // A reference, so both converters have to outlive the loop over the cases.
        const CRGBAImageScanConverter& converter;
        uint32_t in, out;
    } cases[] = {{up, 31, 255},   {up, 16, 131},   {up, 1, 8},   {up, 0, 0},
                 {down, 255, 31}, {down, 128, 15}, {down, 8, 0}, {down, 9, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.converter.getTableForTesting(0)[c.in], c.out) << c.in;
    // Equal widths share one table; a missing source alpha gets its own,
    // fully opaque one.
    EXPECT_EQ(up.getTableForTesting(0), up.getTableForTesting(2));
    // The source has no alpha bits, so its alpha can only be looked up as 0. Entry 0 must
    // therefore hold 1, the highest value of the one-bit target alpha; a 0 there would make the
    // whole picture transparent.
    CRGBAImageScanConverter alpha(newObject<CRGBAImageScan>(narrow.get(), nullptr).get(),
                                  kARGB1555);
    EXPECT_EQ(alpha.getTableForTesting(3)[0], 1u);
}

// The last case shows packing: red 255 becomes 31 at bit 10 (0x7C00), green 128 becomes 15 at bit
// 5 (0x01E0), blue 8 becomes 0 and alpha 255 becomes 1 at bit 15 (0x8000). Together that is
// 0xFDE0, stored as E0 FD.
TEST(CRGBAImageScanConverterTest, ConvertsPixelsBetweenLayouts) {
    struct {
        const CRGBAPixelFormat& from;
        std::vector<uint8_t> in;
        const CRGBAPixelFormat& to;
        std::vector<uint8_t> out;
    } cases[] = {
        {kRGBA, {1, 2, 3, 4, 5, 6, 7, 8}, kBGRA, {3, 2, 1, 4, 7, 6, 5, 8}},
        {kRGB, {1, 2, 3, 250, 251, 252}, kBGRA, {3, 2, 1, 255, 252, 251, 250, 255}},
        {kBGRA, {10, 20, 30, 40, 50, 60, 70, 80}, kRGB, {30, 20, 10, 70, 60, 50}},
        // 0x7C00 is pure red, 0x03FF green and blue at full strength.
        {kRGB555, {0x00, 0x7C, 0xFF, 0x03}, kRGBA, {255, 0, 0, 255, 0, 255, 255, 255}},
        {kRGBA, {255, 128, 8, 255, 0, 0, 0, 0}, kARGB1555, {0xE0, 0xFD, 0x00, 0x00}},
    };
    int index = 0;
    for (const auto& c : cases) {
        // The width follows from the input length: 6 bytes of a 3-byte format make 2 pixels. An
        // input must therefore hold whole pixels.
        int32_t bytes = c.from.getBytesPerPixel();
        auto image = imageOf(c.from, int32_t(c.in.size()) / bytes, 1, c.in);
        // The pointer returned by newObject is gone after this statement, so the converter has to
        // hold its own reference to the scan for the reads below.
        CRGBAImageScanConverter converter(newObject<CRGBAImageScan>(image.get(), nullptr).get(),
                                          c.to);
        // Two 24-bit target pixels must come out as exactly 6 bytes, so getRowBytes() has to count
        // the target's pixels without row padding.
        EXPECT_EQ(readAll(converter), c.out) << "case " << index;
        ++index;
    }
}

// Red identifies the rows and lands in byte 2 of a BGRA pixel. The flip makes the row holding 3
// the first one, so the test also shows that the converter keeps the scan's row order rather than
// the block's.
TEST(CRGBAImageScanConverterTest, ConvertsEachRowOnceAndFollowsTheSource) {
    auto image = imageOf(kRGBA, 1, 3, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    image->flipVertically();
    CRGBAImageScanConverter converter(newObject<CRGBAImageScan>(image.get(), nullptr).get(), kBGRA);
    // The row size is known before the first next(), unlike the row itself.
    EXPECT_EQ(converter.getRowBytes(0), 4);
    ASSERT_TRUE(converter.next());
    EXPECT_EQ(converter.getRow(0)[2], 3);
    converter.getRow(0);
    // The second getRow() on the same row is served from the row already converted.
    EXPECT_EQ(converter.getConversionCountForTesting(), 1);
    // skip() returns the rows really moved: from row 0 only rows 1 and 2 are left.
    EXPECT_EQ(converter.skip(5), 2);
    EXPECT_EQ(converter.getRowIndex(), 2);
    EXPECT_EQ(converter.getRow(0)[2], 1);
    // A failed next() leaves the scan on the last row, which stays readable.
    EXPECT_FALSE(converter.next());
    EXPECT_EQ(converter.getRow(0)[2], 1);
    converter.rewind();
    ASSERT_TRUE(converter.next());
    EXPECT_EQ(converter.getRow(0)[2], 3);
    // One conversion for the first row, one for the last and one for the first again after
    // rewind(). The skipped middle row costs nothing, and only the current row is kept.
    EXPECT_EQ(converter.getConversionCountForTesting(), 3);
    EXPECT_THROW(converter.getRow(1), CInvalidArgError);
}

// The try form answers an unsuitable target with null, while createConverter() throws an error
// that names both formats.
TEST(CRGBAImageScanConverterFactoryTest, AnswersOnlyForRGBAFormats) {
    auto image = imageOf(kRGBA, 1, 1, {0, 0, 0, 0});
    auto scan = newObject<CRGBAImageScan>(image.get(), nullptr);
    CRGBAImageScanConverterFactory factory;
    CPlanarFormat planar;
    auto bgra = newObject<CRGBAPixelFormat>(kBGRA);
    EXPECT_TRUE(factory.tryCreateConverter(scan.get(), bgra.get()));
    EXPECT_FALSE(factory.tryCreateConverter(scan.get(), &planar));
    String text = lumi_test::errorTextOf<CImageConversionError>(
        [&] { factory.createConverter(scan.get(), &planar); });
    EXPECT_EQ(text, String("Error converting image data (Cannot convert from '") +
                        kRGBA.getDescription() + "' to '" + planar.getDescription() + "'.).");
}

TEST(CRGBAImageScanConverterFactoryTest, ImageScansGoThroughTheGivenFactoryOrTheManager) {
    auto image = imageOf(kRGBA, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    auto rgba = newObject<CRGBAPixelFormat>(kRGBA);
    auto bgra = newObject<CRGBAPixelFormat>(kBGRA);
    // The requested format is a separate object with equal values, so the image must compare
    // formats by value to return its plain scan here.
    P<IImageScan> own = image->createScan(rgba.get(), nullptr, nullptr);
    EXPECT_NE(dynamic_cast<CRGBAImageScan*>(own.get()), nullptr);
    // With no factory given, the global manager has to supply the converter, and nothing in this
    // test registers one with it.
    P<IImageScan> converted = image->createScan(bgra.get(), nullptr, nullptr);
    EXPECT_EQ(readAll(*converted), (std::vector<uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));

    // An empty manager of our own serves nothing.
    CImageScanConverterManager empty;
    CPlanarFormat planar;
    // The same request succeeded above with a null factory, so a given manager that finds nothing
    // must not fall back to the global one.
    EXPECT_FALSE(image->tryCreateScan(bgra.get(), nullptr, &empty));
    String text = lumi_test::errorTextOf<CImageConversionError>(
        [&] { image->createScan(&planar, nullptr, nullptr); });
    // This wording is the manager's, used when none of its factories answers; it differs from the
    // single factory's text in the test above.
    EXPECT_EQ(text, String("Error converting image data (No suitable converter could be created "
                           "from '") +
                        kRGBA.getDescription() + "' to '" + planar.getDescription() + "'.).");
    auto factory = newObject<CRGBAImageScanConverterFactory>();
    empty.addConverterFactory(factory.get());
    EXPECT_TRUE(image->tryCreateScan(bgra.get(), nullptr, &empty));
    // Removal reports whether the factory was registered, so repeating it gives false.
    EXPECT_TRUE(empty.removeConverterFactory(factory.get()));
    EXPECT_FALSE(empty.removeConverterFactory(factory.get()));
}

}  // namespace
}  // namespace peru::gui
