// Tests of the JPEG loader: name tests, pixels against djpeg for baseline,
// progressive, grey and truncated files, the CMYK ink rule against Pillow's
// inks, and corrupt or empty data.
#include "peru/gui/format/jpg/jpg_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/file_error.h"
#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/i_rgba_image.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"

namespace peru::gui::format::jpg {
namespace {

using lumi_test::namedStream;
using lumi_test::readCodecFixture;

// An extension counts only at the very end of the name and in either case. Without one, the
// mimetype value in the query decides, and an empty value or one without a subtype must give
// false, as must a null URI.
TEST(CJPGLoaderTest, TakesJPEGNamesAndMimeTypes) {
    const struct {
        const char* uri;
        bool jpeg;
    } cases[] = {
        {"file:///x/a.jpg", true},
        {"file:///x/a.JPG", true},
        {"file:///x/a.jpeg", true},
        {"file:///x/a.JpEg", true},
        {"file:///x/a.png", false},
        {"file:///x/a.jpg.txt", false},
        {"http://h/get?mimetype=image/jpeg", true},
        {"http://h/get?mimetype=image/png", false},
        {"http://h/get?mimetype=", false},
        {"http://h/get?mimetype=image", false},
        {"http://h/get", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IURI> uri = makeURI(String(cases[i].uri));
        EXPECT_EQ(isJPEG(uri.get()), cases[i].jpeg) << i << " " << cases[i].uri;
    }
    EXPECT_FALSE(isJPEG(nullptr));
}

TEST(CJPGLoaderTest, DecodesLikeDjpeg) {
    // djpeg runs the same library with the same defaults: bytes must match.
    const struct {
        // Names a pair of fixtures: the .jpg to load and the .pixels it must decode to. A grey
        // file is expected to stay at 8 bits per pixel and not be widened to 24.
        const char* name;
        int32_t width, height, bitsPerPixel;
    } cases[] = {
        {"colour", 64, 48, 24},
        {"progressive", 64, 48, 24},
        {"grey", 3, 2, 8},
        {"truncated", 64, 48, 24},  // cut in the scan data: full size still
    };
    CJPGLoader loader;
    for (const auto& c : cases) {
        P<IInStream> stream =
            namedStream(readCodecFixture(std::string(c.name) + ".jpg"), "file:///x/a.jpg");
        P<IImage> image = loader.loadImage(stream.get(), SImageLoadOptions());
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->getSize().width, c.width) << c.name;
        EXPECT_EQ(image->getSize().height, c.height) << c.name;
        // A plain pointer into the same object, so image has to stay in scope while rgba is used.
        IRGBAImage* rgba = query<IRGBAImage>(image.get());
        ASSERT_TRUE(rgba);
        EXPECT_EQ(rgba->getRGBAPixelFormat()->getBitsPerPixel(), c.bitsPerPixel) << c.name;
        EXPECT_EQ(rgba->getRGBAPixelFormat()->getAlphaBits(), 0) << c.name;
        // Takes the image's bytes in its own format. Reading them through a scan would convert
        // them and could hide a wrong layout.
        std::vector<uint8_t> pixels(rgba->getPixels(),
                                    rgba->getPixels() + rgba->getPixelDataSize());
        EXPECT_EQ(pixels, readCodecFixture(std::string(c.name) + ".pixels")) << c.name;
    }
}

TEST(CJPGLoaderTest, GreyPixelsAreGreyInEveryChannel) {
    P<IInStream> stream = namedStream(readCodecFixture("grey.jpg"), "file:///x/a.jpg");
    P<IImage> image = CJPGLoader().loadImage(stream.get(), SImageLoadOptions());
    std::vector<uint8_t> grey = readCodecFixture("grey.pixels");
    std::vector<uint8_t> expected;
    // Read through a scan as R, G, B, A, each grey value must appear three times, with alpha 255
    // because the image has no alpha of its own.
    for (uint8_t g : grey)
        expected.insert(expected.end(), {g, g, g, 255});
    EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()), expected);
}

