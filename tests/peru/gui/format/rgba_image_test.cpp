// Tests of RGBA images: block set-up and its allocation reports, fill and
// alpha, opacity, mirror and flip.
#include "peru/gui/format/rgba_image.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "peru/allocation_tracker.h"
#include "peru/i_allocation_tracker_listener.h"
#include "peru/object_error.h"
#include "peru/p.h"

namespace peru::gui {
namespace rgba_image_test {
namespace {

// Checks the pixel block behind CRGBAImage: how it is allocated, reported and laid out, and how
// fill, alpha, mirror and flip change the picture. Rows are looked up from getFirstRow() by a
// signed stride, so the same helper reads top-down and bottom-up blocks. Opacity is a flag kept
// beside the pixels, which is why tests that write pixels directly call updateOpaque() afterwards.
const CRGBAPixelFormat kRGBA(32, 8, 0, 8, 8, 8, 16, 8, 24);
const CRGBAPixelFormat kBGR(24, 8, 16, 8, 8, 8, 0, 0, 0);
const CRGBAPixelFormat kRGB565(16, 5, 11, 6, 5, 5, 0, 0, 0);

// Takes y in picture order, so a negative stride steps back through the block. Bits are rounded up
// to whole bytes (24 gives 3, 16 gives 2), and row padding is left out.
std::vector<uint8_t> rowBytes(IRGBAImage& image, int32_t y) {
    const uint8_t* row = image.getFirstRow() + int64_t(image.getStride()) * y;
    int32_t bytes = (image.getRGBAPixelFormat()->getBitsPerPixel() + 7) / 8;
    return std::vector<uint8_t>(row, row + image.getSize().width * bytes);
}

// Records the reports of the process's allocation tracker as +n / -n.
class CReportLog : public CObject, public virtual IAllocationTrackerListener {
public:
    void allocated(int32_t bytes) override { reports.push_back(bytes); }
    void freed(int32_t bytes) override { reports.push_back(-bytes); }
    std::vector<int32_t> reports;
};

// The expected sizes are 3 * 4 * 2 = 24 and 8 * 2 = 16; the second takes the size of the stride
// without its sign and so includes 2 padding bytes per row. The image without width reports
// nothing, nor do the two built on existing blocks, even the one handed over with true.
TEST(CRGBAImageTest, ReportsOnlyTheBlocksItAllocatesItself) {
    P<CReportLog> log = newObject<CReportLog>();
    getAllocationTracker()->addListener(log.get());
    {
        auto own = newObject<CRGBAImage>(SImageSize{3, 2}, kRGBA);
        auto bottomUp = newObject<CRGBAImage>(SImageSize{2, 2}, kBGR, -8);
        auto empty = newObject<CRGBAImage>(SImageSize{0, 4}, kRGBA);
        // Declared before the image that borrows it, so that it is destroyed after that image.
        std::vector<uint8_t> borrowed(16);
        auto lent = newObject<CRGBAImage>(borrowed.data(), SImageSize{2, 2}, kRGBA, 0, false);
        auto given = newObject<CRGBAImage>(new uint8_t[16], SImageSize{2, 2}, kRGBA, 0, true);
        EXPECT_EQ(log->reports, (std::vector<int32_t>{24, 16}));
    }
    // The listener stays until the inner block has closed, since the two frees happen there.
    getAllocationTracker()->removeListener(log.get());
    // Released in reverse order of construction: the bottom-up image first.
    EXPECT_EQ(log->reports, (std::vector<int32_t>{24, 16, -16, -24}));
}

// Without a block, fill, mirror and flip have to return without touching the null pixel pointer.
TEST(CRGBAImageTest, EmptyImageHasNoBlock) {
    auto image = newObject<CRGBAImage>(SImageSize{0, 5}, kRGBA);
    EXPECT_EQ(image->getPixels(), nullptr);
    EXPECT_EQ(image->getPixelDataSize(), 0);
    image->fill(0xFFFFFF, 1.0);
    image->mirrorHorizontally();
    image->flipVertically();
}

// Each row takes 9 bytes, so four rows take 36 and the first row lies at 3 * 9 = 27, the last slot
// of the block. A flip returns the new stride with its sign changed and moves the first row to the
// other end.
TEST(CRGBAImageTest, NegativeStrideStoresRowsBottomUp) {
    auto image = newObject<CRGBAImage>(SImageSize{3, 4}, kBGR, -9);
    EXPECT_EQ(image->getPixelDataSize(), 36);
    EXPECT_EQ(image->getFirstRow(), image->getPixels() + 27);
    uint8_t* first = image->getFirstRow();
    EXPECT_EQ(image->flipVertically(), 9);
    EXPECT_EQ(image->getFirstRow(), image->getPixels());
    EXPECT_EQ(image->flipVertically(), -9);
    EXPECT_EQ(image->getFirstRow(), first);
}

// 65535 * 65535 * 4 is about 17 * 10^9, far beyond 32 bits. A negative width is refused, whereas a
// width of 0 is accepted as an empty image.
TEST(CRGBAImageTest, RefusesSizesWhoseBlockOverflows) {
    EXPECT_THROW(newObject<CRGBAImage>(SImageSize{65535, 65535}, kRGBA), CInvalidArgError);
    EXPECT_THROW(newObject<CRGBAImage>(SImageSize{-1, 2}, kRGBA), CInvalidArgError);
}

// The colour carries red in its low byte, so 0x332211 is stored as 11 22 33. Alpha 0.5 * 255 =
// 127.5 is cut to 127, and fill() itself brings the opacity flag up to date.
TEST(CRGBAImageTest, FillWritesPackedValueAndTruncatesAlpha) {
    auto image = newObject<CRGBAImage>(SImageSize{2, 2}, kRGBA);
    image->fill(0x332211, 1.0);
    EXPECT_EQ(rowBytes(*image, 1),
              (std::vector<uint8_t>{0x11, 0x22, 0x33, 255, 0x11, 0x22, 0x33, 255}));
    EXPECT_TRUE(image->isOpaque());
    image->fill(0x332211, 0.5);
    EXPECT_EQ(rowBytes(*image, 0)[3], 127);
    EXPECT_FALSE(image->isOpaque());

    // The parts are 31 << 11, 32 << 5 and 31, together 0xFC1F, stored low byte first. Green 128
    // becomes 32 here, while the truncating scale of the scan converter's tables would give 31.
    auto packed = newObject<CRGBAImage>(SImageSize{1, 1}, kRGB565);
    packed->fill(0xFF80FF, 1.0);  // red 31, green 32, blue 31
    EXPECT_EQ(rowBytes(*packed, 0), (std::vector<uint8_t>{0x1F, 0xFC}));
}

TEST(CRGBAImageTest, SetAlphaKeepsColoursAndUpdateOpaqueReadsAlpha) {
    auto image = newObject<CRGBAImage>(SImageSize{3, 1}, kRGBA);
    image->fill(0x030201, 1.0);
    image->setAlpha(0.0);
    EXPECT_EQ(rowBytes(*image, 0), (std::vector<uint8_t>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
    // Sets the flag against the pixels, whose alpha is 0, so that updateOpaque() has a wrong
    // answer to replace.
    image->setOpaque(true);
    image->updateOpaque();
    EXPECT_FALSE(image->isOpaque());
    image->setAlpha(1.0);
    // Byte 7 is the alpha of the second pixel. A single value one below full is enough to make the
    // picture not opaque.
    image->getFirstRow()[7] = 254;
    image->updateOpaque();
    EXPECT_FALSE(image->isOpaque());
    image->getFirstRow()[7] = 255;
    image->updateOpaque();
    EXPECT_TRUE(image->isOpaque());

    // Without alpha bits the pixels are not read at all: the block stays
    // uninitialised here.
    auto noAlpha = newObject<CRGBAImage>(SImageSize{2, 2}, kBGR);
    noAlpha->updateOpaque();
    EXPECT_TRUE(noAlpha->isOpaque());
}

TEST(CRGBAImageTest, MirrorMovesWholePixels) {
    auto image = newObject<CRGBAImage>(SImageSize{4, 1}, kRGBA);
    // The high digit is the pixel and the low digit the byte within it, so 0x21 is byte 1 of pixel
    // 2. Reversing bytes instead of pixels would show in the low digits.
    for (int i = 0; i < 16; ++i)
        image->getFirstRow()[i] = uint8_t(i / 4 * 16 + i % 4);
    image->mirrorHorizontally();
    EXPECT_EQ(rowBytes(*image, 0),
              (std::vector<uint8_t>{0x30, 0x31, 0x32, 0x33, 0x20, 0x21, 0x22, 0x23, 0x10, 0x11,
                                    0x12, 0x13, 0, 1, 2, 3}));
    // With an odd width the middle pixel has no partner and must stay as it is.
    auto odd = newObject<CRGBAImage>(SImageSize{3, 1}, kBGR);
    const uint8_t pixels[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
    std::memcpy(odd->getFirstRow(), pixels, 9);
    odd->mirrorHorizontally();
    EXPECT_EQ(rowBytes(*odd, 0), (std::vector<uint8_t>{3, 3, 3, 2, 2, 2, 1, 1, 1}));
}

// The count of 3 is the local pointer plus one reference for each of the two slots. After the
// inner block only the image keeps the object alive, and both getters must still reach it.
TEST(CRGBAImageTest, UserObjectsAreHeldStrongly) {
    auto image = newObject<CRGBAImage>(SImageSize{1, 1}, kRGBA);
    {
        auto object = newObject<CRGBAPixelFormat>();
        image->setUserObject(object.get());
        image->setUserReference(object.get());
        EXPECT_EQ(object->getReferenceCountForTesting(), 3);
    }
    EXPECT_EQ(image->getUserObject()->getDescription(),
              image->getUserReference()->getDescription());
    image->setUserObject(nullptr);
    EXPECT_FALSE(image->getUserObject());
}

}  // namespace
}  // namespace rgba_image_test
}  // namespace peru::gui
