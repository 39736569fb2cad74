// Pictures with their dates: JPEG fixtures dated by exiftool, a PNG without
// EXIF, a text file, a corrupt JPEG and one claiming 65500 x 65500 pixels.
#include "med/shell/picture_loading.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <string>

#include <gtest/gtest.h>

#include "med/recording_log_manager.h"
#include "med/shell/movie_editor_app.h"
#include "support/gui_app.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace med {
namespace {

wxFileName fileOf(const std::string& path) { return wxFileName(wxString::FromUTF8(path)); }

/// A file modification time far from now, so that it cannot be mistaken for
/// the current time.
const time_t kFileTime = 1262347200;  // 2010-01-01 12:00:00 UTC

void setFileTime(const std::string& path) {
    // utimes takes the access time first and the modification time second; both are set alike,
    // with zero microseconds.
    struct timeval times[2] = {{kFileTime, 0}, {kFileTime, 0}};
    utimes(path.c_str(), times);
}

// The picture files are made once for the whole suite with outside tools. The tests only read
// them, so they can run in whatever order.
class CPictureLoadingTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // A static method hides the base class's one instead of overriding it, so the base setup
        // has to be called by hand.
        lumi_test::CGuiTest::SetUpTestSuite();
        fixtures = new lumi_test::CTempFolder;
        const std::string& f = fixtures->path();
        // Each step runs only if the one before succeeded, so a failing tool stops the suite here.
        // For square.jpg the strip comes before exiftool, as stripping afterwards would remove the
        // date again. corrupt.jpg keeps the first 20 bytes of a real JPEG, so it starts with the
        // right signature, and then holds 400 zero bytes.
        ASSERT_EQ(lumi_test::run("cd '" + f + "' && convert -size 320x180 xc:'#336699' dated.jpg"
                                 " && exiftool -q -overwrite_original"
                                 " -DateTimeOriginal='2012:07:14 18:30:05' dated.jpg"
                                 " && convert -size 300x300 xc:'#336699' -define exif:none"
                                 " -strip square.jpg"
                                 " && exiftool -q -overwrite_original"
                                 " -DateTimeOriginal='2012:07:14 18:30:05' square.jpg"
                                 " && convert -size 64x32 xc:'#996633' -strip plain.png"
                                 " && { head -c 20 dated.jpg; head -c 400 /dev/zero; } > corrupt.jpg"),
                  0);
        fixtures->write("notes.txt", "not a picture\n");
        // The frame header's height and width follow its marker, length and
        // precision bytes.
        std::string huge = fixtures->read("square.jpg");
        // FF C0 marks a baseline JPEG frame. A progressive file has another marker, and the check
        // below would then stop the setup.
        size_t frame = huge.find("\xFF\xC0");
        ASSERT_NE(frame, std::string::npos);
        // Two marker bytes, two length bytes and one precision byte put the height at offset 5. FF
        // DC is 255 * 256 + 220 = 65500, while the pixel data behind it still belongs to 300 x
        // 300.
        huge.replace(frame + 5, 4, "\xFF\xDC\xFF\xDC");
        fixtures->write("huge.jpg", huge);
        // Done after the files are written, because writing sets the modification time to now.
        for (const char* name : {"plain.png", "notes.txt"})
            setFileTime(fixtures->path(name));
    }
    static void TearDownTestSuite() { delete fixtures; }

    static lumi_test::CTempFolder* fixtures;
};

lumi_test::CTempFolder* CPictureLoadingTest::fixtures = nullptr;

TEST_F(CPictureLoadingTest, ExifDateInAllThreeDateFunctions) {
    const wxDateTime expected(14, wxDateTime::Jul, 2012, 18, 30, 5);
    wxFileName dated = fileOf(fixtures->path("dated.jpg"));
    EXPECT_EQ(getPictureDate(dated), expected);
    SPictureWithDate full = loadFullSizePictureWithDate(dated, 0.0);
    ASSERT_TRUE(full.bitmap);
    EXPECT_EQ(full.bitmap->GetSize(), wxSize(320, 180));
    EXPECT_EQ(full.date, expected);
    wxImage pixels = full.bitmap->ConvertToImage();
    // The fill #336699 has red 0x33 and blue 0x99, so swapped channels would miss by 102. The
    // tolerance of 3 allows for JPEG loss.
    EXPECT_NEAR(pixels.GetRed(10, 10), 0x33, 3);  // the reader's BGRA reaches us as RGB
    EXPECT_NEAR(pixels.GetBlue(10, 10), 0x99, 3);
    SPictureWithDate fitted = loadPictureWithDate(dated, 0.0, 160, 16.0 / 9.0);
    ASSERT_TRUE(fitted.bitmap);
    EXPECT_EQ(fitted.date, expected);
    EXPECT_EQ(getPictureSize(dated), wxSize(320, 180));
}

