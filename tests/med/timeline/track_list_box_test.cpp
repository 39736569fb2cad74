// The track list box under Xvfb: its fixed rows, where every addition lands
// (FFmpeg makes and ffprobe judges the clip), deleting with transitions,
// trimming, credits fitting, recordings, copy and paste, the empty click and
// the resolver's events.
#include "med/timeline/track_list_box.h"

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "graphics/graphic_text.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/timeline/i_track_list_box_empty_click_listener.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline/track_list_box_timeline_row.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_picture_missing_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using test::CTrackListBoxTest;

// The stream's default format gives six significant digits and drops trailing zeros: 4.0 becomes
// "4" and 3.001 stays. Tiny rounding errors in the times therefore do not upset the comparisons.
std::string span(const CDynamicRowListBoxRowItem& item) {
    std::ostringstream text;
    text << "[" << item.getFrom() << "," << item.getTo() << "]";
    return text.str();
}

using test::creditsResult;
using test::textElement;

TEST_F(CTrackListBoxTest, FixedRowsAndMarkers) {
    // Asserted, since the rows are fetched by fixed index below.
    ASSERT_EQ(m_box->getRowCount(), 8);
    EXPECT_EQ(m_box->getRow(0), &m_box->getTimeScaleRow());
    EXPECT_EQ(m_box->getRow(2), &m_box->getSlidesRow());
    EXPECT_EQ(m_box->getRow(2)->getHeight(), 65);
    EXPECT_EQ(m_box->getRow(4), &m_box->getCreditsSubtitleRow());
    EXPECT_EQ(m_box->getRow(4)->getHeight(), 22);
    EXPECT_EQ(m_box->getSubtitleRowIndex(), 5);
    EXPECT_EQ(m_box->getRow(5), &m_box->getSubtitleRow());
    EXPECT_EQ(m_box->getRow(6), &m_box->getMusicRow());
    EXPECT_FALSE(m_box->hasContent());
    // Valid markers start unset at -1, and the indices -1 and 3, just outside the range, read the
    // same way.
    for (int index : {-1, 0, 1, 2, 3})
        EXPECT_EQ(m_box->getTimeMarker(index), -1) << index;
    m_box->setTimeMarker(1, 7.5);
    // 3 is one past the last marker: setting it changes nothing, and reading it back still gives
    // -1.
    m_box->setTimeMarker(3, 9);
    EXPECT_EQ(m_box->getTimeMarker(1), 7.5);
    EXPECT_EQ(m_box->getTimeMarker(3), -1);
}

TEST_F(CTrackListBoxTest, PicturesLandByTheirStart) {
    struct SCase {
        double duration;
        double start;
        const char* expected;
        bool inserted;
    } const cases[] = {
        {4, -1, "[0,4]", false},     // empty: at 0
        {4, -1, "[4,8]", false},     // after the last slide
        {12, -1, "[8,20]", false},   // the show now ends at 20
        {3, 5, "[5,8]", true},       // inside the show
        {3, 0, "[0,3]", false},      // at the very start: not inserted
        {3, 20, "[20,23]", true},    // at the end still counts as inside
        {-2, -1, "[23,23]", false},  // a negative length counts as none
    };
    // The cases build on one another in the same show, so their order matters. The third one moves
    // the end to 20, which the sixth then uses as its start, and the last one starts at the 23 the
    // sixth left.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto picture = m_box->addPicture(wxFileName("/pictures/a.jpg"), cases[i].duration,
                                               cases[i].start, false);
        EXPECT_EQ(span(*picture), cases[i].expected) << i;
        EXPECT_EQ(picture->isInserted(), cases[i].inserted) << i;
    }
    // A missing picture lands the same way and keeps its real name.
    const auto missing = m_box->addMissingPicture(wxFileName("/gone/b.jpg"), 2, 1);
    EXPECT_EQ(span(*missing), "[1,3]");
    EXPECT_TRUE(missing->isInserted());
    EXPECT_EQ(dynamic_cast<CTrackListBoxPictureMissingItem&>(*missing).getMissingFileName(),
              wxFileName("/gone/b.jpg"));
    EXPECT_TRUE(m_box->hasContent());
    // Seven pictures from the table and the missing one, which counts as a picture too.
    EXPECT_EQ(m_box->countPictures(), 8);
    // The fixture has stopped the resolver, so all eight requests are still waiting.
    EXPECT_EQ(m_box->getItemResolver()->getPendingCount(), 8);
    // The time scale follows the slides once laid out.
    m_box->updateLayout();
    EXPECT_EQ(m_box->getTimeScaleRow().getEndTime(), 23);
    // Two pictures cover 6: [4,8], which was appended, and [5,8], which was inserted. Neither
    // value of the flag returns both.
    EXPECT_EQ(m_box->getPicturesAt(6, true).size(), 1u);
    EXPECT_EQ(m_box->getPicturesAt(6, false).size(), 1u);
}

