// The sink's checked copy of crafted picture entries: rows outside the data block are
// never read (ASan judges in the sanitizer pass), good entries copy exactly.
#include "med/media/kvr_video_sink.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvrhandle/kvr_ref.h"

namespace med {
namespace {

using kvrhandle::CKvrRef;

class CKVRVideoSinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, kvr_create(&m_context)); }
    void TearDown() override { kvr_destroy(m_context); }

    /// An entry with `size` bytes numbered 0, 1, 2, ... and the given entries.
    CKvrRef<kvr_table> entry(int64_t width, int64_t height, int64_t lineDelta, size_t size,
                             int64_t firstLine = 0, const char* format = nullptr) {
        CKvrRef<kvr_table> t = CKvrRef<kvr_table>::adopt(kvr_newTable(m_context));
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i);
        kvr_tableSetData(t.get(), "data", bytes.data(), bytes.size());
        kvr_tableSetInt(t.get(), "width", width);
        kvr_tableSetInt(t.get(), "height", height);
        kvr_tableSetInt(t.get(), "linedelta", lineDelta);
        if (firstLine)
            kvr_tableSetInt(t.get(), "firstlineoffset", firstLine);
        if (format)
            kvr_tableSetString(t.get(), "format", format);
        return t;
    }

    kvr_context m_context = nullptr;
};

TEST_F(CKVRVideoSinkTest, RefusesRowsOutsideTheData) {
    struct SCase {
        int64_t width, height, lineDelta;
        size_t size;
        int64_t firstLine;
        const char* format;
    } const refused[] = {
        {4, 4, 64, 100, 0, nullptr},           // line delta larger than the data allows
        {4, 4, 16, 63, 0, nullptr},            // last row one byte short
        {4, 4, -16, 64, 0, nullptr},           // upwards from the block's start
        {4, 4, -16, 64, 49, nullptr},          // first row ends one byte past the block
        {4, 4, 16, 64, -4, nullptr},           // negative first row
        {0, 4, 16, 64, 0, nullptr},            // empty width
        {4, -1, 16, 64, 0, nullptr},           // negative height
        {16385, 1, 65540, 65540, 0, nullptr},  // wider than any sink picture
        {4, 4, int64_t(1) << 40, 64, 0, nullptr},
        {4, 4, 16, 64, 0, "yuv420p"},          // not the sink's pixels
    };
    for (size_t i = 0; i < std::size(refused); ++i) {
        const SCase& c = refused[i];
        SKVRVideoPixels pixels;
        EXPECT_FALSE(copyKVRVideoPixels(
            entry(c.width, c.height, c.lineDelta, c.size, c.firstLine, c.format).get(), pixels))
            << "case " << i;
        EXPECT_TRUE(pixels.rows.empty()) << "case " << i;
    }
}

TEST_F(CKVRVideoSinkTest, CopiesRowsDownAndUp) {
    SKVRVideoPixels down;
    ASSERT_TRUE(copyKVRVideoPixels(entry(2, 3, 12, 32).get(), down));
    EXPECT_EQ(2, down.width);
    EXPECT_EQ(3, down.height);
    const std::vector<uint8_t> expectedDown = {0,  1,  2,  3,  4,  5,  6,  7,  12, 13, 14, 15,
                                               16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 31};
    EXPECT_EQ(expectedDown, down.rows);

    SKVRVideoPixels up;  // bottom-up rows: the first row lies last in the block
    ASSERT_TRUE(copyKVRVideoPixels(entry(1, 2, -8, 12, 8, "rgb.interleaved").get(), up));
    const std::vector<uint8_t> expectedUp = {8, 9, 10, 11, 0, 1, 2, 3};
    EXPECT_EQ(expectedUp, up.rows);
}

}  // namespace
}  // namespace med
