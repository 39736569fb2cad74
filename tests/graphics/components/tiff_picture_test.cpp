// The TIFF decoder against strips the file does not hold (fixtures made by
// make_tiff_strips.py): refused before the picture's raster is allocated.
#include "graphics/components/tiff_picture.h"

#include <string>

#include <gtest/gtest.h>

#include "support/address_space_cap.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

std::string tiffFixture(const std::string& name) {
    return lumi_test::readBytes(std::string(LUMI_TEST_DATA_DIR) + "/" + name);
}

wxImage decode(const std::string& bytes) {
    return decodeTiff(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(TiffPictureTest, RefusesStripsTheFileDoesNotHold) {
    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"strips_sound.tif", true},        {"header_only_16384.tif", false},
        {"strip_0_bytes.tif", false},      {"strip_past_end.tif", false},
        {"strips_overlapping.tif", false},
    };
    for (const auto& c : cases) {
        const std::string bytes = tiffFixture(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        const wxImage image = decode(bytes);
        EXPECT_EQ(image.IsOk(), c.loads) << c.file;
        if (c.loads) {
            EXPECT_EQ(image.GetWidth(), 128) << c.file;
            EXPECT_EQ(image.GetHeight(), 128) << c.file;
            EXPECT_EQ(image.GetRed(5, 70), (5 + 70) & 0xFF) << c.file;
        }
    }
}

// The 138-byte header alone, decoded in a child whose address space may grow by at
// most 64 MB: the raster of its declared 16384 x 16384 pixels would take a gigabyte.
TEST(TiffPictureTest, HeaderOnlyPictureIsRefusedWithin64MB) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves address space beyond any cap";
#endif
    const std::string bytes = tiffFixture("header_only_16384.tif");
    ASSERT_EQ(bytes.size(), 138u);
    EXPECT_EQ(lumi_test::runWithAddressSpaceCap(64, [&] { return decode(bytes).IsOk() ? 1 : 0; }),
              0)
        << "1: decoded, 2: out of memory, 3: no cap";
}

}  // namespace
}  // namespace graphics::components
