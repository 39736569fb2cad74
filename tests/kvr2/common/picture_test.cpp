// The four picture classes: conversions (checked against ffmpeg), planes,
// regions, reduction and the wire form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvr2/common/kvr_error.h"
#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/rgb_picture.h"
#include "kvr2/common/yuv_pictures.h"
#include "kvr2/common/yuv_to_rgb.h"
#include "peru/memory_block.h"
#include "peru/memory_manager.h"
#include "peru/remote_exception.h"
#include "support/outside_tool.h"
#include "support/serialized_bytes.h"

namespace {

using namespace kvr2::common;

// The picture gets a block of its own, so the test's string can change or go away afterwards.
peru::P<peru::IMemoryBlock> blockOf(const std::string& bytes) {
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(bytes.size()));
    std::memcpy(block->getData(), bytes.data(), bytes.size());
    return block;
}

template <class T>
peru::P<T> picture(const std::string& bytes, int32_t width, int32_t height, bool bottomUp = false) {
    // Every picture made here carries the timestamp 1.5, which the reduction and wire tests expect
    // to find again.
    return peru::newObject<T>(peru::CMemoryManager::create(), 1.5, blockOf(bytes), width, height,
                              bottomUp);
}

// Reads one pixel through copyPixels with a row of 4 bytes. On a little-endian machine the bytes
// B, G, R, A form the number 0xAARRGGBB, the form used in the expected values.
uint32_t pixelAt(IKVRPicture& picture, int32_t x, int32_t y) {
    uint32_t value = 0;
    picture.copyPixels(reinterpret_cast<uint8_t*>(&value), 4, x, y, 1, 1);
    return value;
}

TEST(PictureTest, StudioRangeBlackAndWhite) {
    // The four bytes are Y 16, Cb 128, Y 235, Cr 128: two pixels that share neutral chroma, the
    // first at studio black and the second at studio white.
    auto yuy2 = picture<CYUY2Picture>(std::string("\x10\x80\xEB\x80", 4), 2, 1);
    EXPECT_EQ(0xFF000000u, pixelAt(*yuy2, 0, 0));
    EXPECT_EQ(0xFFFFFFFFu, pixelAt(*yuy2, 1, 0));
    // The 13-bit path truncates: Y 235 gives 254, not 255.
    std::string yv12(4, '\xEB');
    // One Cr and one Cb byte serve all four luma samples of a 2 x 2 picture, so 4 + 2 bytes make
    // it complete.
    yv12 += std::string(2, '\x80');
    auto planar = picture<CYV12Picture>(yv12, 2, 2);
    EXPECT_EQ(0xFFFEFEFEu, pixelAt(*planar, 1, 1));
    EXPECT_EQ(peru::String("yv12rgbMain"), planar->getConverterName());
}

TEST(PictureTest, SharedConversionRefusesBadInput) {
    uint8_t plane[16] = {};
    uint32_t target[16] = {};
    // The accepted call comes first to show that these buffers are good. Each call below changes
    // one argument, so the refusal can come only from that null plane, odd size, zero or negative
    // width.
    EXPECT_TRUE(convertYUV420ToRGB(plane, plane, plane, 4, 4, target));
    EXPECT_FALSE(convertYUV420ToRGB(nullptr, plane, plane, 4, 4, target));
    EXPECT_FALSE(convertYUV420ToRGB(plane, plane, nullptr, 4, 4, target));
    EXPECT_FALSE(convertYUV420ToRGB(plane, plane, plane, 3, 4, target));
    EXPECT_FALSE(convertYUV420ToRGB(plane, plane, plane, 4, 3, target));
    EXPECT_FALSE(convertYUV420ToRGB(plane, plane, plane, 0, 4, target));
    EXPECT_FALSE(convertYUV420ToRGB(plane, plane, plane, -2, 4, target));
}

// A 64 x 48 picture of 8 x 8 colour blocks, made by ffmpeg in `format`.
std::string ffmpegBlocks(const char* format) {
    // Nearest-neighbour scaling turns each source pixel into a flat 8 x 8 block, so inside a block
    // the neighbouring samples are equal.
    return lumi_test::runTool(std::string("ffmpeg -v error -f lavfi -i testsrc=size=8x6:rate=1 "
                                          "-frames:v 1 -vf scale=64:48:flags=neighbor -pix_fmt ") +
                              format + " -f rawvideo -")
        .output;
}

