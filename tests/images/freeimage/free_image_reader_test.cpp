// Tests of the FreeImage reader: EXIF orientations (fixtures written by
// exiftool, see make_fixtures.sh), capture date and camera model, the fitted
// copy with its border, files it cannot read, damaged EXIF blocks, EXIF blocks
// where segment walks tell them apart, and headers the file cannot hold.
#include "images/freeimage/free_image_reader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "images/freeimage/error.h"
#include "images/freeimage/picture_data_check.h"
#include "peru/gui/format/jpg/exif_orientation.h"
#include "support/address_space_cap.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

// FreeImage asks for absurd amounts of memory on some damaged headers (DDS)
// and copes when the allocation fails; AddressSanitizer must let it fail
// instead of stopping the test.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace freeimage {
namespace {

std::u16string utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::string fixture(const std::string& name) {
    return std::string(LUMI_TEST_DATA_DIR) + "/" + name;
}

struct SPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;  // B, G, R, A

    const uint8_t* at(int32_t x, int32_t y) const { return &bytes[size_t(y * width + x) * 4]; }
};

SPicture copyOf(IFreeImageReader& reader) {
    SPicture picture;
    picture.width = reader.getWidth();
    picture.height = reader.getHeight();
    picture.bytes.assign(size_t(picture.width) * size_t(picture.height) * 4, 0xEE);
    reader.copyPixels(picture.bytes.data(), picture.width * 4);
    return picture;
}

enum EColour { kRed, kGreen, kBlue, kWhite };

// Whether the pixel is near the colour (JPEG moves values a little).
::testing::AssertionResult isColour(const uint8_t* bgra, EColour colour) {
    static const uint8_t kRGB[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    const uint8_t* rgb = kRGB[colour];
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(bgra[2 - c]) - int(rgb[c])) > 24 || bgra[3] != 255)
            return ::testing::AssertionFailure()
                   << "pixel B" << int(bgra[0]) << " G" << int(bgra[1]) << " R" << int(bgra[2])
                   << " A" << int(bgra[3]) << " is not colour " << colour;
    return ::testing::AssertionSuccess();
}

TEST(CFreeImageReaderTest, TurnsPicturesUprightByTheirExifOrientation) {
    // The stored picture is 64 x 32: red, green over blue, white.
    struct SCase {
        const char* file;
        int32_t orientation;
        int32_t width, height;
        EColour topLeft, topRight, bottomLeft, bottomRight;
        const char* date;
        const char* model;
    };
    const SCase cases[] = {
        {"orientation_1.jpg", 1, 64, 32, kRed, kGreen, kBlue, kWhite, "2024:05:06 07:08:01",
         "Lumi Cam 1"},
        {"orientation_3.jpg", 3, 64, 32, kWhite, kBlue, kGreen, kRed, "2024:05:06 07:08:03",
         "Lumi Cam 3"},
        {"orientation_6.jpg", 2, 32, 64, kBlue, kRed, kWhite, kGreen, "2024:05:06 07:08:06",
         "Lumi Cam 6"},
        {"orientation_8.jpg", 4, 32, 64, kGreen, kWhite, kRed, kBlue, "2024:05:06 07:08:08",
         "Lumi Cam 8"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        auto reader = createFreeImageReader(utf16(fixture(c.file)));
        reader->load();
        EXPECT_EQ(reader->getOrientation(), c.orientation);
        EXPECT_STREQ(reader->getDateTime(), c.date);
        EXPECT_STREQ(reader->getModel(), c.model);
        SPicture picture = copyOf(*reader);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        const int32_t w = c.width, h = c.height;
        EXPECT_TRUE(isColour(picture.at(w / 4, h / 4), c.topLeft));
        EXPECT_TRUE(isColour(picture.at(3 * w / 4, h / 4), c.topRight));
        EXPECT_TRUE(isColour(picture.at(w / 4, 3 * h / 4), c.bottomLeft));
        EXPECT_TRUE(isColour(picture.at(3 * w / 4, 3 * h / 4), c.bottomRight));
        const SPictureRect rect = reader->getPictureRect();
        EXPECT_EQ(rect.right - rect.left, w);
        EXPECT_EQ(rect.bottom - rect.top, h);
    }
}

TEST(CFreeImageReaderTest, AddsTheExtraRotationToTheOrientation) {
    // Orientation 8 (a quarter turn left) plus a quarter turn: upside down.
    auto reader = createFreeImageReader(utf16(fixture("orientation_8.jpg")));
    reader->setRotation(std::acos(0.0));
    reader->load();
    SPicture picture = copyOf(*reader);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 32);
    EXPECT_TRUE(isColour(picture.at(16, 8), kWhite));
    EXPECT_TRUE(isColour(picture.at(48, 24), kRed));
}

