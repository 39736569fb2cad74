// The enabling rules of the main window's editing buttons, one row per
// control and selection, over real timeline items (FFmpeg makes the clip).
#include "med/main_window/main_window_update_ui.h"

#include <string>

#include <gtest/gtest.h>

#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The clip is made once for the whole suite, since running the encoder for each test would be
// slow. The timeline box and its items come from the base fixture.
class MainWindowUpdateUiTest : public test::CTrackListBoxTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the base's function of the same name and the test framework calls
        // only this one, so the base's preparation has to be called by hand.
        CTrackListBoxTest::SetUpTestSuite();
        s_files = new lumi_test::CTempFolder;
        // The generated test pattern lasts 3 seconds at 25 frames per second, so the clip has 75
        // frames and needs no media file in the source tree.
        ASSERT_EQ(lumi_test::runTool("cd '" + s_files->path() +
                                     "' && ffmpeg -v error -y -f lavfi -i "
                                     "testsrc=duration=3:size=160x120:rate=25 -pix_fmt yuv420p "
                                     "clip.mp4")
                      .exitCode,
                  0);
    }
    static void TearDownTestSuite() {
        delete s_files;
        s_files = nullptr;
    }
    static lumi_test::CTempFolder* s_files;
};
lumi_test::CTempFolder* MainWindowUpdateUiTest::s_files = nullptr;

TEST_F(MainWindowUpdateUiTest, ButtonsFollowTheSelection) {
    using Item = peru::P<CDynamicRowListBoxRowItem>;
    // The picture and recording paths name files that this fixture does not create. Only the video
    // clips are given a file made for the test.
    const Item picture = m_box->addPicture(wxFileName("/p/a.jpg"), 4, -1, false);
    // Added between the two pictures, so the transition has a picture on either side.
    const Item transition = m_box->addTransition(nullptr, 1);
    const Item picture2 = m_box->addPicture(wxFileName("/p/b.jpg"), 4, -1, false);
    const Item clip = m_box->addVideoClip(wxFileName(s_files->path("clip.mp4")), 0, 0);
    const Item clip2 = m_box->addVideoClip(wxFileName(s_files->path("clip.mp4")), 0, 0);
    const Item blank = m_box->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1);
    const Item recording = m_box->addRecording(wxFileName("/rec/a.wav"), 0, 2);
    const Item subtitle = m_box->addSubtitle(test::textElement().get(), 0, 2, false);
    // A missing item would put a null pointer into the selections below, so the test stops here
    // instead.
    ASSERT_TRUE(clip && clip2 && transition && blank && recording && subtitle);

    // The rows pin three rules. Stepping needs exactly one video clip, and editing needs exactly
    // one blank item. Deleting needs a selection that is more than a lone transition: adding a
    // subtitle to the transition makes it deletable.
    struct SCase {
        const char* name;
        TSelection selection;
        bool step, edit, remove;
    } const cases[] = {
        {"nothing", {}, false, false, false},
        {"one clip", {clip}, true, false, true},
        {"two clips", {clip, clip2}, false, false, true},
        {"clip and picture", {clip, picture}, false, false, true},
        {"one picture", {picture}, false, false, true},
        {"one recording", {recording}, false, false, true},
        {"one blank", {blank}, false, true, true},
        {"blank and picture", {blank, picture2}, false, false, true},
        {"one subtitle", {subtitle}, false, false, true},
        {"transition alone", {transition}, false, false, false},
        {"transition and subtitle", {transition, subtitle}, false, false, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(canStepVideoClip(c.selection), c.step) << c.name;
        EXPECT_EQ(canEditSelection(c.selection), c.edit) << c.name;
        EXPECT_EQ(canDeleteSelection(c.selection), c.remove) << c.name;
    }

    using Items = std::vector<peru::P<CTrackListBoxCommonItem>>;
    // The rotation rule takes the common item type, while the box hands out the row base type. The
    // cast would give null for a row that is not a common item.
    auto common = [](const Item& item) {
        return peru::P<CTrackListBoxCommonItem>(dynamic_cast<CTrackListBoxCommonItem*>(item.get()));
    };
    EXPECT_TRUE(canRotateClipEditorItems(Items{common(picture)}));
    EXPECT_TRUE(canRotateClipEditorItems(Items{common(clip)}));
    // Rotation wants exactly one item, and it has to be a picture or a clip. A transition, two
    // pictures and an empty list each break one part of that.
    EXPECT_FALSE(canRotateClipEditorItems(Items{common(transition)}));
    EXPECT_FALSE(canRotateClipEditorItems(Items{common(picture), common(picture2)}));
    EXPECT_FALSE(canRotateClipEditorItems(Items{}));
}

}  // namespace
}  // namespace med
