// The editor skin manager over the shipped skin folder and a folder of test
// pictures: shared and sized bitmaps, mirrored cache entries, tinted masks,
// animations, the program icon and broken files.
#include "med/widgets/skin_manager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "support/gui_app.h"
#include "support/recording_log.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The shipped files are shared by the tests in this file: CSkinManagerTest works on a copy,
// CShippedSkinTest reads them in place and must not change them.
const std::string kShippedSkin = LUMI_PROGRAM_DATA_DIR "/skins/default";

// Each test gets its own folder and its own manager, so it may overwrite or remove pictures, and
// its decode count and caches start empty.
class CSkinManagerTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The PNG handler has to be registered before the pictures below can be saved or any
        // shipped one read.
        wxInitAllImageHandlers();
        for (const auto& entry : std::filesystem::directory_iterator(kShippedSkin))
            std::filesystem::copy(entry.path(), folder.path(entry.path().filename().string()));
        // A 4 x 2 picture, wider than high, and a grey mask with alpha.
        wxImage wide(40, 20);
        // Only the left half is painted red and the right half stays black, so a single corner
        // pixel tells whether a picture was mirrored from side to side.
        wide.SetRGB(wxRect(0, 0, 20, 20), 255, 0, 0);
        wide.SaveFile(wxString::FromUTF8(folder.path("wide.png")), wxBITMAP_TYPE_PNG);
        wxImage mask(2, 1);
        mask.InitAlpha();
        // The first pixel is white and partly transparent, the second mid grey and opaque, so a
        // tint can be checked for full and half brightness and the alpha can be followed
        // separately.
        mask.SetRGB(0, 0, 255, 255, 255);
        mask.SetAlpha(0, 0, 200);
        mask.SetRGB(1, 0, 128, 128, 128);
        mask.SetAlpha(1, 0, 255);
        mask.SaveFile(wxString::FromUTF8(folder.path("mask.png")), wxBITMAP_TYPE_PNG);
        // Both broken files begin with the signature of their format, PNG and zip, so a check of
        // the first bytes alone would accept them; the failure comes only when the contents are
        // read.
        lumi_test::writeBytes(folder.path("broken.png"), "\x89PNG\r\n\x1a\n not really");
        lumi_test::writeBytes(folder.path("broken.anm"), "PK\x03\x04 cut off");
        manager = peru::newObject<CSkinManager>(wxFileName::DirName(wxString::FromUTF8(folder.path())));
    }

    // Declared before the manager, so the folder is removed only after the manager has been
    // released.
    lumi_test::CTempFolder folder;
    peru::P<CSkinManager> manager;
};

TEST_F(CSkinManagerTest, UnsizedRequestsShareOneBitmapDecodedOnce) {
    peru::P<CSkinManagerBitmap> first = manager->getBitmap("wide.png");
    // A size with no positive side counts as no size, so this request must return the very same
    // bitmap object as the one above. The equal pointers and the false owned flag mark it as
    // shared.
    peru::P<CSkinManagerBitmap> second = manager->getBitmap("wide.png", false, false, wxSize(-1, 0));
    EXPECT_EQ(first->getBitmap(), second->getBitmap());
    EXPECT_FALSE(first->isOwned());
    EXPECT_EQ(manager->getDecodeCountForTesting(), 1);
    EXPECT_EQ(first->getBitmap()->GetSize(), wxSize(40, 20));
}

