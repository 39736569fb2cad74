// Tests of the progress pictures' raw forms: sizes, round trips, what ffmpeg
// reads from them, and refused headers.
#include "moviedisc/kvrstatus/rgb_image.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/kvrstatus/yuv420_image.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_error.h"
#include "support/outside_tool.h"
#include "support/trickle_in_stream.h"

namespace {

using moviedisc::kvrstatus::CRGBImage;
using moviedisc::kvrstatus::CYUV420Image;
using moviedisc::kvrstatus::IImage;

// Checks the raw form in which progress pictures are written and read: an 8-byte header with width
// and height, then the pixels packed without gaps, top line first. One helper writes an image into
// memory, another reads bytes back through a stream that delivers them in small pieces, and a
// third makes headers, including impossible ones. The tests combine them into round trips, hand
// the pixel part to ffmpeg as an independent reader, and feed in broken input that must leave the
// image empty.
std::string rawFormOf(IImage* image) {
    peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    image->writeTo(out.get());
    peru::P<peru::IMemoryBlock> block = out->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(out->getLength()));
}

/// Reads a raw form from a pipe-like stream that delivers 7 bytes at a time.
void readRawForm(IImage* image, const std::string& bytes) {
    // Seven bytes are less than the header and not a multiple of a 4-byte pixel, so a reader that
    // takes one short delivery for the whole request fails at once.
    peru::P<lumi_test::CTrickleInStream> in =
        peru::newObject<lumi_test::CTrickleInStream>(bytes, 7);
    image->readFrom(in.get());
}

std::string header(int32_t width, int32_t height) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &width, 4);  // little-endian host, as the raw form
    std::memcpy(bytes.data() + 4, &height, 4);
    return bytes;
}

/// Four by two BGRX pixels, bottom-up in a block with 4 spare bytes per line.
struct SBottomUpPicture {
    // Each line takes 16 bytes of pixels and 4 spare ones. The 0xEE filling would show in the raw
    // form if spare bytes were written out.
    std::vector<uint8_t> block = std::vector<uint8_t>(2 * 20, 0xEE);
    // Each pixel holds its own coordinates in its first two bytes, so a swapped line or column can
    // be seen in the output. Line y is stored at (1 - y) * 20, which puts the top line last.
    SBottomUpPicture() {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                std::memcpy(&block[size_t(1 - y) * 20 + size_t(x) * 4],
                            std::string{char(x), char(y), 9, 0}.data(), 4);
    }
    uint8_t* firstLine() { return &block[20]; }
};

TEST(CRGBImageTest, WritesLinesPackedTopFirstAndReadsThemBack) {
    SBottomUpPicture picture;
    // The line below the first one lies 20 bytes earlier in the block, hence the negative delta.
    peru::P<CRGBImage> image = peru::newObject<CRGBImage>(4, 2, picture.firstLine(), -20);
    const std::string raw = rawFormOf(image.get());
    ASSERT_EQ(8u + 32u, raw.size());
    EXPECT_EQ(header(4, 2), raw.substr(0, 8));
    // Pixel (2, 0) starts at 2 * 4 = 8 and pixel (3, 1) at 16 + 12 = 28, both after the header.
    // The length is given because the text contains zero bytes.
    EXPECT_EQ(std::string("\x02\x00\x09\x00", 4), raw.substr(8 + 8, 4));   // (2, 0)
    EXPECT_EQ(std::string("\x03\x01\x09\x00", 4), raw.substr(8 + 28, 4));  // (3, 1)

    peru::P<CRGBImage> read = peru::newObject<CRGBImage>();
    readRawForm(read.get(), raw);
    EXPECT_EQ(4, read->getWidth());
    EXPECT_EQ(2, read->getHeight());
    // An image that was read has its own packed layout, 4 * 4 bytes per line from the top,
    // whatever the layout of the image that was written.
    EXPECT_EQ(16, read->getLineDelta());
    EXPECT_EQ(0, std::memcmp(read->getPixels(), raw.data() + 8, 32));
    EXPECT_EQ(raw, rawFormOf(read.get()));
    EXPECT_EQ(read.get(), moviedisc::kvrstatus::findRGBImage(read.get()));
}

