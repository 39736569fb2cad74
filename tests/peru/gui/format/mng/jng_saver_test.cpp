// Tests of the JNG saver: the chunk layout, ImageMagick's and our own
// decoding of the result within JPEG loss, and failures that write nothing.
#include "peru/gui/format/mng/jng_saver.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/mng/mng_error.h"
#include "peru/gui/format/mng/mng_loader.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_error.h"
#include "support/outside_tool.h"

namespace peru::gui::format::mng {
namespace {

// Saves small pictures into a memory stream and examines the bytes in two ways: cut into chunks,
// to check their order and the header fields, and decoded again, to compare pixels. The helpers
// form a line: a picture is built, saved to bytes, and then split at the chunk borders or handed
// to a decoder. The last two tests make the compressor and then the output stream fail, and both
// failures must surface as CMNGError.
struct SChunk {
    std::string type;
    std::vector<uint8_t> data;
};

// The casts come before the shifts because a byte promotes to a signed int, where a value of 0x80
// or more shifted by 24 would reach the sign bit. The bytes 00 00 00 10 give 16.
uint32_t bigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The chunks after the JNG signature.
std::vector<SChunk> chunksOf(const std::vector<uint8_t>& file) {
    static const uint8_t kSignature[] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<SChunk> chunks;
    // The size test must come first, since std::equal reads eight bytes of the file. A wrong
    // signature gives an empty list, which the callers' ASSERT on the chunk count catches.
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin()))
        return chunks;
    // Twelve bytes is the smallest chunk: four each for length, type and checksum, with no data.
    for (size_t at = 8; at + 12 <= file.size();) {
        uint32_t length = bigEndian(&file[at]);
        // A chunk that claims more data than the file holds ends the walk; the chunks before it
        // are kept.
        if (at + 12 + length > file.size())
            break;
        chunks.push_back({std::string(file.begin() + long(at) + 4, file.begin() + long(at) + 8),
                          std::vector<uint8_t>(file.begin() + long(at) + 8,
                                               file.begin() + long(at + 8 + length))});
        // A JHDR at offset 8 with 16 data bytes puts the next chunk at 8 + 12 + 16 = 36.
        at += 12 + length;
    }
    return chunks;
}

// The alpha callback is a plain function pointer, so only lambdas without captures can be passed.
P<CRGBAImage> makeImage(int32_t width, int32_t height, uint8_t (*alpha)(int32_t x, int32_t y)) {
    CRGBAPixelFormat rgba(32, 8, 0, 8, 8, 8, 16, 8, 24);
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, rgba);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Rows are found by the stride, which may be larger than 4 * width.
            uint8_t* p = image->getFirstRow() + y * image->getStride() + 4 * x;
            // The colours change by at most 3 per pixel, which keeps the JPEG loss small. At the
            // largest size used, 23 x 17, they end at 106, 168 and 138, so no byte wraps.
            p[0] = uint8_t(40 + 3 * x);
            p[1] = uint8_t(200 - 2 * y);
            p[2] = uint8_t(100 + x + y);
            p[3] = alpha(x, y);
        }
    return image;
}

std::vector<uint8_t> save(IImage* image) {
    auto stream = newObject<CMemoryIOStream>();
    CJNGSaver().save(image, stream.get());
    std::vector<uint8_t> bytes(size_t(stream->getLength()));
    // Saving leaves the position behind the written bytes, so the stream is rewound before it is
    // read.
    stream->seek(0);
    stream->readFully(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

TEST(CJNGSaverTest, WritesJHDRJDAAJDATAndIEND) {
    // The four alpha values are 0, 85, 170 and 255, so the picture needs a real alpha channel.
    P<CRGBAImage> image =
        makeImage(2, 2, [](int32_t x, int32_t y) { return uint8_t(85 * (2 * y + x)); });
    std::vector<SChunk> chunks = chunksOf(save(image.get()));
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].type, "JHDR");
    EXPECT_EQ(chunks[1].type, "JDAA");
    EXPECT_EQ(chunks[2].type, "JDAT");
    EXPECT_EQ(chunks[3].type, "IEND");
    const std::vector<uint8_t>& header = chunks[0].data;
    ASSERT_EQ(header.size(), 16u);
    EXPECT_EQ(bigEndian(&header[0]), 2u);
    EXPECT_EQ(bigEndian(&header[4]), 2u);
    // colour type, sample depth, compression, interlace, alpha depth,
    // alpha compression, alpha filter, alpha interlace
    EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()),
              (std::vector<uint8_t>{14, 8, 8, 8, 8, 8, 0, 0}));
    // Both streams are whole JPEG files.
    for (int i : {1, 2}) {
        const std::vector<uint8_t>& jpeg = chunks[size_t(i)].data;
        // Four bytes are the least that hold the start marker FF D8 and the end marker FF D9
        // without overlap.
        ASSERT_GE(jpeg.size(), 4u);
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
        EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
    }
}