TEST_F(CTrackListBoxTest, BlankSubtitleTransitionAndCreditsPlacement) {
    // Subtitles on an empty show end at once.
    EXPECT_EQ(span(*m_box->addSubtitle(textElement().get(), 0, 5, false)), "[0,0]");
    EXPECT_EQ(span(*m_box->addSubtitle(textElement().get(), 3, 5, false)), "[3,3]");

    layOutSlides(2);  // [0,4] [4,5] [5,9]
    // The length comes before the start here. A given start is moved by a thousandth of a second,
    // so 3 becomes 3.001; a start of -1 appends at the end, which is 9.
    EXPECT_EQ(span(*m_box->addBlankItem(peru::newObject<CEmptyItemData>(), 2, 3)), "[3.001,5.001]");
    EXPECT_EQ(span(*m_box->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1)), "[9,11]");
    // 8 + 10 would be 18, but the second blank moved the end of the show to 11, and the subtitle
    // is cut there.
    const auto subtitle = m_box->addSubtitle(textElement().get(), 8, 10, true);
    EXPECT_EQ(span(*subtitle), "[8,11]");
    EXPECT_TRUE(subtitle->isInserted());
    EXPECT_EQ(subtitle->getDocument()->getCount(), 1);
    EXPECT_EQ(span(*m_box->addTransition(nullptr, 1.5)), "[11,12.5]");

    const auto credits = m_box->addCredits(creditsResult(false, cp_end), 6);
    // Adding does not yet move the credits to the end, although their position is cp_end: they
    // start at 0 with the length given.
    EXPECT_EQ(span(*credits), "[0,6]");
    ASSERT_EQ(m_box->getCreditsSubtitleRow().getItemCount(), 1);
    // The slide and its partner in the credits subtitle row know each other, which the removal
    // below relies on.
    EXPECT_EQ(credits->getCreditsSubtitle()->getCreditsItem(), credits.get());
    EXPECT_EQ(m_box->getCreditsItems(cp_end).size(), 1u);
    EXPECT_TRUE(m_box->getCreditsItems(cp_begin).empty());
    EXPECT_EQ(m_box->getCreditsAt(3).size(), 1u);
    // Removing the credits subtitle takes its slide along.
    m_box->removeItem(credits->getCreditsSubtitle().get());
    EXPECT_TRUE(m_box->getCreditsItems(cp_end).empty());
    EXPECT_EQ(m_box->getCreditsSubtitleRow().getItemCount(), 0);

    // The queries' view of the slides at 4.5: the transition and the blank.
    EXPECT_TRUE(m_box->findTransitionAt(4.5));
    // The transition [4,5] and the blank [3.001,5.001] both cover 4.5, but a transition does not
    // count as a slide item.
    EXPECT_EQ(m_box->getSlideItemsAt(4.5).size(), 1u);  // the first blank only
    EXPECT_EQ(m_box->getVideoItemsAt(4).size(), 1u);
}