TEST_F(CSkinManagerTest, SizedRequestsMakeNewBitmapsFromTheCache) {
    // The picture is 40 x 20 and is fitted into the box with its proportions kept: the smaller of
    // 32/40 and 32/20 is 0.8, which gives 32 x 16.
    peru::P<CSkinManagerBitmap> fitted = manager->getBitmap("wide.png", false, false, wxSize(32, 32));
    peru::P<CSkinManagerBitmap> again = manager->getBitmap("wide.png", false, false, wxSize(32, 32));
    EXPECT_TRUE(fitted->isOwned());
    EXPECT_NE(fitted->getBitmap(), again->getBitmap());
    EXPECT_EQ(fitted->getBitmap()->GetSize(), wxSize(32, 16));
    // With one side given, only that side changes: the width becomes 32 and the height stays 20.
    // The proportions are kept only when both sides are given.
    peru::P<CSkinManagerBitmap> widthOnly = manager->getBitmap("wide.png", false, false, wxSize(32, -1));
    EXPECT_EQ(widthOnly->getBitmap()->GetSize(), wxSize(32, 20));
    peru::P<CSkinManagerBitmap> heightOnly = manager->getBitmap("wide.png", false, false, wxSize(0, 10));
    EXPECT_EQ(heightOnly->getBitmap()->GetSize(), wxSize(40, 10));
    // Four sized requests produce new bitmaps, yet the file was decoded once, because scaling
    // starts from the cached picture.
    EXPECT_EQ(manager->getDecodeCountForTesting(), 1);
}

TEST_F(CSkinManagerTest, MirroredVariantsAreCachedApart) {
    manager->getBitmap("wide.png");
    wxImage vertical = manager->getBitmap("wide.png", true, false)->getBitmap()->ConvertToImage();
    wxImage horizontal = manager->getBitmap("wide.png", false, true)->getBitmap()->ConvertToImage();
    manager->getBitmap("wide.png", true, true);
    manager->getBitmap("wide.png", false, true);
    // Plain, vertical, horizontal and both make four decodes; the repeated horizontal request is
    // served from the cache and adds none.
    EXPECT_EQ(manager->getDecodeCountForTesting(), 4);
    EXPECT_EQ(vertical.GetRed(0, 0), 255);  // the red half stays on the left
    EXPECT_EQ(horizontal.GetRed(0, 0), 0);  // and moves to the right
    EXPECT_EQ(horizontal.GetRed(39, 0), 255);
}

// A missing or damaged picture is a log line naming the file and a drawn
// stand-in of the size its name gives, never an error the window must catch.
TEST_F(CSkinManagerTest, MonitorIsFittedAndMissingOrBrokenFilesGiveLoggedStandIns) {
    wxSize monitor = manager->getBitmap("monitor.png")->getBitmap()->GetSize();
    EXPECT_EQ(monitor, wxSize(120, 90));
    lumi_test::writeBytes(folder.path("32x24_broken.png"), "\x89PNG\r\n\x1a\n cut");
    // Recording starts after the monitor picture has been loaded, so only lines caused by the
    // damaged and missing names are counted.
    lumi_test::CRecordingLog log("med");
    struct SCase {
        const char* name;
        wxSize size;
        const char* why;
    } cases[] = {{"no_such_picture.png", wxSize(16, 16), "is missing"},
                 {"32x32_no_such_icon.png", wxSize(32, 32), "is missing"},
                 {"broken.png", wxSize(16, 16), "does not decode"},
                 {"32x24_broken.png", wxSize(32, 24), "does not decode"}};
    for (const SCase& entry : cases) {
        const wxBitmap* picture = manager->getBitmap(entry.name)->getBitmap();
        ASSERT_TRUE(picture->IsOk()) << entry.name;
        EXPECT_EQ(picture->GetSize(), entry.size) << entry.name;
        // Together with the plain request above and the tinted one below, each name is asked for
        // three times. That makes twelve requests for four log lines, so a failed picture has to
        // be remembered as well.
        EXPECT_TRUE(manager->getBitmap(entry.name, false, false, wxSize(8, 8))->getBitmap()->IsOk());
        EXPECT_TRUE(manager->getTintedBitmap(entry.name, *wxRED)->getBitmap()->IsOk());
    }
    log.stop();
    // This must stop the test on failure, because the loop below indexes the lines; it also
    // expects them in the order of the cases.
    ASSERT_EQ(log.lines.size(), 4u) << "one line per picture, not per request";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(log.lines[i].find(cases[i].name), std::string::npos) << log.lines[i];
        EXPECT_NE(log.lines[i].find(cases[i].why), std::string::npos) << log.lines[i];
    }
}

