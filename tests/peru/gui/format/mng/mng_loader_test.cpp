// Tests of the MNG loader: PNG colour types against Pillow's pixels, a JNG
// written by ImageMagick, the name tests, and truncated or damaged files.
#include "peru/gui/format/mng/mng_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/i_animation_state.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/mng/mng_error.h"
#include "peru/gui/format/tga_image_loader.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "support/trickle_in_stream.h"

namespace peru::gui::format::mng {
namespace mng_loader_test {
namespace {

using lumi_test::clearTransparent;
using lumi_test::namedStream;
using lumi_test::readCodecFixture;
using lumi_test::rgbaBytesOf;

// A stream that cannot reset, under a file name.
class CNamedInStream : public CObject, public virtual IInStream {
public:
    // Wraps a stream that has its own source and puts the given URI on it, so that loaders which
    // go by the name can recognise it. The wrapper holds a reference to the inner stream for its
    // whole life.
    CNamedInStream(IInStream* stream, const char* uri)
        : m_stream(stream), m_uri(makeURI(String(uri))) {}
    int64_t getPosition() override { return m_stream->getPosition(); }
    // Reports the length as unknown whatever the inner stream could say, so a loader has to read
    // until the end.
    int64_t getLength() override { return -1; }
    bool isClosed() override { return false; }
    // Closing does nothing and isClosed stays false, so a loader that closes the stream does not
    // take it away from the next one.
    void close() override {}
    P<IURI> getURI() override { return m_uri; }
    void copyTo(IOutStream* out, void* buffer, int32_t size, ICancellation* cancel) override {
        m_stream->copyTo(out, buffer, size, cancel);
    }
    void readFully(void* buffer, int32_t n) override { m_stream->readFully(buffer, n); }
    int32_t read(void* buffer, int32_t n) override { return m_stream->read(buffer, n); }
    // Passes on to the ordinary read, so it may block just as that does.
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { m_stream->skipFully(n); }
    int32_t skip(int32_t n) override { return m_stream->skip(n); }
    int32_t skipNonBlocking(int32_t n) override { return skip(n); }
    bool isAtEnd() override { return m_stream->isAtEnd(); }

private:
    P<IInStream> m_stream;
    P<IURI> m_uri;
};

TEST(CMNGLoaderTest, NameTests) {
    // The upper-case names show that case does not matter, and the last row that "png" counts only
    // as an extension, not as a bare file name. An .mng belongs to the family but is not a still
    // picture, so the two answers differ there.
    const struct {
        const char* uri;
        bool pngOrJNG, family;
    } cases[] = {
        {"file:///x/a.png", true, true},  {"file:///x/a.PNG", true, true},
        {"file:///x/a.jng", true, true},  {"file:///x/a.mng", false, true},
        {"file:///x/a.MNG", false, true}, {"file:///x/a.gif", false, false},
        {"file:///x/png", false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IURI> uri = makeURI(String(cases[i].uri));
        EXPECT_EQ(isPNGOrJNG(uri.get()), cases[i].pngOrJNG) << i;
        EXPECT_EQ(isMNGFamily(uri.get()), cases[i].family) << i;
    }
}

TEST(CMNGLoaderTest, DecodesPNGColourTypesLikePillow) {
    // One loader decodes all five files in turn, so nothing may carry over from one picture to the
    // next.
    CMNGLoader loader;
    for (const char* name : {"rgba", "rgb", "grey", "grey_alpha", "palette"}) {
        P<IInStream> stream =
            namedStream(readCodecFixture(std::string(name) + ".png"), "file:///x/a.png");
        P<IImage> image = loader.loadImage(stream.get(), SImageLoadOptions());
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->getSize().width, 7) << name;
        EXPECT_EQ(image->getSize().height, 5) << name;
        // PNG is lossless, so the bytes must match exactly: 7 x 5 pixels of 4 bytes, 140 in all.
        EXPECT_EQ(rgbaBytesOf(image.get()),
                  clearTransparent(readCodecFixture(std::string(name) + ".rgba")))
            << name;
    }
}

TEST(CMNGLoaderTest, DecodesAJNGOfImageMagickWithinJPEGLoss) {
    P<IInStream> stream = namedStream(readCodecFixture("imagick.jng"), "file:///x/a.jng");
    P<IImage> image = CMNGLoader().loadImage(stream.get(), SImageLoadOptions());
    ASSERT_TRUE(image);
    std::vector<uint8_t> expected = clearTransparent(readCodecFixture("rgba.rgba"));
    std::vector<uint8_t> actual = rgbaBytesOf(image.get());
    // The loop below indexes both arrays by the size of one, so a difference in size has to stop
    // the test here.
    ASSERT_EQ(actual.size(), expected.size());
    std::vector<uint8_t> alpha, expectedAlpha;
    // Alpha is pulled out (bytes 3, 7, 11 and so on) because it must match exactly, while the
    // colours may differ by the JPEG loss.
    for (size_t i = 3; i < actual.size(); i += 4) {
        alpha.push_back(actual[i]);
        expectedAlpha.push_back(expected[i]);
    }
    EXPECT_EQ(alpha, expectedAlpha);  // ImageMagick stores the alpha losslessly
    EXPECT_LE(lumi_test::maxDifference(actual, expected), 40);
}

TEST(CMNGLoaderTest, TakesMNGOnlyAsAnimation) {
    CMNGLoader loader;
    std::vector<uint8_t> bytes = readCodecFixture("three.mng");
    P<IInStream> stream = namedStream(bytes, "file:///x/a.mng");
    // The image call declines, and the same stream then goes to the animation call. Declining must
    // therefore leave the stream readable from its start.
    EXPECT_FALSE(loader.tryLoadImage(stream.get(), SImageLoadOptions()));
    P<IAnimation> animation = loader.tryLoadAnimation(stream.get(), SImageLoadOptions());
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->getSize().width, 4);

