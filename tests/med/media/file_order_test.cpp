// The file orders without a display: names as tables, creation times of
// files made one after another, dates taken written by exiftool (and a
// picture without one, and a cut-off one), cancelling the date reading, and
// the shuffle's uniformity.
#include "med/media/file_order.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "med/shell/picture_loading.h"
#include "peru/mersenne_twister_random_number_generator.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

wxArrayString arrayOf(const std::vector<std::string>& names) {
    wxArrayString files;
    for (const std::string& name : names)
        files.Add(wxString::FromUTF8(name));
    return files;
}

std::vector<std::string> namesOf(const wxArrayString& files) {
    std::vector<std::string> names;
    for (const wxString& file : files)
        names.push_back(wxFileName(file).GetFullName().utf8_string());
    return names;
}

TEST(FileOrderTest, NameOrders) {
    struct SCase {
        std::vector<std::string> files;
        int key;
        bool ascending;
        std::vector<std::string> expected;
    };
    const SCase cases[] = {
        {{"/p/img2.jpg", "/p/img10.jpg", "/p/img1.jpg"},
         kOrderNumericName,
         true,
         {"img1.jpg", "img2.jpg", "img10.jpg"}},
        {{"/p/img2.jpg", "/p/img10.jpg", "/p/img1.jpg"},
         kOrderNumericName,
         false,
         {"img10.jpg", "img2.jpg", "img1.jpg"}},
        {{"/p/img2.jpg", "/p/img10.jpg", "/p/img1.jpg"},
         kOrderTextName,
         true,
         {"img1.jpg", "img10.jpg", "img2.jpg"}},
        {{"/p/img2.jpg", "/p/img10.jpg", "/p/img1.jpg"},
         kOrderTextName,
         false,
         {"img2.jpg", "img10.jpg", "img1.jpg"}},
        // Capitals first as exact text; the folder plays no part.
        {{"/a/a.jpg", "/z/B.jpg"}, kOrderTextName, true, {"B.jpg", "a.jpg"}},
        {{"/z/img1.jpg", "/a/img2.jpg"}, kOrderNumericName, false, {"img2.jpg", "img1.jpg"}},
        {{}, kOrderNumericName, true, {}},
        // Keys that are not plain comparisons leave the list alone.
        {{"/p/b", "/p/a"}, kOrderRandom, true, {"b", "a"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        wxArrayString files = arrayOf(cases[i].files);
        sortFilesByKey(files, cases[i].key, cases[i].ascending);
        EXPECT_EQ(namesOf(files), cases[i].expected) << "case " << i;
    }
}

bool hasBirthTime(const std::string& path) {
    struct statx info {};
    return ::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &info) == 0 &&
           (info.stx_mask & STATX_BTIME) != 0;
}

TEST(FileOrderTest, CreationTimeOrder) {
    lumi_test::CTempFolder folder;
    // Made in this order; the names say nothing of it.
    for (const char* name : {"c.jpg", "a.jpg", "b.jpg"}) {
        folder.write(name, "x");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!hasBirthTime(folder.path("a.jpg")))
        GTEST_SKIP() << "the file system of " << folder.path() << " keeps no birth time";
    // A later change of the contents does not move a file.
    folder.write("c.jpg", "changed");
    wxArrayString files =
        arrayOf({folder.path("a.jpg"), folder.path("b.jpg"), folder.path("c.jpg")});
    sortFilesByKey(files, kOrderCreationTime, true);
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"c.jpg", "a.jpg", "b.jpg"}));
    sortFilesByKey(files, kOrderCreationTime, false);
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"b.jpg", "a.jpg", "c.jpg"}));
}

TEST(FileOrderTest, FilesGoneOrBadlyNamedStillSort) {
    lumi_test::CTempFolder folder;
    folder.write("here.jpg", "x");
    // A name that is not UTF-8 reaches us as the toolkit's file name
    // conversion made it (which depends on the locale); it sorts like any.
    const std::string oddName = folder.path("odd\xff.jpg");
    folder.write("odd\xff.jpg", "x");
    wxArrayString files = arrayOf({folder.path("here.jpg"), folder.path("gone.jpg")});
    files.Add(wxString(oddName.c_str(), *wxConvFileName));
    EXPECT_EQ(fileCreationTime(folder.path("gone.jpg")), 0);
    for (int key : {kOrderNumericName, kOrderTextName, kOrderCreationTime}) {
        wxArrayString sorted = files;
        sortFilesByKey(sorted, key, true);
        EXPECT_EQ(sorted.size(), 3u) << key;
    }
    wxArrayString sorted = files;
    sortFilesByKey(sorted, kOrderCreationTime, true);
    EXPECT_EQ(wxFileName(sorted[0]).GetFullName(), "gone.jpg");
}

class CDateTakenOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string& f = m_folder.path();
        // Names opposite to the dates; "plain.jpg" has no EXIF and its file
        // time lies between the two dated ones; "cut.jpg" ends inside its
        // EXIF block; "garbled.jpg" has a date taken that is no date.
        ASSERT_EQ(
            lumi_test::runTool(
                "cd '" + f +
                "' && convert -size 32x32 xc:red a.jpg && cp a.jpg b.jpg"
                " && exiftool -q -overwrite_original -DateTimeOriginal='2015:03:01 10:00:00' a.jpg"
                " && exiftool -q -overwrite_original -DateTimeOriginal='2011:06:01 10:00:00' b.jpg"
                " && convert -size 32x32 xc:blue -strip plain.jpg"
                " && touch -d '2013-01-01 12:00:00' plain.jpg"
                " && head -c 60 a.jpg > cut.jpg"
                " && cp plain.jpg garbled.jpg"
                " && exiftool -q -m -overwrite_original -DateTimeOriginal#='no date' garbled.jpg"
                " && touch -d '2013-01-01 12:00:00' garbled.jpg")
                .exitCode,
            0);
    }
    wxArrayString dated() const {
        return arrayOf(
            {m_folder.path("a.jpg"), m_folder.path("b.jpg"), m_folder.path("plain.jpg")});
    }
    lumi_test::CTempFolder m_folder;
};

TEST_F(CDateTakenOrderTest, ExifDatesAndFileTimes) {
    const auto always = [](int) { return true; };
    wxArrayString files = dated();
    ASSERT_TRUE(sortFilesByDateTaken(files, true, &readPictureDate, always));
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"b.jpg", "plain.jpg", "a.jpg"}));
    ASSERT_TRUE(sortFilesByDateTaken(files, false, &readPictureDate, always));
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"a.jpg", "plain.jpg", "b.jpg"}));
    // An EXIF date that is no date falls back to the file's time.
    EXPECT_EQ(readPictureDate(wxFileName(m_folder.path("garbled.jpg"))),
              readPictureDate(wxFileName(m_folder.path("plain.jpg"))));
    // A cut-off picture and a removed file still get a date, and a place.
    for (const char* name : {"cut.jpg", "gone.jpg"}) {
        EXPECT_TRUE(readPictureDate(wxFileName(m_folder.path(name))).IsValid()) << name;
        files.Add(wxString::FromUTF8(m_folder.path(name)));
    }
    ASSERT_TRUE(sortFilesByDateTaken(files, true, &readPictureDate, always));
    EXPECT_EQ(files.size(), 5u);
}

TEST_F(CDateTakenOrderTest, UndatedLastAscendingFirstDescending) {
    const auto readDate = [](const wxFileName& file) {
        return file.GetName() == "plain" ? wxDateTime() : getPictureDate(file);
    };
    wxArrayString files = dated();
    ASSERT_TRUE(sortFilesByDateTaken(files, true, readDate, [](int) { return true; }));
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"b.jpg", "a.jpg", "plain.jpg"}));
    ASSERT_TRUE(sortFilesByDateTaken(files, false, readDate, [](int) { return true; }));
    EXPECT_EQ(namesOf(files), (std::vector<std::string>{"plain.jpg", "a.jpg", "b.jpg"}));
}

TEST_F(CDateTakenOrderTest, CancelLeavesTheListAndStopsReading) {
    for (int cancelAt : {0, 1, 3}) {
        wxArrayString files = dated();
        int reads = 0;
        const auto readDate = [&](const wxFileName& file) {
            ++reads;
            return getPictureDate(file);
        };
        EXPECT_FALSE(sortFilesByDateTaken(files, true, readDate, [cancelAt](int index) {
            return index < cancelAt;
        })) << cancelAt;
        EXPECT_EQ(reads, cancelAt) << cancelAt;
        EXPECT_EQ(namesOf(files), namesOf(dated())) << cancelAt;
    }
}

TEST(FileOrderTest, ShuffleIsAUniformPermutation) {
    auto random = peru::CMersenneTwisterRandomNumberGenerator::createUnseededForTesting();
    random->seed(4711);
    const wxArrayString four = arrayOf({"a", "b", "c", "d"});
    constexpr int kRuns = 10000;
    std::array<std::array<int, 4>, 4> places{};
    for (int run = 0; run < kRuns; ++run) {
        wxArrayString files = four;
        shuffleFiles(files, *random);
        std::vector<std::string> names = namesOf(files);
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, namesOf(four)) << "run " << run;
        for (size_t place = 0; place < 4; ++place)
            ++places[size_t(names[place][0] - 'a')][place];
    }
    for (size_t file = 0; file < 4; ++file)
        for (size_t place = 0; place < 4; ++place)
            EXPECT_NEAR(places[file][place] / double(kRuns), 0.25, 0.02)
                << "file " << file << " place " << place;
    wxArrayString one = arrayOf({"only"});
    shuffleFiles(one, *random);
    EXPECT_EQ(namesOf(one), (std::vector<std::string>{"only"}));
}

}  // namespace
}  // namespace med