TEST(CJPGLoaderTest, MultipliesOutCMYKInks) {
    P<IInStream> stream = namedStream(readCodecFixture("cmyk.jpg"), "file:///x/a.jpg");
    P<IImage> image = CJPGLoader().loadImage(stream.get(), SImageLoadOptions());
    IRGBAImage* rgba = query<IRGBAImage>(image.get());
    ASSERT_TRUE(rgba);
    // The decoded picture takes 4 bytes per pixel here, where the colour files above give 3.
    EXPECT_EQ(rgba->getRGBAPixelFormat()->getBitsPerPixel(), 32);
    std::vector<uint8_t> pixels(rgba->getPixels(), rgba->getPixels() + rgba->getPixelDataSize());
    EXPECT_EQ(pixels, readCodecFixture("cmyk.pixels"));
}

TEST(CJPGLoaderTest, CorruptOrEmptyDataRaisesCorruptedFile) {
    std::vector<uint8_t> good = readCodecFixture("colour.jpg");
    // In order: a start marker followed by no valid marker, a start directly followed by the end
    // marker, a real file cut after 40 bytes, and a GIF signature. As the name is a JPEG's, each
    // must raise the corrupted error and not be declined with null.
    std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> noImage = {0xFF, 0xD8, 0xFF, 0xD9};
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 40);
    std::vector<uint8_t> notJPEG = {'G', 'I', 'F', '8', '9', 'a'};
    const std::vector<uint8_t>* cases[] = {&garbage, &noImage, &headerOnly, &notJPEG};
    CJPGLoader loader;
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IInStream> stream = namedStream(*cases[i], "file:///x/a.jpg");
        EXPECT_THROW(loader.tryLoadImage(stream.get(), SImageLoadOptions()), CFileCorruptedError)
            << i;
    }
    P<IInStream> empty = namedStream({}, "file:///x/a.jpg");
    EXPECT_THROW(loader.tryLoadImage(empty.get(), SImageLoadOptions()), CFileCorruptedError);
}

// The bytes of `jpeg` up to the end of its first scan header and `dataBytes`
// of its scan data, with the frame size set to `width` x `height`: a file that
// promises a picture and holds (next to) none.
std::vector<uint8_t> headerOfSize(std::vector<uint8_t> jpeg, int width, int height,
                                  size_t dataBytes) {
    // Skips the two bytes of the start marker, which has no length field; the segments follow.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const uint8_t marker = jpeg[at + 1];
        // The length has its high byte first and counts its own two bytes but not the marker's,
        // hence the step of 2 + length below: a length of 16 moves on by 18 bytes.
        const size_t length = size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        // 0xC0 starts a baseline frame and 0xC2 a progressive one. The height is at +5, after
        // marker, length and one byte of precision, and the width at +7, high byte first: 16000
        // becomes 3E 80.
        if (marker == 0xC0 || marker == 0xC2) {
            jpeg[at + 5] = uint8_t(height >> 8), jpeg[at + 6] = uint8_t(height);
            jpeg[at + 7] = uint8_t(width >> 8), jpeg[at + 8] = uint8_t(width);
        }
        at += 2 + length;
        // By now at is just past the scan header, so dataBytes of 0 cuts the file where its
        // picture data would begin. The minimum keeps the cut inside the file.
        if (marker == 0xDA)
            return std::vector<uint8_t>(jpeg.begin(),
                                        jpeg.begin() + long(std::min(at + dataBytes, jpeg.size())));
    }
    // Reached only when the walk finds no scan header; the failure is recorded and the caller goes
    // on with an empty file.
    ADD_FAILURE() << "no scan header";
    return {};
}