TEST(CYUV420ImageTest, WritesThreePlanesAndReadsThemBack) {
    // Four by two pixels need 8 Y values but only 2 by 1 values each for U and V. Different
    // letters make a mixed-up plane visible.
    std::string raw = header(4, 2) + "YYYYyyyy" + "UU" + "VV";
    peru::P<CYUV420Image> image = peru::newObject<CYUV420Image>();
    readRawForm(image.get(), raw);
    EXPECT_EQ(4, image->getYLineDelta());
    EXPECT_EQ(2, image->getULineDelta());
    EXPECT_EQ('U', image->getU()[1]);
    EXPECT_EQ('V', image->getV()[0]);
    EXPECT_EQ(8u + 8u + 2u + 2u, rawFormOf(image.get()).size());
    EXPECT_EQ(raw, rawFormOf(image.get()));
    // A YUV image is not converted on request; the lookup gives null.
    EXPECT_EQ(nullptr, moviedisc::kvrstatus::findRGBImage(image.get()));
}

TEST(RawPictureTest, FfmpegReadsThePixelsAfterTheHeader) {
    // 6 x 4 pictures: RGB as bgr0, YUV as yuv420p; ffmpeg decodes the bytes
    // after the 8-byte header and writes the same pixels back.
    std::string rgbPixels;
    for (int i = 0; i < 6 * 4; ++i)
        rgbPixels += std::string{char(i * 10), char(i * 3), char(200 - i), 0};
    std::string yuvPlanes;
    // 24 Y, 6 U and 6 V values, running from 16 to 191 without a repeat, so each byte can be told
    // from the others.
    for (int i = 0; i < 6 * 4 + 2 * 6; ++i)
        yuvPlanes += char(16 + i * 5);
    struct Case {
        const char* format;
        std::string raw;
        IImage* image;
    };
    peru::P<CRGBImage> rgb = peru::newObject<CRGBImage>();
    peru::P<CYUV420Image> yuv = peru::newObject<CYUV420Image>();
    const Case cases[] = {{"bgr0", header(6, 4) + rgbPixels, rgb.get()},
                          {"yuv420p", header(6, 4) + yuvPlanes, yuv.get()}};
    for (const Case& c : cases) {
        readRawForm(c.image, c.raw);
        const std::string written = rawFormOf(c.image);
        const std::string format = c.format;
        // tail starts at the ninth byte and so drops the header. Raw video says nothing about
        // itself, so ffmpeg has to be told the size and the pixel format.
        lumi_test::SToolResult result =
            lumi_test::runTool("tail -c +9 @FILE@ | ffmpeg -v error -f rawvideo -pix_fmt " +
                                   format + " -s 6x4 -i - -f rawvideo -pix_fmt " + format + " -",
                               written);
        ASSERT_EQ(0, result.exitCode) << format;
        EXPECT_EQ(written.substr(8), result.output) << format;
    }
}

TEST(RawPictureTest, RefusesMalformedHeadersBeforeAllocating) {
    struct Case {
        std::string bytes;
        bool yuv;
        const char* text;  // null: the stream ended early
    };
    // Both sides at -2147483648 have a positive product, so looking at the product alone would not
    // refuse them. Odd sides are refused for YUV only, as its colour planes are halved. The
    // streams of 31 and 11 bytes after the header are one byte short of 32 and 12, and the last
    // one ends inside the header.
    const Case cases[] = {
        {header(0, 2), false, "Invalid raw picture size 0x2"},
        {header(4, -2), false, "Invalid raw picture size 4x-2"},
        {header(16385, 1), false, "Invalid raw picture size 16385x1"},
        {header(16384, 16384), false, "Invalid raw picture size 16384x16384"},  // 1 GiB
        {header(-2147483647 - 1, -2147483647 - 1), false,
         "Invalid raw picture size -2147483648x-2147483648"},
        {header(3, 2), true, "Invalid raw picture size 3x2"},
        {header(4, 5), true, "Invalid raw picture size 4x5"},
        {header(4, 2) + std::string(31, 'x'), false, nullptr},
        {header(4, 2) + std::string(11, 'x'), true, nullptr},
        {std::string(5, '\0'), false, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        peru::P<IImage> image = c.yuv ? peru::P<IImage>(peru::newObject<CYUV420Image>())
                                      : peru::P<IImage>(peru::newObject<CRGBImage>());
        try {
            readRawForm(image.get(), c.bytes);
            ADD_FAILURE() << "case " << i << " was read";
        } catch (const peru::CEndOfStreamError&) {
            // A null text marks the cases where the header is acceptable or incomplete and the
            // bytes run out.
            EXPECT_EQ(nullptr, c.text) << "case " << i;
        } catch (const peru::CStreamError& error) {
            ASSERT_NE(nullptr, c.text) << "case " << i;
            EXPECT_EQ(peru::String(c.text), error.getText()) << "case " << i;
        }
        // This also holds when the header was valid and only the pixels were short, so the size
        // may be stored only after all the data has arrived.
        EXPECT_EQ(0, image->getWidth()) << "case " << i;  // left as it was
    }
}

}  // namespace