TEST_F(CSkinManagerTest, TintShiftsByEightAndKeepsAlphaOnlyInTheAlphaVariant) {
    const wxColour tint(77, 130, 184);
    wxImage tinted = manager->getTintedBitmap("mask.png", tint)->getBitmap()->ConvertToImage();
    ASSERT_TRUE(tinted.HasAlpha());
    // Each channel is multiplied by the mask and shifted right by eight, which divides by 256, not
    // 255. White therefore loses one step: 77 x 255 is 19635, which gives 76, and 184 gives 183.
    EXPECT_EQ(tinted.GetRed(0, 0), 76);
    EXPECT_EQ(tinted.GetGreen(0, 0), 129);
    EXPECT_EQ(tinted.GetBlue(0, 0), 183);
    EXPECT_EQ(tinted.GetAlpha(0, 0), 200);
    // Mid grey gives about half the tint: 77 x 128 is 9856, which gives 38.
    EXPECT_EQ(tinted.GetRed(1, 0), (77 * 128) >> 8);
    // The opaque variant goes through the same colour arithmetic and drops only the alpha channel.
    wxImage opaque = manager->getTintedOpaqueBitmap("mask.png", tint)->getBitmap()->ConvertToImage();
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_EQ(opaque.GetBlue(0, 0), 183);
}

TEST_F(CSkinManagerTest, ColourAndMarginTables) {
    EXPECT_EQ(manager->getColour(32), wxColour(77, 130, 184));
    EXPECT_EQ(manager->getColour(17), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // An index the table does not cover, here 37 and a negative one, gives black instead of an
    // error.
    EXPECT_EQ(manager->getColour(37), *wxBLACK);
    EXPECT_EQ(manager->getColour(-1), *wxBLACK);
    EXPECT_EQ(manager->getTableEntry(0).bottom, 70);
    EXPECT_EQ(manager->getTableEntry(1).left, 23);
    EXPECT_EQ(manager->getTableEntry(2).bottom, 0);
}

TEST_F(CSkinManagerTest, AnimationsLoadOncePerName) {
    peru::P<graphics::animation::CAnimation> first = manager->getAnimation("burn.anm", 100);
    // The animation is cached by name alone, so the delay of the first request stays: the 1000
    // passed here has no effect and the delay remains 100.
    peru::P<graphics::animation::CAnimation> second = manager->getAnimation("burn.anm", 1000);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(second->getDelay(), 100);
    EXPECT_FALSE(first->isEmpty());
    EXPECT_EQ(first->getWidth(), 120);
    EXPECT_FALSE(first->isLoop());
    EXPECT_TRUE(manager->getAnimation("insert_disc.anm", 125)->isLoop());
    EXPECT_EQ(manager->getAnimation("fileopenanimation.anm", 100)->getWidth(), 64);
    // Broken and missing files both give an empty animation object, not a null pointer, so callers
    // can use the result without a check.
    EXPECT_TRUE(manager->getAnimation("broken.anm", 100)->isEmpty());
    EXPECT_TRUE(manager->getAnimation("missing.anm", 100)->isEmpty());
}

TEST_F(CSkinManagerTest, IconBundleFromTheProgramIcon) {
    std::unique_ptr<wxIconBundle> bundle = manager->getIconBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetIconCount(), 2u);
    // Without FALLBACK_NONE the bundle could answer with an icon of another size; this asks for a
    // real 16 x 16 entry.
    EXPECT_TRUE(bundle->GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE).IsOk());

    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    lumi_test::writeBytes(folder.path("lumivista.ico"), std::string("\0\0\1\0\2\0garbage", 14));
    // The same manager gave a bundle a moment ago, so the icon file is read again on each call and
    // not cached. A damaged file and a removed one both give null.
    EXPECT_FALSE(manager->getIconBundle());
    std::filesystem::remove(folder.path("lumivista.ico"));
    EXPECT_FALSE(manager->getIconBundle());
}

TEST(CShippedSkinTest, OutsideCheckersAcceptThePicturesAnimationsAndIcon) {
    const std::string in = "cd '" + kShippedSkin + "' && ";
    EXPECT_EQ(lumi_test::run(in + "pngcheck -q *.png"), 0);
    // The loop leaves at the first bad archive, since its own exit status would otherwise be that
    // of the last file only.
    EXPECT_EQ(lumi_test::run(in + "for f in *.anm; do unzip -tq \"$f\" >/dev/null || exit 1; done"), 0);
    EXPECT_EQ(lumi_test::run(in + "icotool -l lumivista.ico | grep -q 'width=16'"), 0);
}