TEST(CFreeImageReaderTest, FitsThePictureCentredWithABorderOfTheBackgroundAlpha) {
    auto reader = createFreeImageReader(utf16(fixture("orientation_1.jpg")));
    reader->setSize(100, 100);
    reader->setBackgroundAlpha(0x107);  // only the low byte counts
    reader->load();
    EXPECT_EQ(reader->getWidth(), 100);
    EXPECT_EQ(reader->getHeight(), 100);
    const SPictureRect rect = reader->getPictureRect();
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 25);
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.bottom, 75);
    SPicture picture = copyOf(*reader);
    for (int32_t y : {0, 24, 75, 99})
        for (int32_t x : {0, 50, 99}) {
            const uint8_t* p = picture.at(x, y);
            EXPECT_EQ(std::vector<uint8_t>(p, p + 4), (std::vector<uint8_t>{0, 0, 0, 7}))
                << x << "," << y;
        }
    EXPECT_TRUE(isColour(picture.at(10, 30), kRed));
    EXPECT_TRUE(isColour(picture.at(90, 30), kGreen));
    EXPECT_TRUE(isColour(picture.at(10, 70), kBlue));
    EXPECT_TRUE(isColour(picture.at(90, 70), kWhite));
}

void writePPM(const std::string& path, const SPicture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    for (size_t i = 0; i < picture.bytes.size(); i += 4) {
        const char rgb[3] = {char(picture.bytes[i + 2]), char(picture.bytes[i + 1]),
                             char(picture.bytes[i])};
        out.write(rgb, 3);
    }
}

// ImageMagick turns the picture by its orientation, fits it and centres it on
// black; both agree apart from the filters at the quarters' edges.
TEST(CFreeImageReaderTest, FittedPictureAgreesWithImageMagick) {
    lumi_test::CTempFolder folder;
    auto reader = createFreeImageReader(utf16(fixture("orientation_6.jpg")));
    reader->setSize(96, 80);
    reader->setBackgroundAlpha(255);
    reader->load();
    writePPM(folder.path("ours.ppm"), copyOf(*reader));
    ASSERT_EQ(lumi_test::run("convert '" + fixture("orientation_6.jpg") +
                             "' -auto-orient -resize 96x80 -background black -gravity center "
                             "-extent 96x80 '" +
                             folder.path("ref.ppm") + "'"),
              0);
    auto result = lumi_test::runTool("compare -metric PSNR '" + folder.path("ours.ppm") + "' '" +
                                     folder.path("ref.ppm") + "' null: 2>&1");
    EXPECT_GT(std::atof(result.output.c_str()), 20.0) << result.output;
}

TEST(CFreeImageReaderTest, ReadsDatesAndModelWithoutKeepingAPicture) {
    struct SCase {
        const char* file;
        const char* date;
        const char* model;
    };
    const SCase cases[] = {
        {"orientation_6.jpg", "2024:05:06 07:08:06", "Lumi Cam 6"},  // DateTimeOriginal first
        {"modify_date_only.jpg", "2021:02:03 04:05:06", ""},
        {"plain.jpg", "", ""},
    };
    for (const SCase& c : cases) {
        auto reader = createFreeImageReader(utf16(fixture(c.file)));
        EXPECT_TRUE(reader->probe()) << c.file;
        reader->loadMetadata();
        EXPECT_STREQ(reader->getDateTime(), c.date) << c.file;
        EXPECT_STREQ(reader->getModel(), c.model) << c.file;
        EXPECT_EQ(reader->getWidth(), 0) << c.file;
        uint32_t untouched = 0xEEEEEEEE;
        reader->copyPixels(reinterpret_cast<uint8_t*>(&untouched), 4);
        EXPECT_EQ(untouched, 0xEEEEEEEE) << c.file;
    }
}