// ffmpeg's own BGRA of raw `bytes` in `format` (studio range, BT.601).
std::string ffmpegBGRA(const char* format, const std::string& bytes) {
    return lumi_test::runTool(std::string("ffmpeg -v error -f rawvideo -pix_fmt ") + format +
                                  " -s 64x48 -i @FILE@ -vf scale=in_range=tv:in_color_matrix=bt601 "
                                  "-pix_fmt bgra -f rawvideo -",
                              bytes)
        .output;
}

// ffmpeg's nv12 reader rounds differently from its planar one (up to 9 per
// channel on the same samples), so every 4:2:0 layout is judged against
// ffmpeg's planar conversion of the same samples.
TEST(PictureTest, ConversionsAgreeWithFfmpegAwayFromBlockEdges) {
    const std::string packed = ffmpegBlocks("yuyv422");
    const std::string nv12 = ffmpegBlocks("nv12");
    // The luma plane is 64 x 48 = 3072 bytes. The remaining 1536 bytes are Cb and Cr in turn.
    std::string planar = nv12.substr(0, 3072);  // Y, then Cb, then Cr
    std::string yv12 = planar;
    // The first pass appends all Cb to the planar copy and all Cr to the YV12 copy; the second
    // pass appends the other half. Both then hold the same samples and differ only in the order of
    // the chroma planes.
    for (size_t i = 3072; i < nv12.size(); i += 2) {
        planar += nv12[i];
        yv12 += nv12[i + 1];
    }
    for (size_t i = 3072; i < nv12.size(); i += 2) {
        planar += nv12[i + 1];
        yv12 += nv12[i];
    }
    const std::string planarReference = ffmpegBGRA("yuv420p", planar);
    const std::pair<peru::P<IKVRPicture>, std::string> cases[] = {
        {picture<CYUY2Picture>(packed, 64, 48), ffmpegBGRA("yuyv422", packed)},
        {picture<CNV12Picture>(nv12, 64, 48), planarReference},
        {picture<CYV12Picture>(yv12, 64, 48), planarReference}};
    for (const auto& [pic, reference] : cases) {
        SCOPED_TRACE(pic->getType());
        // A missing or failing ffmpeg gives too few bytes. Stopping here keeps the loop below from
        // reading past the end of the reference.
        ASSERT_EQ(64u * 48 * 4, reference.size());
        peru::P<peru::IMemoryBlock> rgb = pic->getPixels(0, 0, 64, 48);
        int worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // Only columns and rows 2 to 5 of each block are compared. Near an edge the result
                // depends on how chroma is interpolated between two colours, where the two
                // converters may differ.
                if (x % 8 < 2 || x % 8 > 5 || y % 8 < 2 || y % 8 > 5)
                    continue;
                for (int ch = 0; ch < 4; ++ch) {
                    const int ours = rgb->getData()[(y * 64 + x) * 4 + ch];
                    const int theirs = static_cast<uint8_t>(reference[(y * 64 + x) * 4 + ch]);
                    worst = std::max(worst, std::abs(ours - theirs));
                }
            }
        // The limit holds for the worst single channel, alpha included, and leaves room for
        // rounding only.
        EXPECT_LE(worst, 2);
    }
}

TEST(PictureTest, RGBFormIsMadeOnceAndDroppedByReduction) {
    auto yuy2 = picture<CYUY2Picture>(std::string(64 * 48 * 2, '\x80'), 64, 48);
    // Holding the first RGB form keeps its address in use, so the pointer comparison after the
    // reduction cannot be fooled by a new object placed at the same address.
    peru::P<IKVRPicture> first = yuy2->getRGBPicture();
    EXPECT_EQ(first.get(), yuy2->getRGBPicture().get());
    // Each side is divided by four, so 64 x 48 becomes 16 x 12. The cached RGB form has to go, or
    // it would still show the old size.
    yuy2->reduceByFour();
    peru::P<IKVRPicture> reduced = yuy2->getRGBPicture();
    EXPECT_NE(first.get(), reduced.get());
    EXPECT_EQ(16, reduced->getWidth());
    EXPECT_EQ(12, reduced->getHeight());
    EXPECT_EQ(1.5, reduced->getTimestamp());
}