TEST_F(CPictureLoadingTest, BoxHeightIsRoundedUpToEven) {
    // 400 / (16 / 9) is 225, which is odd and becomes 226; 452 / 2 is 226 already and stays.
    EXPECT_EQ(pictureBoxHeight(400, 16.0 / 9.0), 226);
    EXPECT_EQ(pictureBoxHeight(452, 2.0), 226);
    EXPECT_EQ(pictureBoxHeight(400, 0.0), 226);  // no aspect counts as 16:9
    SPictureWithDate fitted =
        loadPictureWithDate(fileOf(fixtures->path("square.jpg")), 0.0, 400, 16.0 / 9.0);
    ASSERT_TRUE(fitted.bitmap);
    // The box is 400 x 226, so the height limits the 300 x 300 picture and it shrinks to 226 x
    // 226, keeping its shape.
    EXPECT_EQ(fitted.bitmap->GetSize(), wxSize(226, 226));
    // The angle is in radians. A quarter turn swaps the sides, so 320 x 180 comes back as 180 x
    // 320.
    SPictureWithDate turned =
        loadFullSizePictureWithDate(fileOf(fixtures->path("dated.jpg")), M_PI / 2);
    ASSERT_TRUE(turned.bitmap);
    EXPECT_EQ(turned.bitmap->GetSize(), wxSize(180, 320));
}

TEST_F(CPictureLoadingTest, PngWithoutExifHasTheFileTimeOrNoDate) {
    wxFileName plain = fileOf(fixtures->path("plain.png"));
    // Ticks count seconds since the epoch in UTC, so the comparison does not depend on the
    // machine's time zone.
    EXPECT_EQ(getPictureDate(plain).GetTicks(), kFileTime);
    SPictureWithDate full = loadFullSizePictureWithDate(plain, 0.0);
    ASSERT_TRUE(full.bitmap);
    EXPECT_EQ(full.bitmap->GetSize(), wxSize(64, 32));
    // Unlike getPictureDate, this function does not fall back to the file time: the picture loads,
    // but its date stays invalid.
    EXPECT_FALSE(full.date.IsValid());
}

TEST_F(CPictureLoadingTest, FilesThatDoNotLoadGiveDefaultsAndOneLogEntry) {
    // Declared before the environment, so the folder is destroyed after the object that points the
    // variables at it.
    lumi_test::CTempFolder home;
    lumi_test::CPinnedEnvironment environment;
    environment.set("TMPDIR", home.path());
    environment.set("XDG_DATA_HOME", home.path());
    auto log = peru::newObject<med_test::CRecordingLogManager>();
    getMovieEditorApp()->setLogManager(log.get());

    EXPECT_EQ(getPictureDate(fileOf(fixtures->path("notes.txt"))).GetTicks(), kFileTime);
    for (const char* name : {"notes.txt", "corrupt.jpg", "huge.jpg", "missing.jpg"}) {
        wxFileName file = fileOf(fixtures->path(name));
        SCOPED_TRACE(name);
        SPictureWithDate full = loadFullSizePictureWithDate(file, 0.0);
        EXPECT_FALSE(full.bitmap);
        EXPECT_FALSE(full.date.IsValid());
        SPictureWithDate fitted = loadPictureWithDate(file, 0.0, 400, 16.0 / 9.0);
        EXPECT_FALSE(fitted.bitmap);
        EXPECT_FALSE(fitted.date.IsValid());
        // The two loads above may have logged as well. Clearing leaves only what getPictureSize
        // adds, which must be exactly one entry.
        log->entries.clear();
        // A failed size is (0, 0), not the (-1, -1) that wxWidgets uses for an unset size.
        EXPECT_EQ(getPictureSize(file), wxSize(0, 0));
        EXPECT_EQ(log->entries, std::vector<std::string>{"med:FreeImageHandler catch\n"});
    }
    // Takes the recorder off the shared app again, so that later tests do not log into this one's
    // list.
    getMovieEditorApp()->setLogManager(nullptr);
}

}  // namespace
}  // namespace med