// The text without the lines a sanitizer build adds about failed allocations.
std::string withoutSanitizerLines(const std::string& text) {
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        if (line.find("AddressSanitizer") == std::string::npos)
            kept += line;
        start = end;
    }
    return kept;
}

TEST(CFreeImageReaderTest, FilesItCannotReadRaiseItsErrorQuietly) {
    lumi_test::CTempFolder folder;
    folder.write("garbage.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) + "garbage");
    folder.write("empty.png", "");
    folder.write("text.tif", "II*\0 not really a TIFF file at all");
    folder.write("cut.png", lumi_test::readBytes(fixture("huge_header.png")).substr(0, 20));
    folder.write("picture.unknownformat", lumi_test::readBytes(fixture("plain.jpg")));
    // A good picture under another format's name.
    folder.write("mislabelled.png", lumi_test::readBytes(fixture("plain.jpg")));
    std::vector<std::string> paths = {
        folder.path("missing.jpg"), folder.path("garbage.jpg"),
        folder.path("empty.png"),   folder.path("text.tif"),
        folder.path("cut.png"),     folder.path("picture.unknownformat"),
        fixture("huge_header.png"), folder.path("mislabelled.png")};
    // Every decoder FreeImage brings (but KOALA's, which takes any bytes),
    // each given bytes it cannot read; PICT's and CUT's would never return.
    for (const char* extension :
         {"webp", "jp2", "j2k",  "jxr", "exr", "nef", "cr2", "psd", "gif", "bmp",
          "hdr",  "tga", "pcx",  "ico", "dds", "pfm", "g3",  "sgi", "xpm", "pbm",
          "iff",  "ras", "wbmp", "pct", "cut", "mng", "jng", "tif"}) {
        const std::string name = std::string("bad.") + extension;
        folder.write(name, std::string(300, '\x7f'));
        paths.push_back(folder.path(name));
    }
    for (const std::string& path : paths) {
        auto reader = createFreeImageReader(utf16(path));
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(reader->probe()) << path;
        try {
            reader->load();
            ADD_FAILURE() << path << " loaded";
        } catch (const CError& error) {
            EXPECT_EQ(error.getCode(), 0);
            EXPECT_STREQ(error.getText(), ("file://" + path).c_str());
        }
        reader->loadMetadata();
        EXPECT_EQ(reader->getWidth(), 0) << path;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << path;
        EXPECT_EQ(withoutSanitizerLines(::testing::internal::GetCapturedStderr()), "") << path;
    }
}

TEST(CFreeImageReaderTest, RefusesHugeOrUnmeasurablePicturesBeforeDecoding) {
    lumi_test::CTempFolder folder;
    ASSERT_EQ(lumi_test::run("cd '" + folder.path() +
                             "' && convert -size 5x4 xc:red small.gif && convert -size 5x4 "
                             "xc:red small.sgi && convert -size 5x4 xc:red small.mng"),
              0);
    // Measured from their first bytes, GIF and MNG pictures still load.
    for (const char* name : {"small.gif", "small.mng"}) {
        auto reader = createFreeImageReader(utf16(folder.path(name)));
        EXPECT_TRUE(reader->probe()) << name;
        reader->load();
        EXPECT_EQ(reader->getWidth(), 5) << name;
        EXPECT_EQ(reader->getHeight(), 4) << name;
    }
    // A logical screen of 65535 x 65535 asks for 4 GB: refused.
    std::string gif = lumi_test::readBytes(folder.path("small.gif"));
    gif.replace(6, 4, "\xFF\xFF\xFF\xFF");
    folder.write("huge.gif", gif);
    // An MNG frame of 4294967295 x 4294967295: its pixel count does not fit
    // 64 bits, so it is refused before it is multiplied.
    std::string mng = lumi_test::readBytes(folder.path("small.mng"));
    mng.replace(16, 8, std::string(8, '\xFF'));
    folder.write("huge.mng", mng);
    // SGI's size is known only to its decoder.
    for (const char* name : {"huge.gif", "huge.mng", "small.sgi"}) {
        auto reader = createFreeImageReader(utf16(folder.path(name)));
        EXPECT_FALSE(reader->probe()) << name;
        EXPECT_THROW(reader->load(), CError) << name;
    }
}

// Damaged EXIF blocks (made by make_damaged_exif.py) against every way the program
// reaches FreeImage: the probe, the tags, full and fitted loads, and the check that a
// JPEG holds its whole picture. FreeImage's own EXIF reader crashes on several.
TEST(CFreeImageReaderTest, DamagedExifBlocksLeaveThePhotoUsable) {
    struct SCase {
        const char* file;
        int32_t orientation;  // as the reader numbers it: 2 is EXIF's 6
    };
    const SCase cases[] = {
        {"exif_entries_0.jpg", 1},
        {"exif_entries_1.jpg", 2},
        {"exif_entries_65535.jpg", 2},
        {"exif_entries_past_block.jpg", 1},
        {"exif_ifd_past_block.jpg", 1},
        {"exif_ifd_wrapping.jpg", 1},
        {"exif_ifd_pointing_at_itself.jpg", 2},
        {"exif_exif_ifd_past_block.jpg", 1},
        {"exif_exif_ifd_wrapping.jpg", 1},
        {"exif_thumbnail_wrapping.jpg", 2},
        {"exif_thumbnail_wrapping.webp", 2},
    };
    lumi_test::CTempFolder folder;
    for (const SCase& c : cases) {
        const std::u16string path = utf16(fixture(c.file));
        auto reader = createFreeImageReader(path);
        EXPECT_TRUE(reader->probe()) << c.file;
        reader->loadMetadata();
        EXPECT_EQ(reader->getOrientation(), c.orientation) << c.file;
        EXPECT_STREQ(reader->getDateTime(), "") << c.file;

        auto full = createFreeImageReader(path);
        ASSERT_NO_THROW(full->load()) << c.file;
        EXPECT_EQ(full->getWidth(), 16) << c.file;
        EXPECT_EQ(full->getHeight(), 16) << c.file;

        auto fitted = createFreeImageReader(path);
        fitted->setSize(8, 8);
        ASSERT_NO_THROW(fitted->load()) << c.file;
        const SPictureRect placed = fitted->getPictureRect();
        EXPECT_EQ(placed.right - placed.left, 8) << c.file;

        EXPECT_TRUE(hasWholePictureData(path)) << c.file;
        // Bytes after the end marker send the check through the decoder.
        const std::string trailing = folder.path() + "/trailing_" + c.file;
        lumi_test::writeBytes(trailing, lumi_test::readBytes(fixture(c.file)) + "clip");
        EXPECT_TRUE(hasWholePictureData(utf16(trailing))) << c.file;
    }
    // PSD files are refused: FreeImage's reader walks the block all the same.
    auto psd = createFreeImageReader(utf16(fixture("exif_thumbnail_wrapping.psd")));
    EXPECT_FALSE(psd->probe());
    psd->loadMetadata();
    EXPECT_THROW(psd->load(), CError);
}

// The orientation exiftool reads, 1 when it finds none.
int exiftoolOrientation(const std::string& path) {
    const auto result = lumi_test::runTool("exiftool -n -s3 -Orientation '" + path + "'");
    return result.output.empty() ? 1 : std::atoi(result.output.c_str());
}

// EXIF's orientations 0 to 8 as the reader numbers them: only the turns count.
constexpr int32_t kReaderOrientation[9] = {1, 1, 1, 3, 1, 1, 2, 1, 4};

// Photos whose EXIF blocks only a walk of their segments as libjpeg's tells apart
// (made by make_exif_walk_fixtures.py): the probe, the tags-only load, the whole load
// and the file dialog's preview give exiftool's orientation, the picture is djpeg's
// turned by it, and both loads give the same date.
TEST(CFreeImageReaderTest, EveryReaderOfAPhotoWalksItsSegmentsToExiftoolsOrientation) {
    const char* const names[] = {
        "inside_comment",   "inside_app13",       "inside_app2_preview",     "inside_huffman_table",
        "orientation_long", "orientation_byte",   "bad_block_then_good",     "two_good_blocks",
        "after_first_scan", "stray_bytes_before", "app1_length_1_before",    "exif_body_0",
        "exif_body_1",      "exif_body_65533",    "lookalike_in_every_body",
    };
    lumi_test::CTempFolder folder;
    for (const char* name : names) {
        const std::string file = fixture(std::string("walk_") + name + ".jpg");
        SCOPED_TRACE(file);
        const int orientation = exiftoolOrientation(file);
        ASSERT_TRUE(orientation >= 1 && orientation <= 8) << orientation;
        const int turn = orientation == 6   ? 90
                         : orientation == 8 ? 270
                         : orientation == 3 ? 180
                                            : 0;
        ASSERT_EQ(lumi_test::run("djpeg -pnm '" + file + "' | convert - -rotate " +
                                 std::to_string(turn) + " '" + folder.path("ref.ppm") + "'"),
                  0);
        const std::u16string path = utf16(file);

        auto tags = createFreeImageReader(path);
        EXPECT_TRUE(tags->probe());
        tags->loadMetadata();
        EXPECT_EQ(tags->getOrientation(), kReaderOrientation[orientation]);

        auto whole = createFreeImageReader(path);
        ASSERT_NO_THROW(whole->load());
        EXPECT_EQ(whole->getOrientation(), kReaderOrientation[orientation]);
        EXPECT_STREQ(whole->getDateTime(), tags->getDateTime());
        writePPM(folder.path("ours.ppm"), copyOf(*whole));
        const auto psnr = lumi_test::runTool("compare -metric PSNR '" + folder.path("ours.ppm") +
                                             "' '" + folder.path("ref.ppm") + "' null: 2>&1");
        EXPECT_GT(std::atof(psnr.output.c_str()), 20.0) << psnr.output;

        const std::string bytes = lumi_test::readBytes(file);
        EXPECT_EQ(peru::gui::format::jpg::readExifOrientation(
                      reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  orientation);
        EXPECT_TRUE(hasWholePictureData(path));
    }
    // Of two good blocks each tag comes from the first that holds it.
    auto two = createFreeImageReader(utf16(fixture("walk_two_good_blocks.jpg")));
    two->loadMetadata();
    EXPECT_STREQ(two->getDateTime(), "2024:01:01 10:00:00");
    // EXIF after the first scan is no photo's: neither load dates the picture by it.
    auto late = createFreeImageReader(utf16(fixture("walk_after_first_scan.jpg")));
    late->load();
    EXPECT_STREQ(late->getDateTime(), "");
}

// Headers whose declared size their few bytes of scan cannot hold (made by
// make_exif_walk_fixtures.py), read in a child whose address space may grow by at most
// 64 MB: libjpeg's coefficient buffers of the 244-byte progressive 16000 x 16000 file
// alone take 1.5 GB. The probe, both loads and the data check refuse them all.
TEST(CFreeImageReaderTest, HeadersTheFileCannotHoldAreRefusedWithin64MB) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves address space beyond any cap";
#endif
    const char* const names[] = {
        "header_only_progressive_16000.jpg", "header_only_baseline_16000.jpg",
        "header_only_progressive_65535.jpg", "header_only_baseline_65535.jpg"};
    ASSERT_EQ(lumi_test::readBytes(fixture(names[0])).size(), 244u);
    const int answer = lumi_test::runWithAddressSpaceCap(64, [&] {
        for (const char* name : names) {
            auto reader = createFreeImageReader(utf16(fixture(name)));
            if (reader->probe())
                return 1;
            reader->loadMetadata();
            auto fitted = createFreeImageReader(utf16(fixture(name)));
            fitted->setSize(64, 48);
            try {
                fitted->load();
                return 1;
            } catch (const CError&) {
            }
            // Cut before its end marker, the file goes through the decoder.
            const std::string bytes = lumi_test::readBytes(fixture(name));
            const std::string cut = std::string(P_tmpdir) + "/lumi_cut_" + name;
            lumi_test::writeBytes(cut, bytes.substr(0, bytes.size() - 2));
            const bool whole = hasWholePictureData(utf16(cut));
            std::remove(cut.c_str());
            if (whole)
                return 1;
        }
        return 0;
    });
    EXPECT_EQ(answer, 0) << "1: taken, 2: out of memory, 3: no cap, 4: raised";
}

}  // namespace
}  // namespace freeimage