TEST_F(CTrackListBoxTest, RandomTransitionsTakeHalfTheGeneratorsValue) {
    // The application's generator is the standard MT19937 seeded with 1.
    const uint32_t r = std::mt19937(1)();
    // The first value is 1791095845. Halved it is 895547922, which 3 divides, so choice 0 is
    // expected. Without the halving the remainder would be 1, so the test can tell the two apart.
    ASSERT_EQ((r / 2) % 3, 0u);
    std::vector<peru::P<CAnimationItem>> choices;
    for (int i = 0; i < 3; ++i)
        choices.push_back(CAnimationItem::create());
    const auto first = m_box->addTransitionAt(2, choices);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getTransition().get(), choices[0].get());
    // A transition placed without a length lasts one second.
    EXPECT_EQ(span(*first), "[2,3]");
    // A transition alone does not make the timeline count as filled.
    EXPECT_FALSE(m_box->hasContent());

    // Without choices, from the catalogue's transitions; an empty catalogue
    // gives nothing.
    const int before = m_box->getSlidesRow().getItemCount();
    // The fixture's catalogue is not read before load(), so at this point there is nothing to
    // choose from. The call gives null and leaves the row as it was.
    EXPECT_FALSE(m_box->addTransitionAt(0, {}));
    EXPECT_EQ(m_box->getSlidesRow().getItemCount(), before);
    CPluginManager& catalogue = *m_app->getPluginManager();
    catalogue.load();
    std::vector<peru::P<CPluginItem>> transitions;
    // The transitions are gathered in catalogue order, since the drawn number is an index into
    // that order.
    for (int i = 0; i < catalogue.getItemCount(); ++i)
        if (dynamic_cast<CAnimationItem*>(catalogue.getItemAt(i).get()))
            transitions.push_back(catalogue.getItemAt(i));
    ASSERT_FALSE(transitions.empty());
    std::mt19937 reference(1);
    // Skips the value used by the first transition. The refused call drew none, so the second
    // value is the next one.
    reference();
    const uint32_t next = reference();
    const auto drawn = m_box->addTransitionAt(0, {});
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getTransition().get(), transitions[(next / 2) % transitions.size()].get());
}

class CTrackListBoxClipTest : public CTrackListBoxTest {
protected:
    // Hides the base's function of the same name, so it has to call that one itself to get the GUI
    // set up. The files are made once and shared by the tests of this suite, as making the clip
    // takes an outside program.
    static void SetUpTestSuite() {
        CTrackListBoxTest::SetUpTestSuite();
        s_files = new lumi_test::CTempFolder;
        // Makes a clip of 10 seconds, 320x240 at 25 frames a second, and a text file that is an
        // .mp4 by its name alone.
        ASSERT_EQ(lumi_test::runTool("cd '" + s_files->path() +
                                     "' && ffmpeg -v error -y -f lavfi -i "
                                     "testsrc=duration=10:size=320x240:rate=25 -pix_fmt yuv420p "
                                     "clip.mp4 && printf 'no media at all' > notes.mp4")
                      .exitCode,
                  0);
    }
    static void TearDownTestSuite() {
        delete s_files;
        s_files = nullptr;
    }
    // A pointer, so that the folder can be made and removed with the suite and not at program
    // start and exit.
    static lumi_test::CTempFolder* s_files;
};
lumi_test::CTempFolder* CTrackListBoxClipTest::s_files = nullptr;

