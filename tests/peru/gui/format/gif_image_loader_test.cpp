// Tests of the GIF loader: Pillow-made and crafted fixtures against Pillow's
// pixels, transparency rules, interlaced row order, the name test and
// crafted or broken files.
#include "peru/gui/format/gif_image_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/gui/format/codec_fixtures.h"
#include "peru/stream_error.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/value_list.h"
#include "support/temp_folder.h"

namespace peru::gui {
namespace {

// The default name ends in .gif because the loader declines streams by name, whatever their bytes
// are.
P<IInStream> memoryStream(const std::vector<uint8_t>& bytes, const char* uri = "file:///x/a.gif") {
    return lumi_test::namedStream(bytes, uri);
}

P<IURI> fileURI(const std::string& path) {
    return pathToURIViaSystem(String::fromUTF8(path.c_str(), -1));
}

// LZW data of literal codes only, with a clear code often enough that the
// code width stays at minimum code size + 1, in one sub-block.
std::vector<uint8_t> literalData(const std::vector<int>& indices, int minimumCodeSize) {
    // Codes below clear are colour indices, clear itself resets the table and clear + 1 ends the
    // data. For a minimum code size of 2 these are 0 to 3, 4 and 5, each written in 3 bits.
    int clear = 1 << minimumCodeSize;
    int width = minimumCodeSize + 1;
    // The decoder adds a table entry for each literal after the first, starting at clear + 2. With
    // size 2 a run is 2 literals, which adds only entry 6, so the width never has to grow to 4
    // bits. Needs a minimum code size of at least 2: with 1 the run is 0 and the remainder below
    // divides by zero.
    size_t run = size_t(clear - 2);
    std::vector<int> codes;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % run == 0)
            codes.push_back(clear);
        codes.push_back(indices[i]);
    }
    codes.push_back(clear + 1);
    std::vector<uint8_t> data;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        // Codes are packed from the lowest bit up. The single index 1 gives the codes 4, 1, 5,
        // which add up to 4 + (1 << 3) + (5 << 6) = 0x14C and leave as the bytes 4C 01.
        bits |= uint32_t(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8)
            data.push_back(uint8_t(bits));
    }
    // The last, partly filled byte is written with zeros in its unused high bits.
    if (count)
        data.push_back(uint8_t(bits));
    // A sub-block's length is one byte, so the packed data must not exceed 255 bytes; the 0 after
    // it ends the chain of sub-blocks.
    std::vector<uint8_t> blocks = {uint8_t(data.size())};
    blocks.insert(blocks.end(), data.begin(), data.end());
    blocks.push_back(0);
    return blocks;
}

// Describes a small GIF file that bytes() assembles. The defaults give a 1 x 1 image with a global
// table, so a test sets only the fields it is about, but must supply either indices or data to
// have any pixels.
struct SGIF {
    bool globalTable = true;
    bool localTable = false;
    bool interlaced = false;
    // 0 is not the same as -1: it writes the extension with its transparency flag clear, which the
    // loader treats differently from having no extension.
    int controlFlags = -1;  // -1: no graphic control extension
    uint8_t transparentIndex = 0;
    uint8_t background = 0;
    uint16_t width = 1;
    uint16_t height = 1;
    int minimumCodeSize = 2;
    std::vector<uint8_t> data;  // sub-blocks; empty: literal codes of `indices`
    std::vector<int> indices;

    // Writes the blocks in the order a GIF reader expects: header and screen, global table,
    // control extension, image descriptor, local table, data, trailer.
    std::vector<uint8_t> bytes() const {
        // Four colours: index i is (i, 2i, 3i) plus 100 in the local table.
        auto table = [](int offset) {
            std::vector<uint8_t> t;
            for (int i = 0; i < 4; ++i)
                t.insert(t.end(), {uint8_t(offset + i), uint8_t(offset + 2 * i),
                                   uint8_t(offset + 3 * i)});
            return t;
        };
        // The screen stays 1 x 1 whatever width and height say; those go into the image descriptor
        // only. In 0x81 the top bit announces a table and the low bits, 1, give its size as 2 << 1
        // = 4 colours, matching the lambda above.
        std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0,
                                  uint8_t(globalTable ? 0x81 : 0), background, 0};
        if (globalTable) {
            auto t = table(0);
            b.insert(b.end(), t.begin(), t.end());
        }
        // The extension applies to the image that follows it, so it must come before the
        // descriptor. Bit 0 of the flags makes transparentIndex count.
        if (controlFlags >= 0)
            b.insert(b.end(), {0x21, 0xF9, 4, uint8_t(controlFlags), 0, 0, transparentIndex, 0});
        // Position 0, 0, then the sizes with the low byte first. Bit 0x40 marks interlaced rows;
        // it only sets the flag, the rows must already be given in file order.
        b.insert(b.end(), {0x2C, 0, 0, 0, 0, uint8_t(width), uint8_t(width >> 8), uint8_t(height),
                           uint8_t(height >> 8),
                           uint8_t((localTable ? 0x81 : 0) | (interlaced ? 0x40 : 0))});
        if (localTable) {
            auto t = table(100);
            b.insert(b.end(), t.begin(), t.end());
        }
        b.push_back(uint8_t(minimumCodeSize));
        // Explicit data wins over indices. Tests with an invalid code size depend on this, as
        // literalData can't build codes for every size.
        auto d = data.empty() ? literalData(indices, minimumCodeSize) : data;
        b.insert(b.end(), d.begin(), d.end());
        b.push_back(0x3B);
        return b;
    }
};