// The production wizard refuses to open when a format or profile icon is missing.
TEST(CShippedSkinTest, HasEveryIconTheMediaFormatsName) {
    // Collects the icon attributes of the profile files, strips them to the bare names and removes
    // duplicates: icon="profile_sd.png" becomes profile_sd.png.
    const std::string names = "grep -rhoE 'icon=\"[^\"]+\"' '" LUMI_PROGRAM_DATA_DIR
                              "/profile' | sed 's/icon=\"//; s/\"$//' | sort -u";
    const std::string check =
        "[ -f '" + kShippedSkin + "'/\"$f\" ] || { echo missing $f; exit 1; }";
    // The names must not come out empty, because a loop over nothing would succeed without
    // checking anything. They are split at white space, so an icon name must not contain any.
    EXPECT_EQ(
        lumi_test::run("n=$(" + names + "); [ -n \"$n\" ] && for f in $n; do " + check + "; done"),
        0);
}

// The caller must have registered the image handlers. The check is an EXPECT because a fatal
// googletest assertion cannot be used in a function that returns a value; after a failure the
// caller gets an invalid image.
wxImage shippedPicture(const std::string& name) {
    wxImage picture;
    EXPECT_TRUE(picture.LoadFile(wxString::FromUTF8(kShippedSkin + "/" + name), wxBITMAP_TYPE_PNG))
        << name;
    return picture;
}

// Pictures of things (pages, folders, the world, screens, credits) are drawn as
// those things in their colours, not as one grey shape.
TEST(CShippedSkinTest, PicturesOfThingsAreDrawnInColour) {
    // These tests have no fixture, so each one that loads pictures registers the handlers itself.
    wxInitAllImageHandlers();
    for (const char* name : {"72x72_newProject.png",
                             "72x72_openProject.png",
                             "72x72_openfolder.png",
                             "72x72_openweb.png",
                             "72x72_finishedEncoding_play.png",
                             "72x72_service.png",
                             "72x72_service_marketplace.png",
                             "72x72_service_more_downloads.png",
                             "72x72_service_update.png",
                             "72x72_service_problemreport.png",
                             "32x32_create_new_project.png",
                             "32x32_select_aspect_ratio.png",
                             "32x32_service.png",
                             "16_9_icon.png",
                             "4_3_icon.png",
                             "32x32_creditswizard_selectposition.png",
                             "32x32_creditswizard_selecttype.png",
                             "32x32_creditswizard_selectbackground.png",
                             "32x32_creditswizard_editscrolling.png",
                             "videodvdfile.png",
                             "bluray720.png",
                             "bluray1080.png",
                             "32x32_select_burner.png",
                             "32x32_burn_disc.png"}) {
        const wxImage picture = shippedPicture(name);
        int opaque = 0, coloured = 0;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x) {
                // Mostly transparent pixels are left out, so a small drawing on a wide clear
                // ground is judged by its own pixels only.
                if (picture.HasAlpha() && picture.GetAlpha(x, y) < 128)
                    continue;
                ++opaque;
                const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y),
                          b = picture.GetBlue(x, y);
                // The spread between the strongest and weakest channel measures colour: 200, 190,
                // 180 has a spread of 20 and counts as grey, while 200, 150, 100 has 100 and
                // counts as coloured.
                if (std::max({r, g, b}) - std::min({r, g, b}) > 40)
                    ++coloured;
            }
        // Guards the next check, which a fully transparent picture would pass as 0 against 0.
        EXPECT_GT(opaque, 0) << name;
        // At least a tenth of the visible pixels must be coloured, computed without division: a
        // fully opaque 72 x 72 picture has 5184 pixels and needs 519.
        EXPECT_GE(coloured * 10, opaque)
            << name << ": " << coloured << " of " << opaque << " pixels in colour";
    }
}