TEST(PictureTest, ReductionPointSamplesEveryLayout) {
    // Luma value = row * 16 + column / 4 (distinct per sampled point).
    std::string luma(64 * 48, '\0');
    // The largest value is 11 * 16 + 15 = 191, so it fits in a byte. In the reduced picture, 16
    // pixels wide, each luma value therefore equals its own offset.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            luma[y * 64 + x] = static_cast<char>((y / 4) * 16 + x / 4);
    // The interleaved chroma has 24 rows of 64 bytes. Values repeat only after 251 bytes, which is
    // no multiple of the row length, so a read from a wrong row nearby shows up.
    std::string chroma(64 * 24, '\0');
    for (size_t i = 0; i < chroma.size(); ++i)
        chroma[i] = static_cast<char>(i % 251);
    auto nv12 = picture<CNV12Picture>(luma + chroma, 64, 48);
    nv12->reduceByFour();
    ASSERT_EQ(16, nv12->getWidth());
    ASSERT_EQ(12, nv12->getHeight());
    const uint8_t* out = nv12->getBlock()->getData();
    // Reduced pixel (3, 2) comes from old pixel (12, 8), whose value is 8 / 4 * 16 + 12 / 4 = 35.
    EXPECT_EQ(2 * 16 + 3, out[2 * 16 + 3]);
    // New chroma pair (1, 1) is old pair (4, 4): old bytes 4 * 64 + 8.
    EXPECT_EQ((4 * 64 + 8) % 251, out[16 * 12 + 1 * 16 + 2]);

    std::string rgb(8 * 8 * 4, '\0');
    // The first byte of each pixel holds the pixel's index, so a sampled byte tells which old
    // pixel it came from.
    for (int i = 0; i < 64; ++i)
        rgb[i * 4] = static_cast<char>(i);
    auto rgbPicture = picture<CRGBPicture>(rgb, 8, 8);
    rgbPicture->reduceByFour();
    ASSERT_EQ(2, rgbPicture->getWidth());
    // New pixel (1, 1) is old pixel (4, 4), with index 4 * 8 + 4 = 36. A value between neighbours
    // would mean averaging instead of sampling.
    EXPECT_EQ(4 * 8 + 4, rgbPicture->getBlock()->getData()[(1 * 2 + 1) * 4]);
}