// The expected R, G, B, A bytes of an opaque pixel, by the same formula as the tables in
// SGIF::bytes(); the two must change together. Index 2 of the local table is pixel(2, 100) = 102,
// 104, 106, 255.
std::vector<uint8_t> pixel(int index, int offset = 0) {
    return {uint8_t(offset + index), uint8_t(offset + 2 * index), uint8_t(offset + 3 * index), 255};
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(CGIFImageLoaderTest, DecodesToThePixelsPillowReads) {
    // Pillow's LZW with interlaced rows; a transparent index; a local table
    // in 7-byte sub-blocks that split codes, with a code size above its bits.
    CGIFImageLoader loader;
    for (std::string name : {"interlaced", "transparent", "local_table"}) {
        P<IURI> uri = fileURI(lumi_test::codecFixturePath(name + ".gif"));
        P<IImage> image = loader.loadImage(uri.get(), SImageLoadOptions());
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()),
                  lumi_test::readCodecFixture(name + ".rgba"))
            << name;
        EXPECT_FALSE(image->isOpaque()) << name;
    }
}

TEST(CGIFImageLoaderTest, ImageSizeNotScreenSizeAndBackgroundTransparency) {
    // A 4 x 1 image on a 100 x 100 screen; no graphic control and a local
    // table make the background index 2 transparent.
    CGIFImageLoader loader;
    P<IURI> uri = fileURI(lumi_test::codecFixturePath("background87a.gif"));
    P<IImage> image = loader.loadImage(uri.get(), {});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSize().width, 4);
    EXPECT_EQ(image->getSize().height, 1);
    // The transparent pixel is expected as four zeros: its colour is cleared too, not just its
    // alpha.
    EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()), concat({{10, 20, 30, 255},
                                                          {200, 100, 50, 255},
                                                          {0, 0, 0, 0},
                                                          {255, 255, 255, 255}}));
}

TEST(CGIFImageLoaderTest, TransparencyRules) {
    const struct {
        const char* what;
        bool localTable;
        int controlFlags;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"global table, no control: nothing transparent", false, -1,
         concat({pixel(0), pixel(1), pixel(2), pixel(3)})},
        {"local table, no control: background 1", true, -1,
         concat({pixel(0, 100), {0, 0, 0, 0}, pixel(2, 100), pixel(3, 100)})},
        {"control with flag: index 3", true, 1,
         concat({pixel(0, 100), pixel(1, 100), pixel(2, 100), {0, 0, 0, 0}})},
        {"control without flag overrides the background", true, 0,
         concat({pixel(0, 100), pixel(1, 100), pixel(2, 100), pixel(3, 100)})},
    };
    CGIFImageLoader loader;
    for (const auto& c : cases) {
        SGIF gif;
        gif.width = 4;
        gif.localTable = c.localTable;
        gif.controlFlags = c.controlFlags;
        // The transparent index and the background differ, and the image shows each colour once,
        // so the position of the zeroed pixel tells which of the two the loader used.
        gif.transparentIndex = 3;
        gif.background = 1;
        gif.indices = {0, 1, 2, 3};
        P<IImage> image = loader.tryLoadImage(memoryStream(gif.bytes()).get(), {});
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()), c.expected) << c.what;
    }
}

TEST(CGIFImageLoaderTest, InterlacedRowsComeInFourPasses) {
    SGIF gif;
    gif.height = 5;
    gif.interlaced = true;
    // Five rows are the fewest that give each of the four passes a row. The values 0, 1, 2, 3, 0
    // land in rows 0, 4, 2, 1, 3, so from the top the image reads 0, 3, 2, 0, 1.
    gif.indices = {0, 1, 2, 3, 0};  // rows 0, 4, 2, 1, 3 in file order
    CGIFImageLoader loader;
    P<IImage> image = loader.tryLoadImage(memoryStream(gif.bytes()).get(), {});
    ASSERT_TRUE(image);
    EXPECT_EQ(lumi_test::rgbaBytesOf(image.get()),
              concat({pixel(0), pixel(3), pixel(2), pixel(0), pixel(1)}));
}