    // The bytes are a valid MNG and only the name is wrong, so it is the name that makes the
    // loader decline. The try form answers null, and the plain form turns the same refusal into an
    // exception.
    P<IInStream> gif = namedStream(bytes, "file:///x/a.gif");
    EXPECT_FALSE(loader.tryLoadAnimation(gif.get(), SImageLoadOptions()));
    EXPECT_THROW(loader.loadAnimation(gif.get(), SImageLoadOptions()),
                 CFileFormatNotSupportedError);
    EXPECT_THROW(loader.loadImage(gif.get(), SImageLoadOptions()), CFileFormatNotSupportedError);
}

TEST(CMNGLoaderTest, DataThatIsNoPNGIsDeclined) {
    CMNGLoader loader;
    // All three inputs carry a .png name, so here the content decides: nothing at all, eight bytes
    // with a GIF signature, and a whole JPEG. Each must give null and not an exception.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0},
          readCodecFixture("colour.jpg")}) {
        P<IInStream> stream = namedStream(bytes, "file:///x/a.png");
        EXPECT_FALSE(loader.tryLoadImage(stream.get(), SImageLoadOptions()));
    }
}

TEST(CMNGLoaderTest, DamagedFilesGiveAPictureNullOrAnMNGErrorNeverACrash) {
    CMNGLoader loader;
    int errors = 0;
    for (const char* name : {"rgba.png", "imagick.jng", "three.mng"}) {
        std::vector<uint8_t> good = readCodecFixture(name);
        // The fixture keeps its own extension, since the loader would decline a foreign name
        // before looking at the damage.
        std::string uri = std::string("file:///x/") + name;
        // Every fifth position is tried twice: the file cut off there, starting with an empty one,
        // and the whole file with that byte changed.
        for (size_t length = 0; length < good.size(); length += 5) {
            std::vector<uint8_t> cut(good.begin(), good.begin() + long(length));
            std::vector<uint8_t> flipped = good;
            // XOR with a nonzero value always changes the byte, so no round runs on undamaged data
            // by accident.
            flipped[length] ^= 0x21;
            for (const auto* bytes : {&cut, &flipped}) {
                try {
                    P<IInStream> stream = namedStream(*bytes, uri.c_str());
                    // The PNG and the JNG take the animation route too, so one loop covers still
                    // and moving pictures.
                    P<IAnimation> animation =
                        loader.tryLoadAnimation(stream.get(), SImageLoadOptions());
                    if (animation) {
                        P<IAnimationState> state = animation->createState();
                        // Playback stays inside the try because damage may show only when a later
                        // frame is decoded. The limit of five steps keeps a damaged file from
                        // playing on for long.
                        for (int i = 0; i < 5 && state->advance(); ++i) {
                        }
                    }
                } catch (const CMNGError&) {
                    // Null, a picture and these two error types are the accepted outcomes; an
                    // exception of another type leaves the loop and fails the test.
                    ++errors;
                } catch (const CFileCorruptedError&) {
                    ++errors;
                }
            }
        }
    }
    EXPECT_GT(errors, 0);  // damaged chunks are reported, not drawn
}

