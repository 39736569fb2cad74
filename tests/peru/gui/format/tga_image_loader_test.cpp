// Tests of the TGA loader: ImageMagick fixtures against Pillow's pixels, the
// name test and option, declined types and depths, crafted headers.
#include "peru/gui/format/tga_image_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/i_rgba_image.h"
#include "peru/stream_error.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/value_list.h"
#include "support/trickle_in_stream.h"

namespace peru::gui {
namespace tga_image_loader_test {
namespace {

// Feeds the TGA loader fixture files and hand-made headers, through a URI, a memory stream or a
// slow pipe. A load can end in three ways that the tests keep apart: an image, an empty result
// when the loader declines the name or type, or an exception when it has accepted the data and
// cannot finish. Streams made here have no name unless a URI is given, so tests of the content
// pass ignoringExtension() to get past the name test.
P<IInStream> memoryStream(const std::vector<uint8_t>& bytes, const char* uri = nullptr) {
    return lumi_test::namedStream(bytes, uri);
}

// The list is local to this function, so the returned options have to keep it alive themselves.
SImageLoadOptions ignoringExtension() {
    auto list = newObject<CValueList>(true);
    list->setBool(String("peru.gui.CTGAImageLoader.ignoreExtension"), true);
    return SImageLoadOptions{PFrail<IValueList>(list.get(), true)};
}

// The compressed and the plain fixtures go through the same checks. The 24-bit files must yield a
// format without alpha bits and an opaque image, not an alpha channel filled with 255.
TEST(CTGAImageLoaderTest, DecodesToThePixelsPillowReads) {
    const struct {
        const char* name;
        int32_t alphaBits;
        bool opaque;
    } cases[] = {
        {"rgba32", 8, false},   {"rgba32_rle", 8, false},         {"rgb24", 0, true},
        {"rgb24_rle", 0, true}, {"topdown_mirrored32", 8, false}, {"rle_overrun24", 0, true}};
    // One loader serves all the cases, so nothing may carry over from one file to the next.
    CTGAImageLoader loader;
    for (const auto& c : cases) {
        std::string name = c.name;
        P<IURI> uri = pathToURIViaSystem(
            String::fromUTF8(lumi_test::codecFixturePath(name + ".tga").c_str(), -1));
        P<IImage> image = loader.loadImage(uri.get(), SImageLoadOptions());
        ASSERT_TRUE(image) << name;
        // Both sides are compared as RGBA bytes, so the check doesn't depend on the channel order
        // the loader picks for its image.
        EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()), lumi_test::readCodecFixture(name + ".rgba"))
            << name;
        auto* rgba = dynamic_cast<IRGBAImage*>(image.get());
        EXPECT_EQ(rgba->getRGBAPixelFormat()->getAlphaBits(), c.alphaBits) << name;
        EXPECT_EQ(image->isOpaque(), c.opaque) << name;
    }
}

// A pixel or a run packet can be split between two reads, so the decoder has to go on reading
// after a short one. decode() is called directly and takes no options, so the unnamed pipe needs
// none to get past the name test.
TEST(CTGAImageLoaderTest, ReadsAPipeThatDeliversAFewBytesAtATime) {
    for (const char* name : {"rgba32", "rgba32_rle", "rle_overrun24"}) {
        std::vector<uint8_t> bytes = lumi_test::readCodecFixture(std::string(name) + ".tga");
        auto pipe =
            newObject<lumi_test::CTrickleInStream>(std::string(bytes.begin(), bytes.end()), 7, 2);
        P<IImage> image = CTGAImageLoader::decode(pipe.get());
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()),
                  lumi_test::readCodecFixture(std::string(name) + ".rgba"))
            << name;
    }
}