TEST(CJNGSaverTest, ImageMagickAndOurLoaderReadItBackWithinJPEGLoss) {
    // The alpha bands change at x = 8 and x = 16, on the borders of JPEG's 8 x 8 blocks, so no
    // block contains a jump in alpha. Neither 23 nor 17 is a multiple of 8, so the partial blocks
    // at the right and bottom edges are covered too.
    P<CRGBAImage> image = makeImage(23, 17, [](int32_t x, int32_t y) {
        return uint8_t(x < 8 ? 255 : x < 16 ? 128 : 0);
    });
    std::vector<uint8_t> original = lumi_test::rgbaBytesOf(image.get());
    std::vector<uint8_t> file = save(image.get());

    lumi_test::SToolResult magick = lumi_test::runTool("convert 'jng:@FILE@' -depth 8 rgba:-",
                                                       std::string(file.begin(), file.end()));
    ASSERT_EQ(magick.exitCode, 0);
    EXPECT_LE(lumi_test::maxDifference(
                  std::vector<uint8_t>(magick.output.begin(), magick.output.end()), original),
              12);

    P<IInStream> stream = lumi_test::namedStream(file, "file:///x/a.jng");
    P<IImage> loaded = CMNGLoader().loadImage(stream.get(), SImageLoadOptions());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getSize().width, 23);
    EXPECT_EQ(loaded->getSize().height, 17);
    // Our loader is held to the cleared original, while ImageMagick's output above is compared
    // with the original as it stands.
    EXPECT_LE(lumi_test::maxDifference(lumi_test::rgbaBytesOf(loaded.get()),
                                       lumi_test::clearTransparent(original)),
              12);
}

TEST(CJNGSaverTest, AnOpaqueImageStillCarriesAnAlphaStream) {
    CRGBAPixelFormat rgb(24, 8, 0, 8, 8, 8, 16, 0, 0);
    auto image = newObject<CRGBAImage>(SImageSize{5, 4}, rgb);
    image->fill(0x336699, 1.0);
    std::vector<uint8_t> file = save(image.get());
    std::vector<SChunk> chunks = chunksOf(file);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[1].type, "JDAA");
    P<IInStream> stream = lumi_test::namedStream(file, "file:///x/a.jng");
    std::vector<uint8_t> pixels =
        lumi_test::rgbaBytesOf(CMNGLoader().loadImage(stream.get(), SImageLoadOptions()).get());
    // Alpha is every fourth byte, starting at 3. It went through JPEG as well, so 253 is accepted
    // in place of 255.
    for (size_t i = 3; i < pixels.size(); i += 4)
        EXPECT_GE(pixels[i], 253) << i;
}

TEST(CJNGSaverTest, ACompressorFailureWritesNothing) {
    // libjpeg refuses an empty picture with a fatal error.
    CRGBAPixelFormat rgba(32, 8, 0, 8, 8, 8, 16, 8, 24);
    auto empty = newObject<CRGBAImage>(SImageSize{0, 0}, rgba);
    auto stream = newObject<CMemoryIOStream>();
    EXPECT_THROW(CJNGSaver().save(empty.get(), stream.get()), CMNGError);
    // Not even the signature may reach the stream before the compression that fails here.
    EXPECT_EQ(stream->getLength(), 0);
}

TEST(CJNGSaverTest, AFailingStreamEndsTheSaveWithAnError) {
    // Only write is replaced. The picture below is a valid one, so the error can come only from
    // the stream, and the saver has to turn its CStreamError into a CMNGError.
    struct CFullStream : CMemoryIOStream {
        void write(const void*, int32_t) override { throw CStreamError(String("full"), nullptr); }
    };
    P<CRGBAImage> image = makeImage(3, 3, [](int32_t, int32_t) { return uint8_t(255); });
    auto stream = newObject<CFullStream>();
    EXPECT_THROW(CJNGSaver().save(image.get(), stream.get()), CMNGError);
}

}  // namespace
}  // namespace peru::gui::format::mng