TEST(CGIFImageLoaderTest, TakesGIFNamesOnly) {
    SGIF gif;
    gif.indices = {1};
    auto bytes = gif.bytes();
    CGIFImageLoader loader;
    // The bytes are the same valid GIF in all these calls, so only the name can change the result;
    // its case does not matter, and a stream without a URI is declined.
    EXPECT_TRUE(loader.tryLoadImage(memoryStream(bytes, "file:///x/PICTURE.GIF").get(), {}));
    EXPECT_FALSE(loader.tryLoadImage(memoryStream(bytes, "file:///x/picture.png").get(), {}));
    EXPECT_FALSE(loader.tryLoadImage(memoryStream(bytes, nullptr).get(), {}));
    // For a stream, loadImage raises where tryLoadImage returns null. The URI form of loadImage
    // below returns null instead.
    EXPECT_THROW(loader.loadImage(memoryStream(bytes, "file:///x/a.png").get(), {}),
                 CFileFormatNotSupportedError);

    // The option lets the URI form open a ".png" file, whose stream the
    // stream form then declines; without it nothing is opened at all.
    lumi_test::CTempFolder folder;
    // The temporary ofstream is destroyed at the end of this statement, which flushes and closes
    // the file before the loader opens it.
    std::ofstream(folder.path("a.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    auto list = newObject<CValueList>(true);
    list->setBool(String("peru.gui.CGIFImageLoader.ignoreExtension"), true);
    SImageLoadOptions ignoring{PFrail<IValueList>(list.get(), true)};
    EXPECT_FALSE(loader.loadImage(fileURI(folder.path("a.png")).get(), ignoring));
    // The missing file shows whether an open was tried: with the option it raises, without it the
    // name alone leads to null.
    EXPECT_THROW(loader.loadImage(fileURI(folder.path("missing.png")).get(), ignoring),
                 CFileNotFoundError);
    EXPECT_FALSE(loader.loadImage(fileURI(folder.path("missing.png")).get(), {}));
}

TEST(CGIFImageLoaderTest, CorruptFilesRaiseTheCorruptedErrorWithTheURI) {
    auto withoutTables = [] {
        SGIF gif;
        // There is no local table by default, so this leaves the image without any colours.
        gif.globalTable = false;
        gif.indices = {0};
        return gif.bytes();
    };
    // Only one pixel of data follows, whatever the size. 65535 x 65535 is 4294836225 pixels, and
    // the case expects the corrupted error, not the end-of-stream error that merely missing pixels
    // raise in the next test.
    auto sized = [](uint16_t width, uint16_t height) {
        SGIF gif;
        gif.width = width;
        gif.height = height;
        gif.indices = {0};
        return gif.bytes();
    };
    auto codeSize = [](int size) {
        SGIF gif;
        gif.minimumCodeSize = size;
        // One sub-block of two zero bytes and the end marker, given directly so that literalData
        // is not called with these code sizes.
        gif.data = {2, 0, 0, 0};
        return gif.bytes();
    };
    auto notGIF = SGIF{}.bytes();
    notGIF[0] = 'g';
    // 13 bytes of header and screen, where 0x80 announces a table of two colours, then its six
    // bytes and at once the trailer.
    std::vector<uint8_t> trailerOnly = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0x80, 0, 0,
                                        0,   0,   0,   0,   0,   0,   0x3B};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"signature", notGIF},
        {"trailer before any image", trailerOnly},
        {"no colour table", withoutTables()},
        {"code size 12", codeSize(12)},
        {"code size 0", codeSize(0)},
        {"65535 x 65535 pixels", sized(65535, 65535)},
    };
    CGIFImageLoader loader;
    for (const auto& c : cases) {
        // A plain try block instead of EXPECT_THROW, because the URI carried by the error is
        // checked as well. An exception of another type leaves the loop and fails the test.
        try {
            loader.tryLoadImage(memoryStream(c.bytes).get(), {});
            ADD_FAILURE() << c.what;
        } catch (const CFileCorruptedError& error) {
            P<IURI> uri = error.getURI();
            ASSERT_TRUE(uri) << c.what;
            EXPECT_EQ(uri->toUTF8String(), "file:///x/a.gif") << c.what;
        }
    }
}

TEST(CGIFImageLoaderTest, BrokenDataRaisesDecoderAndEndErrors) {
    CGIFImageLoader loader;
    // Code 7 right after the clear code 4: beyond the next free code.
    SGIF badCode;
    // 0x3C is 0011 1100: its low three bits are the clear code 4, the next three the code 7. Right
    // after a clear the table holds only 0 to 3 and the two special codes.
    badCode.data = {1, 0x3C, 0};
    EXPECT_THROW(loader.tryLoadImage(memoryStream(badCode.bytes()).get(), {}),
                 CFileCorruptedError);
    // Two pixels declared, one decoded.
    SGIF short1;
    short1.width = 2;
    short1.indices = {1};
    EXPECT_THROW(loader.tryLoadImage(memoryStream(short1.bytes()).get(), {}), CEndOfStreamError);
    // The file ends inside the data.
    SGIF cut;
    cut.indices = {1};
    auto bytes = cut.bytes();
    // The file ends in 02 4C 01 00 3B. Without the last four bytes the sub-block's length of 2 is
    // left with no data behind it.
    bytes.resize(bytes.size() - 4);
    EXPECT_THROW(loader.tryLoadImage(memoryStream(bytes).get(), {}), CEndOfStreamError);
}

}  // namespace
}  // namespace peru::gui