TEST(CMNGLoaderTest, WorksBesideTheOtherLoadersOfTheImageManager) {
    // The editor's order: TGA (from the manager), MNG, JPEG, GIF; the stream
    // cannot reset, so each loader reads it from the same start.
    auto manager = newObject<CImageManager>();
    // The temporary reference ends with the statement, so the manager must hold its own reference
    // to each loader.
    manager->addImageLoader(newObject<CTGAImageLoader>().get());
    manager->addImageLoader(newObject<CMNGLoader>().get());
    manager->addImageLoader(newObject<jpg::CJPGLoader>().get());
    manager->addImageLoader(newObject<CGIFImageLoader>().get());
    const struct {
        const char* fixture;
        const char* uri;
        // The two widths tell the pictures apart. The PNG has to get past the TGA loader, and the
        // JPEG past both the TGA and the MNG loader, before its own loader sees it.
        int32_t width;
    } cases[] = {{"rgb.png", "file:///x/a.png", 7}, {"colour.jpg", "file:///x/a.jpg", 64}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = readCodecFixture(c.fixture);
        auto stream =
            newObject<lumi_test::CTrickleInStream>(std::string(bytes.begin(), bytes.end()), 1000);
        // The trickling stream supplies the bytes and the wrapper supplies the name.
        auto named = newObject<CNamedInStream>(stream.get(), c.uri);
        P<IImage> image = manager->loadImage(named.get(), SImageLoadOptions());
        ASSERT_TRUE(image) << c.fixture;
        EXPECT_EQ(image->getSize().width, c.width) << c.fixture;
    }
}

TEST(CMNGLoaderTest, LoadsByURI) {
    CMNGLoader loader;
    P<IURI> uri =
        pathToURIViaSystem(String::fromUTF8(lumi_test::codecFixturePath("rgb.png").c_str(), -1));
    // This overload takes only the URI and opens the file itself.
    P<IImage> image = loader.tryLoadImage(uri.get(), SImageLoadOptions());
    ASSERT_TRUE(image);
    EXPECT_EQ(rgbaBytesOf(image.get()), clearTransparent(readCodecFixture("rgb.rgba")));
    P<IURI> missing = pathToURIViaSystem(
        String::fromUTF8(lumi_test::codecFixturePath("missing.png").c_str(), -1));
    // Even the try form throws for a missing file: null means that the loader declines the format,
    // not that the file could not be opened.
    EXPECT_THROW(loader.tryLoadImage(missing.get(), SImageLoadOptions()), CFileNotFoundError);
    // This file does not exist either, yet the answer is null and not CFileNotFoundError. The name
    // must therefore be checked before the file is opened.
    P<IURI> mng = makeURI(String("file:///nowhere/a.mng"));
    EXPECT_FALSE(loader.tryLoadImage(mng.get(), SImageLoadOptions()));
}

}  // namespace
}  // namespace mng_loader_test
}  // namespace peru::gui::format::mng