// The production wizard's format and profile pictures differ in what their
// screens show, not only in the colour of their frames.
TEST(CShippedSkinTest, EachFormatsScreenShowsItsOwnPicture) {
    wxInitAllImageHandlers();
    const char* const names[] = {"format_avi.png", "format_mpeg.png", "format_mpeg2.png",
                                 "format_wmv.png", "format_m2ts.png", "format_portal.png",
                                 "profile_sd.png", "profile_hd.png"};
    std::vector<wxImage> screens;
    for (const char* name : names)
        screens.push_back(shippedPicture(name).GetSubImage(wxRect(24, 30, 48, 30)));
    for (size_t i = 0; i < screens.size(); ++i)
        for (size_t j = i + 1; j < screens.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < screens[i].GetHeight(); ++y)
                for (int x = 0; x < screens[i].GetWidth(); ++x)
                    differing +=
                        std::abs(screens[i].GetRed(x, y) - screens[j].GetRed(x, y)) +
                            std::abs(screens[i].GetGreen(x, y) - screens[j].GetGreen(x, y)) +
                            std::abs(screens[i].GetBlue(x, y) - screens[j].GetBlue(x, y)) >
                        60;
            // More than a twentieth of the pixels must differ: of 1440, 72 are too few and 73 are
            // enough.
            EXPECT_GT(differing * 20, screens[i].GetWidth() * screens[i].GetHeight())
                << names[i] << " and " << names[j] << " show nearly the same screen";
        }
}

// The animations the editor shows at 120 x 120 (the file dialog's and the upload's at
// their own 64 x 64) and the disc entries of the production wizard, shown at 96 x 96,
// are drawn at that size: nothing is scaled up, blurred, when shown.
TEST(CShippedSkinTest, DiscPicturesAndAnimationsAreDrawnAtTheirShownSize) {
    const std::string in = "cd '" + kShippedSkin + "' && ";
    // A piece of shell code that relies on the loop variable f of the commands below. It streams
    // the first frame out of the archive, so nothing is unpacked into the skin folder; later
    // frames are not measured.
    const std::string frameSize = "unzip -p \"$f.anm\" frame0.png | identify -format %wx%h -";
    EXPECT_EQ(lumi_test::run(in +
                             "for f in inactive preparing insert_disc burn burndone "
                             "burnfailed erase_disc; do [ \"$(" +
                             frameSize + ")\" = 120x120 ] || { echo $f; exit 1; }; done"),
              0);
    EXPECT_EQ(lumi_test::run(in + "for f in fileopenanimation fileuploadanimation; do [ \"$(" +
                             frameSize + ")\" = 64x64 ] || { echo $f; exit 1; }; done"),
              0);
    wxInitAllImageHandlers();
    for (const char* name : {"videodvdfile.png", "bluray720.png", "bluray1080.png"}) {
        const wxImage disc = shippedPicture(name);
        EXPECT_EQ(disc.GetSize(), wxSize(96, 96)) << name;
        // A disc with its hole, the dialog showing through, above the kind's name.
        ASSERT_TRUE(disc.HasAlpha()) << name;
        // The hole is probed at the middle of the width, and the point 24 pixels above it must lie
        // on the nearly opaque disc.
        EXPECT_EQ(disc.GetAlpha(48, 34), 0) << name;
        EXPECT_GT(disc.GetAlpha(48, 10), 200) << name;
    }
}

// Every picture the code, the layouts and the skin files name is shipped, in
// the folder it is looked up in, and decodes.
TEST(CShippedSkinTest, HasEveryPictureTheCodeLayoutsAndSkinFilesName) {
    EXPECT_EQ(lumi_test::run("python3 '" LUMI_MED_SHELL_TEST_DIR "/named_pictures.py' '" LUMI_PROGRAM_DATA_DIR
                             "/..'"),
              0);
    // This folder lies beside the default skin and is not covered by the check of the shipped
    // pictures above.
    EXPECT_EQ(lumi_test::run("cd '" LUMI_PROGRAM_DATA_DIR "/skins/graphics' && pngcheck -q *.png"), 0);
}

}  // namespace
}  // namespace med