TEST_F(CTrackListBoxClipTest, ClipsTakeTheLengthAndSizeFfprobeReports) {
    // The expected values come from a separate program, so a mistake in the box's own reading
    // cannot confirm itself.
    const lumi_test::SToolResult probe = lumi_test::runTool(
        "ffprobe -v error -select_streams v:0 -show_entries stream=width,height:format=duration "
        "-of default=noprint_wrappers=1:nokey=1 '" +
        s_files->path("clip.mp4") + "'");
    ASSERT_EQ(probe.exitCode, 0);
    std::istringstream values(probe.output);
    int width = 0, height = 0;
    double duration = 0;
    // ffprobe prints the stream's values before the format's, one per line without names, so the
    // order is width, height, duration. If one cannot be parsed, the duration stays 0 and the
    // check below stops the test.
    values >> width >> height >> duration;
    ASSERT_GT(duration, 9.0);

    const wxFileName clipFile(s_files->path("clip.mp4"));
    // A limit of 0 takes the clip to its end. The tolerance of 0.05 is a little more than one
    // frame, which lasts 0.04 seconds.
    auto whole = m_box->addVideoClip(clipFile, 0, 0);
    ASSERT_TRUE(whole);
    EXPECT_NEAR(whole->getDuration(), duration, 0.05);
    EXPECT_EQ(whole->getVideoSize(), wxSize(width, height));
    EXPECT_NEAR(double(whole->getVideoSize().x) / whole->getVideoSize().y, double(width) / height,
                1e-9);
    // From 2.5 on, 7.5 seconds of the clip are left, so the limit of 4 decides the length. The
    // start within the file does not affect the place on the timeline, which is right behind the
    // first clip.
    auto limited = m_box->addVideoClip(clipFile, 2.5, 4);
    ASSERT_TRUE(limited);
    EXPECT_NEAR(limited->getFrom(), whole->getTo(), 1e-9);
    EXPECT_NEAR(limited->getDuration(), 4, 1e-9);
    EXPECT_EQ(limited->getStartTime(), 2.5);
    EXPECT_EQ(m_box->countVideoClips(), 2);
    EXPECT_TRUE(m_box->hasContent());
    // The clips ask the box for their video manager as they go: the box
    // lets them go while it can still answer.
    whole = nullptr;
    limited = nullptr;
    // A child window is deleted at once by Destroy, so the pointer is cleared. TearDown needs just
    // the frame, which no longer has this child.
    m_box->Destroy();
    m_box = nullptr;
}

TEST_F(CTrackListBoxClipTest, AFileThatIsNoMediaIsRefused) {
    // The first file exists but holds plain text, the second was never made. Both have to fail
    // without leaving an item in the row.
    for (const char* name : {"notes.mp4", "missing.mp4"}) {
        // Emptied for each name, so that the entry about the first file cannot satisfy the check
        // for the second.
        m_log->entries.clear();
        EXPECT_FALSE(m_box->addVideoClip(wxFileName(s_files->path(name)), 0, 0)) << name;
        EXPECT_EQ(m_box->getSlidesRow().getItemCount(), 0) << name;
        EXPECT_FALSE(m_box->hasContent());
        bool logged = false;
        // Both words have to be in the same entry: the refusal must name the file it is about.
        for (const std::string& entry : m_log->entries)
            logged |=
                entry.find("refused") != std::string::npos && entry.find(name) != std::string::npos;
        EXPECT_TRUE(logged) << name;
    }
}

TEST_F(CTrackListBoxTest, MusicItemsOpenLanesAndLayTheRowsOut) {
    const int heightBefore = m_box->getMusicRow().getHeight();
    // [1,4] takes lane 0, and [2,5] overlaps it and opens lane 1. [4,6] overlaps the second and
    // touches the first at 4, so neither lane is free and a third one opens. Effects and
    // recordings share the lanes.
    const auto effect = m_box->addMusicEffect(wxFileName("/fx/bell.wav"), 1, 3, "bell", "Bell");
    const auto overlapping = m_box->addRecording(wxFileName("/rec/a.wav"), 2, 3);
    const auto touching = m_box->addRecording(wxFileName("/rec/b.wav"), 4, 2);
    EXPECT_EQ(span(*effect), "[1,4]");
    EXPECT_EQ(span(*overlapping), "[2,5]");
    EXPECT_EQ(effect->getLane(), 0);
    EXPECT_EQ(overlapping->getLane(), 1);
    EXPECT_EQ(touching->getLane(), 2);  // touching ends count as overlapping
    // The row has grown with its lanes although the test asks for no layout itself.
    EXPECT_GT(m_box->getMusicRow().getHeight(), heightBefore);
    EXPECT_TRUE(m_box->hasContent());
    // A negative length counts as none, as it does for pictures.
    EXPECT_EQ(span(*m_box->addRecording(wxFileName("/rec/c.wav"), 7, -3)), "[7,7]");
}