// The extension is matched without regard to case, and a stream without a name is declined like
// one with a foreign name.
TEST(CTGAImageLoaderTest, TakesTGANamesOrTheIgnoreExtensionOption) {
    auto bytes = lumi_test::readCodecFixture("rgb24.tga");
    CTGAImageLoader loader;
    EXPECT_TRUE(loader.tryLoadImage(memoryStream(bytes, "file:///x/PICTURE.TGA").get(), {}));
    EXPECT_FALSE(loader.tryLoadImage(memoryStream(bytes, "file:///x/picture.png").get(), {}));
    EXPECT_FALSE(loader.tryLoadImage(memoryStream(bytes).get(), {}));
    EXPECT_TRUE(loader.tryLoadImage(memoryStream(bytes).get(), ignoringExtension()));
    // For a stream, loadImage() turns a declined name into an exception, while the URI form below
    // returns an empty pointer for the same kind of name.
    EXPECT_THROW(loader.loadImage(memoryStream(bytes, "file:///x/a.png").get(), {}),
                 CFileFormatNotSupportedError);
    // The URI form declines without opening anything, so a missing file is
    // only an error when its name is taken.
    P<IURI> missingPng = makeURI(String("file:///nonexistent/a.png"));
    EXPECT_FALSE(loader.loadImage(missingPng.get(), {}));
    P<IURI> missingTga = makeURI(String("file:///nonexistent/a.tga"));
    EXPECT_THROW(loader.loadImage(missingTga.get(), {}), CFileNotFoundError);
}

// An 18-byte header followed by `body`.
std::vector<uint8_t> tga(uint8_t type, uint16_t width, uint16_t height, uint8_t depth,
                         std::vector<uint8_t> body = {}) {
    // The type sits in byte 2, width in bytes 12 and 13, height in 14 and 15, each low byte first,
    // and the depth in byte 16. A width of 16000 (0x3E80) is written as 80 3E. The zeros in bytes
    // 0 and 1 mean no image ID and no colour map, so the body starts right after the header.
    std::vector<uint8_t> bytes = {0,
                                  0,
                                  type,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  uint8_t(width),
                                  uint8_t(width >> 8),
                                  uint8_t(height),
                                  uint8_t(height >> 8),
                                  depth,
                                  0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(CTGAImageLoaderTest, DeclinesOtherTypesAndDepths) {
    // Each body holds the full data of its single pixel, rounded up to whole bytes (5 for 33
    // bits), so a refusal can come only from the type or depth and not from missing data.
    const std::vector<uint8_t> files[] = {tga(1, 1, 1, 8, {0}), tga(3, 1, 1, 8, {0}),
                                          tga(2, 1, 1, 16, {0, 0}), tga(2, 1, 1, 15, {0, 0}),
                                          tga(2, 1, 1, 33, {0, 0, 0, 0, 0})};
    CTGAImageLoader loader;
    for (const auto& file : files)
        EXPECT_FALSE(loader.tryLoadImage(memoryStream(file).get(), ignoringExtension()))
            << int(file[2]) << "/" << int(file[16]);
}

// Separates two errors: a size that cannot be right for the stream counts as a corrupted file,
// while data that simply stops gives the stream's own end error. The second picture needs 16000 *
// 16000 * 3 = 768 million bytes, which fits 32 bits, but its body is one run packet for a single
// pixel.
TEST(CTGAImageLoaderTest, CraftedSizesFailBeforeAllocating) {
    CTGAImageLoader loader;
    // 65535 x 65535 x 4 bytes overflows 32 bits; the data is missing as well.
    EXPECT_THROW(
        loader.tryLoadImage(memoryStream(tga(2, 65535, 65535, 32)).get(), ignoringExtension()),
        CFileCorruptedError);
    // Within the limit but far more than the stream holds.
    EXPECT_THROW(loader.tryLoadImage(memoryStream(tga(10, 16000, 16000, 24, {0x80, 1, 2, 3})).get(),
                                     ignoringExtension()),
                 CFileCorruptedError);
    // Short files end in the stream's end error.
    EXPECT_THROW(loader.tryLoadImage(memoryStream({0, 0, 2, 0}).get(), ignoringExtension()),
                 CEndOfStreamError);
    auto cut = lumi_test::readCodecFixture("rgb24_rle.tga");
    // Leaves at most 22 bytes after the 18-byte header, so the header is intact and the data ends
    // during decoding. The fixture has to be longer than 40 bytes, as resize() would otherwise pad
    // it with zeros.
    cut.resize(40);
    EXPECT_THROW(loader.tryLoadImage(memoryStream(cut).get(), ignoringExtension()),
                 CEndOfStreamError);
}

}  // namespace
}  // namespace tga_image_loader_test
}  // namespace peru::gui
