// The preview skin under Xvfb: the cache by case-sensitive name, the errors for a missing file
// and a folder that is none, an undecodable PNG, scaleToCover's placement, the colour table and
// the shipped skin pictures.
#include "moviedisc/preview/skin_manager.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace moviedisc::wx::preview {
namespace {

// Checks the skin manager and scaleToCover against PNG files that each test writes into its own
// temporary folder. The pictures are gradients whose colours spell out each pixel's coordinates,
// so a pixel read back from a scaled bitmap tells which source pixel landed there. Errors are
// compared by number, with the raising call wrapped in a lambda. The last test uses the shared
// manager instead of one of its own and points it at the shipped skin.
class CSkinManagerTest : public lumi_test::CGuiTest {
protected:
    // wxImage reads and writes PNG only once its handler is registered, and both the saving of
    // test pictures and the loading under test depend on it.
    void SetUp() override { wxInitAllImageHandlers(); }

    /// A PNG whose pixel (x, y) is (x, y, 0).
    void writeGradient(const std::string& name, int width, int height) {
        wxImage image(width, height);
        // Colour channels are bytes, so a coordinate reads back unchanged only below 256; the
        // longest side used here is 200.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetRGB(x, y, x, y, 0);
        ASSERT_TRUE(image.SaveFile(m_folder.path(name), wxBITMAP_TYPE_PNG));
    }
    /// The error code of what f raises (-1 when nothing).
    template <class F> int codeOf(F f, wxString* text = nullptr) {
        // Only the preview's own error type is turned into a code; another exception passes
        // through and fails the test.
        try {
            f();
        } catch (const CwxPreviewError& e) {
            if (text)
                *text = wxutil::toWxString(e.getText());
            return e.getCode();
        }
        return -1;
    }