TEST_F(CTrackListBoxTest, DeletingTheSelectionTakesOnlyTheFollowingTransition) {
    // A deleted picture takes the transition behind it along, not the one before. So {2} also
    // removes index 3, and {0, 4} removes 0, 1 and 4, which leaves the middle picture and its
    // transition. Deleting the last picture leaves the transition before it, even when end credits
    // follow.
    struct SCase {
        const char* name;
        std::vector<int> selected;  // slides row indices of P0 T P1 T P2 [credits]
        bool endCredits;
        const char* remaining;  // P picture, T transition, C credits
    } const cases[] = {
        {"last picture", {4}, false, "PTPT"},
        {"transition alone", {1}, false, "PTPTP"},
        {"middle picture", {2}, false, "PTP"},
        {"first and last", {0, 4}, false, "PT"},
        {"last before end credits", {4}, true, "PTPTC"},
    };
    for (const SCase& c : cases) {
        m_box->clear();
        layOutSlides(3);
        if (c.endCredits) {
            const auto credits = m_box->addCredits(creditsResult(false, cp_end), 3);
            // addCredits puts the item at 0, so the test moves it behind the slides by hand. The
            // start is set first because the new end is computed from it.
            credits->setFrom(m_box->getTotalDuration());
            credits->setTo(credits->getFrom() + 3);
        }
        const auto first = m_box->getSlidesRow().getItem(0);
        const auto firstTransition = m_box->getSlidesRow().getItem(1);
        // The items are collected before anything is deleted, so the indices refer to the full
        // row.
        std::vector<peru::P<CDynamicRowListBoxRowItem>> selection;
        for (int index : c.selected)
            selection.push_back(m_box->getSlidesRow().getItem(index));
        m_box->setSelection(selection);
        m_box->deleteSelection();
        std::string remaining;
        for (int i = 0; i < m_box->getSlidesRow().getItemCount(); ++i) {
            CDynamicRowListBoxRowItem* item = m_box->getSlidesRow().getItem(i).get();
            // Turns the row into one letter per item; an item of another kind shows as "?" and
            // fails the comparison.
            remaining += toTrackListBoxPictureItem(item)           ? "P"
                         : toTrackListBoxVideoTransitionItem(item) ? "T"
                         : toTrackListBoxCreditsItem(item)         ? "C"
                                                                   : "?";
        }
        EXPECT_EQ(remaining, c.remaining) << c.name;
        // "PTP" would look the same whichever transition had gone. Comparing the objects shows
        // that the first picture kept its own transition.
        if (std::string(c.name) == "middle picture") {
            EXPECT_EQ(m_box->getSlidesRow().getItem(0).get(), first.get());
            EXPECT_EQ(m_box->getSlidesRow().getItem(1).get(), firstTransition.get());
        }
        EXPECT_TRUE(m_box->getSelection().empty()) << c.name;
        EXPECT_TRUE(m_box->hasContent()) << c.name;
    }
    m_box->selectAll();
    // The last case leaves credits with a partner in another row, but the selection has just as
    // many items as the slides row.
    EXPECT_EQ(m_box->getSelection().size(), size_t(m_box->getSlidesRow().getItemCount()));
    m_box->deleteSelection();
    EXPECT_FALSE(m_box->hasContent());
}