TEST(PictureTest, ImagePlanesWholeRegionAndAbsent) {
    // Each of the 48 bytes holds its own offset: luma is 0 to 31, Cr 32 to 39 and Cb 40 to 47. The
    // expected values below are thus the offsets that were read.
    std::string bytes(8 * 4 * 3 / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    auto yv12 = picture<CYV12Picture>(bytes, 8, 4);
    // Asking for the whole luma plane returns the picture's own block without a copy, so it is
    // shared with the picture and still has the chroma behind the luma.
    EXPECT_EQ(yv12->getBlock().get(), yv12->getImagePlane(0, 0, 0, 8, 4).get());
    peru::P<peru::IMemoryBlock> cb = yv12->getImagePlane(2, 0, 0, 8, 4);
    ASSERT_EQ(8, cb->getSize());
    EXPECT_EQ(40, cb->getData()[0]);  // Cb after Y (32) and Cr (8)
    // A part of the plane is copied into a new block with its rows packed. Row 2 from column 2
    // starts at 2 * 8 + 2 = 18, or 0x12, and the next row at 26, or 0x1A.
    peru::P<peru::IMemoryBlock> region = yv12->getImagePlane(0, 2, 2, 4, 2);
    EXPECT_NE(yv12->getBlock().get(), region.get());
    EXPECT_EQ(std::string("\x12\x13\x14\x15\x1A\x1B\x1C\x1D", 8),
              std::string(reinterpret_cast<const char*>(region->getData()), 8));
    // The region is given in luma pixels also for chroma, and is halved: (2, 2) with 4 x 2 becomes
    // (1, 1) with 2 x 1. The first byte is 32 + 1 * 4 + 1 = 37, or 0x25.
    peru::P<peru::IMemoryBlock> crRegion = yv12->getImagePlane(1, 2, 2, 4, 2);
    EXPECT_EQ(std::string("\x25\x26", 2),
              std::string(reinterpret_cast<const char*>(crRegion->getData()), 2));

    auto yuy2 = picture<CYUY2Picture>(std::string(16, '\0'), 4, 2);
    auto nv12 = picture<CNV12Picture>(std::string(12, '\0'), 4, 2);
    // A plane that the layout does not have gives null even with the odd width 3. The plane number
    // is therefore decided before the width, which throws for plane 0 below.
    EXPECT_EQ(nullptr, yuy2->getImagePlane(1, 0, 0, 3, 2).get());
    EXPECT_EQ(nullptr, nv12->getImagePlane(2, 0, 0, 3, 2).get());
    EXPECT_EQ(nullptr, yv12->getImagePlane(3, 0, 0, 3, 2).get());
    const std::pair<IKVRPicture*, const char*> texts[] = {
        {yuy2.get(), "CYUY2Picture::getImagePlane nWidth must be a pow of 2!"},
        {nv12.get(), "CNV12Picture::getImagePlane nWidth must be a pow of 2!"},
        {yv12.get(), "CYV12Picture::getImagePlane nWidth must be a pow of 2!"}};
    for (const auto& [pic, text] : texts) {
        try {
            pic->getImagePlane(0, 0, 0, 3, 2);
            // Reached only if the call above did not throw; without this line a missing exception
            // would go unnoticed.
            ADD_FAILURE() << text;
        } catch (const CKVRError& error) {
            EXPECT_EQ(peru::String(text), error.getText());
        }
        // The same call with width 2 succeeds, so the refusal was due to the width alone.
        EXPECT_NE(nullptr, pic->getImagePlane(0, 0, 0, 2, 2).get());
    }
}

TEST(PictureTest, BottomUpCopyGivesTopRowFirstWhileGetPixelsKeepsStorageOrder) {
    std::string rows("\x01\x01\x01\xFF\x02\x02\x02\xFF\x03\x03\x03\xFF", 12);
    auto rgb = picture<CRGBPicture>(rows, 1, 3, true);
    // The row stored last is the top row of a bottom-up picture, so copyPixels gives the 03 row
    // for y = 0, while getPixels returns the 01 row that is stored first.
    EXPECT_EQ(0xFF030303u, pixelAt(*rgb, 0, 0));
    EXPECT_EQ(1, rgb->getPixels(0, 0, 1, 1)->getData()[0]);
}

// Four bytes a pixel: a row of w pixels takes 4 w bytes, and a stride that counts three
// (as a plug-in written from an older comment did) is refused before anything is written.
TEST(PictureTest, CopyPixelsWritesFourBytesAPixelAndChecksTheStride) {
    // Eight opaque grey pixels make the 4 x 2 RGB picture; the alpha of FF is looked for after the
    // copy.
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += std::string{char(i), char(i), char(i), '\xFF'};
    const struct {
        peru::P<IKVRPicture> picture;
        const char* what;
    } cases[] = {{picture<CRGBPicture>(bytes, 4, 2), "RGB"},
                 {picture<CYUY2Picture>(std::string(16, '\x80'), 4, 2), "YUY2"}};
    for (const auto& c : cases) {
        std::vector<uint8_t> buffer(3 * 16, 0xEE);  // two rows of 16 bytes, a guard row
        // Four pixels need 16 bytes a row, so a stride of 12 is too small and must be refused,
        // both for a plain RGB copy and for a converted YUY2 picture.
        EXPECT_THROW(c.picture->copyPixels(buffer.data(), 4 * 3, 0, 0, 4, 2), CKVRError) << c.what;
        // The whole buffer still has its fill value, which shows that the stride is checked before
        // the first write.
        EXPECT_EQ(std::vector<uint8_t>(buffer.size(), 0xEE), buffer) << c.what;
        // A stride of exactly 16 is enough; no padding is required.
        c.picture->copyPixels(buffer.data(), 4 * 4, 0, 0, 4, 2);
        // Alpha is the last byte of each pixel, at 3, 7 and so on. The fill value EE would remain
        // there if only three bytes were written.
        for (size_t i = 3; i < 32; i += 4)
            EXPECT_EQ(0xFF, buffer[i]) << c.what << " alpha of pixel " << i / 4;
        EXPECT_EQ(std::vector<uint8_t>(16, 0xEE),
                  std::vector<uint8_t>(buffer.begin() + 32, buffer.end()))
            << c.what;
    }
}

TEST(PictureTest, ClearAndCopyRegionWriteTheOwnLayout) {
    uint8_t buffer[16];
    // Black in YUY2 is luma 0x10 with chroma 0x80, so a region cannot be cleared by filling it
    // with zeros.
    picture<CYUY2Picture>(std::string(8, '\0'), 2, 2)->clearRegion(buffer, 8, 2, 2);
    EXPECT_EQ(std::string("\x10\x80\x10\x80\x10\x80\x10\x80", 8),
              std::string(reinterpret_cast<char*>(buffer), 8));
    std::string bytes = std::string("\x01\x02\x03\x04", 4) + std::string("\x05\x06", 2);
    auto nv12 = picture<CNV12Picture>(bytes, 2, 2);
    // The gaps between the copied rows are compared as well, so they need a known value first.
    std::memset(buffer, 0, sizeof buffer);
    nv12->copyRegion(buffer, 4, 4, 0, 0, 0, 0, 0, 2, 2);
    // Luma rows 4 bytes apart, then the chroma row at 2 x 4 = 8 bytes in.
    EXPECT_EQ(std::string("\x01\x02\0\0\x03\x04\0\0\x05\x06", 10),
              std::string(reinterpret_cast<char*>(buffer), 10));
}

TEST(PictureTest, EachTypeRoundTripsOverTheWire) {
    // The second value is the type number on the wire, which getType must return too. The block
    // sizes follow from the layouts: 3 * 1 * 4 = 12 for RGB, 2 * 2 * 2 = 8 for YUY2 and 2 * 2 * 3
    // / 2 = 6 for the two 4:2:0 forms.
    const std::pair<peru::P<IKVRPicture>, int32_t> pictures[] = {
        {picture<CRGBPicture>(std::string(12, '\x11'), 3, 1, true), 1},
        {picture<CYUY2Picture>(std::string(8, '\x22'), 2, 2), 2},
        {picture<CNV12Picture>(std::string(6, '\x33'), 2, 2), 3},
        {picture<CYV12Picture>(std::string(6, '\x44'), 2, 2), 4}};
    for (const auto& [pic, type] : pictures) {
        // The sending holder has a picture and no memory manager. The receiving one below has a
        // memory manager and no picture.
        auto holder = peru::newObject<CKVRPictureRemote>(pic, nullptr);
        std::string bytes = lumi_test::serializedBytes(*holder);
        const auto& block = dynamic_cast<CPictureBase*>(pic.get())->getBlock();
        // The sum follows the wire order: type, timestamp, width, height, the bottom-up flag and
        // the byte count, 25 bytes in all, then the pixels. The RGB picture takes 25 + 12 = 37
        // bytes.
        ASSERT_EQ(4u + 8 + 4 + 4 + 1 + 4 + static_cast<size_t>(block->getSize()), bytes.size());
        // The type is sent low byte first, so a small number shows in the first byte.
        EXPECT_EQ(type, bytes[0]);
        auto received = peru::newObject<CKVRPictureRemote>(nullptr, peru::CMemoryManager::create());
        received->read(lumi_test::dataStreamOver(bytes).get());
        peru::P<IKVRPicture> copy = received->getPicture();
        ASSERT_TRUE(copy);
        EXPECT_EQ(type, copy->getType());
        EXPECT_EQ(pic->getWidth(), copy->getWidth());
        EXPECT_EQ(pic->isBottomUp(), copy->isBottomUp());
        EXPECT_EQ(1.5, copy->getTimestamp());
        // Sending the copy again and comparing all bytes also covers the pixel data, which is not
        // checked on its own above.
        EXPECT_EQ(bytes,
                  lumi_test::serializedBytes(*peru::newObject<CKVRPictureRemote>(copy, nullptr)));
    }
}

// Builds the wire form by hand, so that it can hold values no real picture has. The announced byte
// count and the number of bytes that follow are separate, which lets a header promise more than
// arrives.
std::string wirePicture(int32_t type, int32_t width, int32_t height, int32_t count,
                        size_t bytesSent) {
    std::string bytes(reinterpret_cast<const char*>(&type), 4);
    // Eight zero bytes are the timestamp 0.0; the single zero byte after the height marks the
    // picture as not bottom-up.
    bytes += std::string(8, '\0');
    bytes += std::string(reinterpret_cast<const char*>(&width), 4);
    bytes += std::string(reinterpret_cast<const char*>(&height), 4);
    bytes += '\0';
    bytes += std::string(reinterpret_cast<const char*>(&count), 4);
    return bytes + std::string(bytesSent, '\x10');
}

TEST(PictureTest, CraftedPicturesAreRefusedBeforeAllocating) {
    struct SCase {
        const char* what;
        std::string bytes;
        const char* text;  // null: any remote error
    };
    // A 2 x 2 RGB picture needs 16 bytes. Several cases have a count that fits a careless product,
    // so that only the intended check can refuse them: -2 * -2 * 4 is 16 again, 65536 * 65536 * 4
    // is 0 in 32 bits, and the odd sizes 3 x 2 and 2 x 3 give exactly 12 or 9 bytes.
    const SCase cases[] = {
        {"type 5", wirePicture(5, 2, 2, 16, 16),
         "CKVRPictureRemote: unknown picture type received"},
        {"type 0", wirePicture(0, 2, 2, 16, 16),
         "CKVRPictureRemote: unknown picture type received"},
        {"huge count", wirePicture(1, 2, 2, 0x7FFFFFFF, 0), nullptr},
        {"negative count", wirePicture(1, 2, 2, -16, 0), nullptr},
        {"count not the layout's", wirePicture(1, 2, 2, 12, 12), nullptr},
        {"short block", wirePicture(1, 2, 2, 16, 8), nullptr},
        {"negative width", wirePicture(1, -2, -2, 16, 16), nullptr},
        {"huge size", wirePicture(1, 65536, 65536, 0, 0), nullptr},
        // Sizes whose byte count overflows 64 bits: refused, not multiplied.
        {"RGB near the 32-bit limits", wirePicture(1, 1734803264, 1734803264, 16, 16), nullptr},
        {"YUY2 at the 32-bit limits", wirePicture(2, 0x7FFFFFFE, 0x7FFFFFFF, 16, 16), nullptr},
        {"NV12 at the 32-bit limits", wirePicture(3, 0x7FFFFFFE, 0x7FFFFFFE, 16, 16), nullptr},
        {"YV12 at the 32-bit limits", wirePicture(4, 0x7FFFFFFE, 0x7FFFFFFE, 16, 16), nullptr},
        {"odd YUY2 width", wirePicture(2, 3, 2, 12, 12), nullptr},
        {"odd NV12 height", wirePicture(3, 2, 3, 9, 9), nullptr},
        {"odd YV12 width", wirePicture(4, 3, 2, 9, 9), nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The holder starts with a valid picture, so the null at the end of the loop shows that a
        // failed read does not leave the earlier picture in place.
        auto holder = peru::newObject<CKVRPictureRemote>(
            picture<CRGBPicture>(std::string(4, '\0'), 1, 1), nullptr);
        try {
            holder->read(lumi_test::dataStreamOver(c.bytes).get());
            ADD_FAILURE() << "accepted";
        } catch (const peru::CRemoteException& error) {
            // Where no text is given, the type of the exception is the whole requirement. An
            // exception of another type is not caught here and fails the test.
            if (c.text) {
                EXPECT_EQ(peru::String(c.text), error.getText());
            }
        }
        EXPECT_EQ(nullptr, holder->getPicture().get());
    }
}

}  // namespace