    lumi_test::CTempFolder m_folder;
};

TEST_F(CSkinManagerTest, CachesByTheNameAsGiven) {
    // A manager of its own starts with an empty cache, so what other tests loaded cannot answer
    // for it.
    peru::P<CSkinManager> skin = peru::newObject<CSkinManager>();
    skin->setSkinFolder(wxFileName::DirName(m_folder.path()));
    writeGradient("background.png", 20, 10);
    wxBitmap* first = skin->getBitmap("background.png");
    ASSERT_TRUE(first && first->IsOk());
    EXPECT_EQ(20, first->GetWidth());
    // With the file gone, the next lookup can succeed only from the cache.
    std::remove(m_folder.path("background.png").c_str());
    EXPECT_EQ(first, skin->getBitmap("background.png"));  // not looked for on disk again
    wxString text;
    // A name differing only in case misses the cache and goes to the disk, where nothing matches.
    EXPECT_EQ(3, codeOf([&] { skin->getBitmap("Background.png"); }, &text));
    // The text is "invalid filename: " and then the path, so cutting after the second space leaves
    // just the path.
    EXPECT_EQ(wxString::FromUTF8(m_folder.path("Background.png")),
              text.AfterFirst(' ').AfterFirst(' '));
    EXPECT_TRUE(text.StartsWith("invalid filename: "));
    // Once it exists, the other case is an entry of its own.
    writeGradient("Background.png", 30, 10);
    // The failed lookup above was not remembered: the same name now loads.
    wxBitmap* other = skin->getBitmap("Background.png");
    ASSERT_TRUE(other);
    EXPECT_NE(first, other);
    EXPECT_EQ(30, other->GetWidth());
}

TEST_F(CSkinManagerTest, FolderMustBeOne) {
    peru::P<CSkinManager> skin = peru::newObject<CSkinManager>();
    // An existing path that is a plain file, to tell "not a folder" from "not there".
    m_folder.write("a file", "x");
    wxString text;
    EXPECT_EQ(
        2, codeOf([&] { skin->setSkinFolder(wxFileName::DirName(m_folder.path("gone"))); }, &text));
    EXPECT_TRUE(text.StartsWith("invalid path: ")) << text;
    EXPECT_EQ(2,
              codeOf([&] { skin->setSkinFolder(wxFileName::DirName(m_folder.path("a file"))); }));
    EXPECT_EQ(-1, codeOf([&] { skin->setSkinFolder(wxFileName::DirName(m_folder.path())); }));
}

TEST_F(CSkinManagerTest, UndecodablePngIsKeptInvalidAndCoversBlack) {
    writeGradient("whole.png", 64, 64);
    // The first 100 bytes keep the PNG signature and header but lose picture data, so decoding
    // starts and then fails; the text file fails at once.
    ASSERT_EQ(0, lumi_test::run("head -c 100 '" + m_folder.path("whole.png") + "' > '" +
                                m_folder.path("cut.png") + "'"));
    m_folder.write("text.png", "not a picture");
    peru::P<CSkinManager> skin = peru::newObject<CSkinManager>();
    skin->setSkinFolder(wxFileName::DirName(m_folder.path()));
    for (const char* name : {"cut.png", "text.png"}) {
        wxBitmap* bad = skin->getBitmap(name);
        // Unlike a missing file, an undecodable one raises nothing: the caller gets a bitmap that
        // is not Ok.
        ASSERT_TRUE(bad) << name;
        EXPECT_EQ(bad, skin->getBitmap(name)) << name;
        // The caller owns the bitmap that scaleToCover returns.
        std::unique_ptr<wxBitmap> covered(scaleToCover(*bad, wxSize(40, 30)));
        ASSERT_TRUE(covered->IsOk());
        EXPECT_EQ(wxSize(40, 30), covered->GetSize());
        wxImage image = covered->ConvertToImage();
        EXPECT_EQ(0, image.GetRed(20, 15) + image.GetGreen(20, 15) + image.GetBlue(20, 15));
    }
    // Sizes of nothing still give a picture.
    std::unique_ptr<wxBitmap> tiny(scaleToCover(wxBitmap(), wxSize(0, 0)));
    EXPECT_TRUE(tiny->IsOk());
}

TEST_F(CSkinManagerTest, ScaleToCoverCentresAndCutsTheOverhang) {
    // The larger of the two side ratios sets the scale. For 200x100 into 100x100 that is max(0.5,
    // 1) = 1, which leaves 100 columns too many, 50 cut on each side, so x0 is -50. For 100x200
    // into 100x50, 150 rows are too many and y0 is -75.
    const struct {
        int width, height;
        wxSize to;
        int x0, y0;  // where the source's (0, 0) lands
    } cases[] = {
        {200, 100, wxSize(100, 100), -50, 0},
        {100, 200, wxSize(100, 50), 0, -75},
        {100, 100, wxSize(100, 100), 0, 0},
    };
    for (const auto& c : cases) {
        writeGradient("g.png", c.width, c.height);
        // Loaded directly, because every case reuses the file name and a cached bitmap would be
        // the first case's.
        wxBitmap source(m_folder.path("g.png"), wxBITMAP_TYPE_PNG);
        std::unique_ptr<wxBitmap> covered(scaleToCover(source, c.to));
        ASSERT_EQ(c.to, covered->GetSize());
        wxImage image = covered->ConvertToImage();
        // Scale 1 in each case: the pixel at (x, y) is the source's (x - x0, y - y0).
        for (wxPoint p : {wxPoint(0, 0), wxPoint(c.to.x - 1, c.to.y - 1), wxPoint(c.to.x / 2, 3)}) {
            // In the first case the bottom right pixel (99, 99) must show red 99 + 50 = 149.
            EXPECT_EQ(p.x - c.x0, image.GetRed(p.x, p.y)) << c.width << "x" << c.height;
            EXPECT_EQ(p.y - c.y0, image.GetGreen(p.x, p.y)) << c.width << "x" << c.height;
        }
    }
    // Growing: a 100x100 picture to 300x150 becomes 300x300, its middle third shown.
    writeGradient("s.png", 100, 100);
    std::unique_ptr<wxBitmap> grown(
        scaleToCover(wxBitmap(m_folder.path("s.png"), wxBITMAP_TYPE_PNG), wxSize(300, 150)));
    wxImage image = grown->ConvertToImage();
    // Row 0 shows row 75 of the grown picture, which is source row 75 / 3 = 25; row 149 shows 224
    // / 3, about 75. Interpolation may shift either by one.
    EXPECT_NEAR(25, image.GetGreen(150, 0), 1);
    EXPECT_NEAR(75, image.GetGreen(150, 149), 1);
}

TEST_F(CSkinManagerTest, ColourTableAndTheShippedSkin) {
    peru::P<CSkinManager> skin = getSkinManager();
    EXPECT_EQ(skin.get(), getSkinManager().get());
    EXPECT_EQ(wxColour(26, 182, 255), skin->getColour("audio_analyzer_top"));
    EXPECT_EQ(wxColour(0, 51, 179), skin->getColour("audio_analyzer_bottom"));
    EXPECT_EQ(wxColour(26, 182, 255), skin->getColour("audio_analyzer_peak"));
    // Colour names are case-sensitive too, and an unknown one gives black instead of an error.
    EXPECT_EQ(*wxBLACK, skin->getColour("Audio_analyzer_peak"));
    skin->setSkinFolder(wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
    for (const char* name : {"background.png", "borderbackground.png", "closetomin.png"}) {
        wxBitmap* picture = skin->getBitmap(name);
        ASSERT_TRUE(picture && picture->IsOk()) << name;
    }
    // The level meter takes its background from the skin, as pixels made here.
    peru::P<CAudioAnalyzerAnimationExtractor> meter =
        peru::newObject<CAudioAnalyzerAnimationExtractor>(1.0, 64, 36);
    std::unique_ptr<wxBitmap> covered(
        scaleToCover(*skin->getBitmap("background.png"), wxSize(64, 36)));
    const wxImage want = covered->ConvertToImage();
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_TRUE(meter->lockPicture(&pixels, &pitch));
    // Rows lie pitch bytes apart with four bytes per pixel in the order blue, green, red, so this
    // points at pixel (30, 20).
    const auto* bgra = static_cast<const unsigned char*>(pixels) + 20 * pitch + 30 * 4;
    EXPECT_EQ(want.GetRed(30, 20), bgra[2]);
    EXPECT_EQ(want.GetGreen(30, 20), bgra[1]);
    EXPECT_EQ(want.GetBlue(30, 20), bgra[0]);
    meter->unlockPicture();
}

}  // namespace
}  // namespace moviedisc::wx::preview