TEST_F(CTrackListBoxTest, TrimmingAtTheShowsEnd) {
    const auto movedRecording = m_box->addRecording(wxFileName("/rec/a.wav"), 25, 10);
    const auto longRecording = m_box->addRecording(wxFileName("/rec/b.wav"), 5, 40);
    const auto effect = m_box->addMusicEffect(wxFileName("/fx/c.wav"), 25, 10, "c", "C");
    m_box->addMusicEffect(wxFileName("/fx/d.wav"), 30, 2, "d", "D");
    const auto inside = m_box->addRecording(wxFileName("/rec/e.wav"), 1, 2);
    // Recordings keep their length where they can: [25,35] moves back to [20,30], and the 40
    // seconds of the second do not fit, so it fills [0,30]. Effects keep their start and are cut.
    // The effect that starts at 30 is removed, so four of five items stay.
    m_box->trimMusicRowAt(30);
    EXPECT_EQ(span(*movedRecording), "[20,30]");
    EXPECT_EQ(span(*longRecording), "[0,30]");
    EXPECT_EQ(span(*effect), "[25,30]");
    EXPECT_EQ(span(*inside), "[1,3]");
    EXPECT_EQ(m_box->getMusicRow().getItemCount(), 4);

    // The slide comes first, because subtitles are cut at the end of the show when they are added.
    layOutSlides(1, 30);
    const auto crossing = m_box->addSubtitle(textElement().get(), 25, 5, false);
    const auto early = m_box->addSubtitle(textElement().get(), 1, 2, false);
    m_box->addSubtitle(textElement().get(), 28, 2, false);
    // The subtitle across 27 is shortened, the one before it is untouched, and the one starting at
    // 28 is removed.
    m_box->trimRowAt(27);
    EXPECT_EQ(span(*crossing), "[25,27]");
    EXPECT_EQ(span(*early), "[1,3]");
    EXPECT_EQ(m_box->getSubtitleRow().getItemCount(), 2);
    EXPECT_EQ(m_box->getSubtitlesAt(26).size(), 1u);
}

TEST_F(CTrackListBoxTest, TransparentCreditsAreFittedToTheContent) {
    struct SCase {
        int position;
        const char* expected;
    } const cases[] = {
        {cp_end, "[8,20]"},
        {cp_begin, "[0,12]"},
        {cp_timestamp, "[0,12]"},
    };
    for (const SCase& c : cases) {
        m_box->clear();
        layOutSlides(1, 12);
        const auto credits = m_box->addCredits(creditsResult(true, c.position), 20);
        // Transparent credits lie over the slides and take nothing off the content, in contrast to
        // the opaque ones below.
        EXPECT_EQ(m_box->getContentDuration(), 12) << c.position;
        m_box->fitCredits();
        EXPECT_EQ(span(*credits), c.expected) << c.position;
        // The partner follows.
        EXPECT_EQ(span(*credits->getCreditsSubtitle()), c.expected) << c.position;
    }
    // Opaque credits that are not at the end come off the content.
    m_box->clear();
    layOutSlides(1, 12);
    const auto opaque = m_box->addCredits(creditsResult(false, cp_begin), 5);
    // 12 - 5 = 7. The credits are shorter than that, so fitting leaves them at their 5 seconds.
    EXPECT_EQ(m_box->getContentDuration(), 7);
    m_box->fitCredits();
    EXPECT_EQ(span(*opaque), "[0,5]");
}

class CCountingEmptyClicks : public ITrackListBoxEmptyClickListener {
public:
    void onEmptyClick(CTrackListBox*) override { ++clicks; }
    int clicks = 0;
};

TEST_F(CTrackListBoxTest, EmptyClicksReachTheListenerUntilThereIsContent) {
    CCountingEmptyClicks listener;
    m_box->setEmptyClickListener(&listener);
    // Sends the press and the release at the same point straight to the handler. ProcessEvent
    // returns after handling, so the count can be checked without pumping.
    auto click = [this] {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(wxPoint(40, 100));
        down.SetEventObject(m_box);
        m_box->GetEventHandler()->ProcessEvent(down);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetPosition(wxPoint(40, 100));
        m_box->GetEventHandler()->ProcessEvent(up);
    };
    click();
    EXPECT_EQ(listener.clicks, 1);
    m_box->addPicture(wxFileName("/pictures/a.jpg"), 4, -1, false);
    click();
    // The count has not moved: with a slide present, a click on the same spot is no longer
    // reported.
    EXPECT_EQ(listener.clicks, 1);
    // Removing the only picture empties the timeline again.
    m_box->removeItemAt(2, 0);
    EXPECT_FALSE(m_box->hasContent());
    click();
    EXPECT_EQ(listener.clicks, 2);
}