// The highest memory use of the process so far, which Linux reports in KiB. It never falls, so a
// difference shows only growth beyond every earlier peak.
long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(CJPGLoaderTest, AHugeHeaderWithoutDataIsRefusedBeforeThePictureIsMade) {
    // 16000 x 16000 would be 768 MB of pixels, all made up from nothing.
    CJPGLoader loader;
    // Both kinds are needed because libjpeg decodes them differently: a progressive file has its
    // coefficients buffered for the whole picture, a baseline one is decoded row by row.
    for (const char* name : {"colour.jpg", "progressive.jpg"}) {
        for (const size_t dataBytes : {size_t(0), size_t(64)}) {
            const long before = peakResidentKiB();
            P<IInStream> stream = namedStream(
                headerOfSize(readCodecFixture(name), 16000, 16000, dataBytes), "file:///x/a.jpg");
            EXPECT_THROW(loader.tryLoadImage(stream.get(), SImageLoadOptions()),
                         CFileCorruptedError)
                << name << " " << dataBytes;
            // The limit is 64 MiB, far below the 16000 x 16000 x 3 bytes of the picture, so
            // filling its pixels before raising the error would break it.
            EXPECT_LT(peakResidentKiB() - before, 64 * 1024) << name << " " << dataBytes;
        }
    }
}

TEST(CJPGLoaderTest, DamagedFilesGiveAPictureOrAnErrorNeverACrash) {
    std::vector<uint8_t> good = readCodecFixture("progressive.jpg");
    CJPGLoader loader;
    // One number serves twice: as the length of the cut copy and as the index of the damaged byte.
    // It must therefore stay below the size of the file. The step of 23 samples positions from
    // headers to scan data without trying each one.
    for (size_t length = 0; length < good.size(); length += 23) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + long(length));
        std::vector<uint8_t> flipped = good;
        // The mask is not zero, so the byte is certain to change.
        flipped[length] ^= 0x5A;
        for (const auto* bytes : {&cut, &flipped}) {
            P<IInStream> stream = namedStream(*bytes, "file:///x/a.jpg");
            try {
                P<IImage> image = loader.tryLoadImage(stream.get(), SImageLoadOptions());
                // Null would mean that the file was declined, which its .jpg name rules out. Only
                // the two errors below are accepted; another exception type ends the test as a
                // failure.
                ASSERT_TRUE(image);
            } catch (const CFileCorruptedError&) {
            } catch (const CFileFormatNotSupportedError&) {
            }
        }
    }
}

TEST(CJPGLoaderTest, DeclinesOtherNames) {
    CJPGLoader loader;
    // Valid JPEG bytes under a wrong name: the name alone makes tryLoadImage return null and
    // loadImage raise. A stream without a URI is declined in the same way.
    P<IInStream> stream = namedStream(readCodecFixture("colour.jpg"), "file:///x/a.png");
    EXPECT_FALSE(loader.tryLoadImage(stream.get(), SImageLoadOptions()));
    EXPECT_THROW(loader.loadImage(stream.get(), SImageLoadOptions()), CFileFormatNotSupportedError);
    P<IInStream> unnamed = namedStream(readCodecFixture("colour.jpg"), nullptr);
    EXPECT_FALSE(loader.tryLoadImage(unnamed.get(), SImageLoadOptions()));
}

TEST(CJPGLoaderTest, LoadsByURI) {
    CJPGLoader loader;
    P<IURI> uri =
        pathToURIViaSystem(String::fromUTF8(lumi_test::codecFixturePath("colour.jpg").c_str(), -1));
    P<IImage> image = loader.loadImage(uri.get(), SImageLoadOptions());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSize().width, 64);
    P<IURI> missing = pathToURIViaSystem(
        String::fromUTF8(lumi_test::codecFixturePath("missing.jpg").c_str(), -1));
    // Even tryLoadImage raises when a file with a JPEG name can't be found; null is kept for names
    // that are not the loader's.
    EXPECT_THROW(loader.tryLoadImage(missing.get(), SImageLoadOptions()), CFileNotFoundError);
    P<IURI> png = makeURI(String("file:///nowhere/a.png"));
    // The folder does not exist either, so null instead of a not-found error shows that the name
    // is tested before the file is opened.
    EXPECT_FALSE(loader.tryLoadImage(png.get(), SImageLoadOptions()));
}

}  // namespace
}  // namespace peru::gui::format::jpg