TEST_F(CTrackListBoxTest, RecordingsFollowTheProjectAndGoByName) {
    const auto a = m_box->addRecording(wxFileName("/tmp/rec/rec1.wav"), 0, 2);
    const auto b = m_box->addRecording(wxFileName("/other/rec2.wav"), 3, 2);
    const auto there = m_box->addRecording(wxFileName("/home/u/show/rec3.wav"), 6, 2);
    // The target folder is the project file's path without its extension. The recordings keep
    // their file names and change folder; the third is already there and stays as it is.
    m_box->relocateRecordings(wxFileName("/home/u/show.sedprj"));
    EXPECT_EQ(a->getFileName().GetFullPath(), "/home/u/show/rec1.wav");
    EXPECT_EQ(b->getFileName().GetFullPath(), "/home/u/show/rec2.wav");
    EXPECT_EQ(there->getFileName().GetFullPath(), "/home/u/show/rec3.wav");

    m_box->clear();
    m_box->addRecording(wxFileName("/b/rec1.wav"), 0, 2);
    const auto upper = m_box->addRecording(wxFileName("/b/REC1.wav"), 3, 2);
    m_box->addMusicEffect(wxFileName("/fx/rec1.wav"), 6, 2, "fx", "FX");
    // Only the file name is compared, not the folder, so /a/rec1.wav removes the recording from
    // /b. Case counts, so REC1.wav stays, and so does the effect of the same name, as it is no
    // recording.
    m_box->removeRecordingsOfFile(wxFileName("/a/rec1.wav"));
    ASSERT_EQ(m_box->getMusicRow().getItemCount(), 2);
    EXPECT_EQ(m_box->getMusicRow().getItem(0).get(), upper.get());
    EXPECT_TRUE(toTrackListBoxMusicEffectItem(m_box->getMusicRow().getItem(1).get()));
}

TEST_F(CTrackListBoxTest, CopyAndPasteAcrossKinds) {
    layOutSlides(3, 4, 1);
    CDynamicRowListBoxRowImpl& slides = m_box->getSlidesRow();
    const auto source = slides.getItem(0);
    const auto target = slides.getItem(2);
    const auto transition = slides.getItem(1);
    // Makes the source 7 seconds long. The target keeps its 4, so a successful paste shows in its
    // length.
    source->setTo(7);
    // The menu commands act on the item set as menu target, so it has to be set before the event
    // is sent.
    auto command = [this](int id, CDynamicRowListBoxRowItem* item) {
        m_box->setMenuTargetItem(item);
        wxCommandEvent event(wxEVT_MENU, id);
        m_box->GetEventHandler()->ProcessEvent(event);
    };
    command(CTrackListBox::kCopyCommand, source.get());
    // The source is deleted: the holder keeps it, and it still pastes.
    m_box->setSelection({source});
    m_box->deleteSelection();
    // Deleting the first picture also took this transition out of the row. The test's own handle
    // keeps it alive, so it can still serve as a target here and as a source below.
    command(CTrackListBox::kPasteCommand, transition.get());  // another kind: nothing
    EXPECT_EQ(transition->getDuration(), 1);
    command(CTrackListBox::kPasteCommand, target.get());
    EXPECT_EQ(target->getDuration(), 7);

    auto plugin = CAnimationItem::create();
    toTrackListBoxVideoTransitionItem(transition.get())->setTransition(plugin);
    // The row now holds picture, transition, picture, so the last but one is the remaining
    // transition.
    const auto other = m_box->getSlidesRow().getItem(m_box->getSlidesRow().getItemCount() - 2);
    ASSERT_TRUE(toTrackListBoxVideoTransitionItem(other.get()));
    m_box->copyItem(transition.get());
    m_box->pasteOnto(other.get());
    EXPECT_EQ(toTrackListBoxVideoTransitionItem(other.get())->getTransition().get(), plugin.get());

    const auto subtitleA = m_box->addSubtitle(textElement().get(), 0, 2, false);
    m_box->copyItem(subtitleA.get());
    m_box->pasteOnto(other.get());  // a subtitle onto a transition: nothing
    // The copied subtitle has replaced the transition as the source, yet the target keeps the
    // plugin it got before.
    EXPECT_EQ(toTrackListBoxVideoTransitionItem(other.get())->getTransition().get(), plugin.get());
    m_box->setMenuTargetItem(nullptr);
    // No expectation follows: the step passes if a paste without a target simply returns.
    command(CTrackListBox::kPasteCommand, nullptr);
}

TEST_F(CTrackListBoxTest, ResolverEventsReachTheItems) {
    const auto picture = m_box->addPicture(wxFileName("/pictures/beach.jpg"), 4, -1, false);
    const auto failing = m_box->addPicture(wxFileName("/pictures/broken.jpg"), 4, -1, false);
    // Created with new and never deleted here, because QueueEvent takes over the event.
    auto* result = new CTrackListBoxItemResolverCommandEvent(kResolverResultCommand, picture);
    wxImage thumbnail(64, 36);
    thumbnail.SetRGB(wxRect(0, 0, 64, 36), 200, 40, 40);
    result->addThumbnail(0, thumbnail);
    const wxDateTime taken(12, wxDateTime::Mar, 2021, 9, 30);
    result->setDate(taken);
    m_box->GetEventHandler()->QueueEvent(result);
    m_box->GetEventHandler()->QueueEvent(
        new CTrackListBoxItemResolverCommandEvent(kPictureFailedCommand, failing));
    // Queued events are handled only while the loop runs. The two leave separate traces, a
    // thumbnail on the first picture and the removal of the second, and the test waits for both.
    ASSERT_TRUE(pumpUntil(
        [&] { return picture->getThumbnailCount() == 1 && m_box->countPictures() == 1; }));
    EXPECT_EQ(picture->getDate(), taken);
    // The picture had no readable file, so its size can only come from the thumbnail sent with the
    // event.
    EXPECT_EQ(picture->getPictureSize(), wxSize(64, 36));
    EXPECT_EQ(m_box->getSlidesRow().getItem(0).get(), picture.get());
    const wxArrayString failed = m_box->getItemResolver()->takeFailedFiles();
    ASSERT_EQ(failed.size(), 1u);
    // Listed by file name, without the folder.
    EXPECT_EQ(failed[0], "broken.jpg");
    EXPECT_FALSE(m_box->isUpdating());
}

TEST_F(CTrackListBoxTest, ItemsSortedByStartForTheWriter) {
    layOutSlides(2);  // [0,4] [4,5] [5,9]
    // The subtitle gets the same span as the transition, to see how items with equal starts are
    // ordered.
    m_box->addSubtitle(textElement().get(), 4, 1, false);
    m_box->addMusicEffect(wxFileName("/fx/a.wav"), 0.5, 1, "a", "A");
    std::string order;
    for (const auto& item : m_box->getItemsSortedByStart())
        order += span(*item);
    EXPECT_EQ(order, "[0,4][0.5,1.5][4,5][4,5][5,9]");
    // The two [4,5] entries look alike in the string. This check shows that the transition comes
    // before the subtitle.
    EXPECT_TRUE(toTrackListBoxVideoTransitionItem(m_box->getItemsSortedByStart()[2].get()));
}

}  // namespace
}  // namespace med
