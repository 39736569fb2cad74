// The slideshow timeline under Xvfb: slides laid end to end with one
// transition between neighbours, fixed slides, credits at both ends, the fit
// to the music (FFmpeg makes the music and the clip), the walk into a
// recording writer, the context menu per item kind and the posted 6554.
#include "med/timeline/slideshow_track_list_box.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "graphics/graphic_text.h"
#include "med/credits/credits_wizard_result.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/null_tracklist_writer.h"
#include "med/recording/recording_manager.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/i_tracklist_box_menu_listener.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using test::CTrackListBoxTest;

/// "[from,to]" of every item of the row, in row order, with a letter for
/// its kind: P picture, T transition, C credits, B blank, V clip.
std::string layoutOf(const CDynamicRowListBoxRowImpl& row) {
    // A default stream prints whole times without decimals, so a four-second picture reads
    // "P[0,4]" and the expected layouts can be plain strings.
    std::ostringstream text;
    for (int i = 0; i < row.getItemCount(); ++i) {
        CDynamicRowListBoxRowItem* item = row.peekItem(i);
        // Each conversion gives null for an item of another kind, so the first one that succeeds
        // names the item. A kind outside the list becomes '?', which no expected layout contains.
        const char kind = toTrackListBoxPictureItem(item)             ? 'P'
                          : toTrackListBoxVideoTransitionItem(item)   ? 'T'
                          : toTrackListBoxCreditsItem(item)           ? 'C'
                          : toTrackListBoxBlankItem(item)             ? 'B'
                          : toTrackListBoxVideoClipItem(item)         ? 'V'
                                                                      : '?';
        text << kind << "[" << item->getFrom() << "," << item->getTo() << "]";
    }
    return text.str();
}

/// Writes each call it hears as one line; throws at call `failAt` (0: never).
class CRecordingWriter : public lumi_test::CNullTracklistWriter {
public:
    // The calls stand in the order they arrived, which lets a test check the order of writing as
    // well as the arguments.
    std::vector<std::string> calls;
    // Counted from 1, so 0 can be the value that means no failure.
    size_t failAt = 0;

    void addVideo(const wxFileName& file, const CutList& cuts, double position,
                  double sourceStart, double length, double, bool, IExtraParams*) override {
        // The cut list is recorded by its size only, and the unnamed arguments are left out, so a
        // test cannot notice a change in those.
        record("video " + name(file) + " at " + num(position) + " from " + num(sourceStart) +
               " length " + num(length) + " cuts " + std::to_string(cuts.size()));
    }
    void addPicture(const wxFileName& file, double duration, double start, double length,
                    double, const wxColour& colour, bool, bool, bool autoresizable,
                    IExtraParams* kenBurns) override {
        // The suffixes appear only for the less common values: not autoresizable, no Ken Burns
        // parameters, a colour other than black. A line without a suffix therefore also states
        // that Ken Burns parameters were passed.
        record("picture " + name(file) + " " + num(duration) + " start " + num(start) +
               " length " + num(length) + (autoresizable ? "" : " fixed") +
               (kenBurns ? "" : " no-kb") +
               (colour == *wxBLACK ? "" : " colour " + colour.GetAsString().ToStdString()));
    }
    void addTransition(const peru::P<CPluginItem>& item, double start, double duration, bool,
                       bool, int32_t index) override {
        // A transition without a plug-in is marked " null", so the plain lines expected below also
        // prove that each transition had one.
        record("transition " + num(start) + " " + num(duration) + (item ? "" : " null") +
               " index " + std::to_string(index));
    }
    void addSubtitle(int32_t order, graphics::CGraphicDocument&, double start, double duration,
                     double, int32_t specialUse) override {
        record("subtitle " + std::to_string(order) + " " + num(start) + " " + num(duration) +
               " use " + std::to_string(specialUse));
    }
    void addCredits(CCreditsWizardResult&, double start, double duration,
                    int32_t noMusic) override {
        record("credits " + num(start) + " " + num(duration) + " noMusic " +
               std::to_string(noMusic));
    }
    void addBlankItem(const CEmptyItemData&, double duration, double start, double length,
                      bool) override {
        record("blank " + num(duration) + " start " + num(start) + " length " + num(length));
    }
    void addMusicEffect(const wxFileName& file, double start, double duration, bool,
                        const wxString& textId, const wxString&) override {
        record("effect " + name(file) + " " + num(start) + " " + num(duration) + " " +
               textId.ToStdString());
    }
    void addRecording(const wxFileName& file, double start, double duration, bool,
                      double volume) override {
        record("recording " + name(file) + " " + num(start) + " " + num(duration) + " volume " +
               num(volume));
    }

private:
    // The folder is dropped because the temporary folder's path is not known to the expected
    // strings.
    static std::string name(const wxFileName& file) { return file.GetFullName().ToStdString(); }
    // Default formatting keeps six significant digits, so 0.7 reads "0.7" and tiny rounding errors
    // do not reach the compared text.
    static std::string num(double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    void record(const std::string& call) {
        // size() + 1 is the number of the call being made. With failAt 4, three calls are stored
        // and the fourth throws before it is added; with 0 the comparison cannot hold.
        if (calls.size() + 1 == failAt)
            throw std::runtime_error("writer failed");
        calls.push_back(call);
    }
};

/// Starts a drag or a resize of an item as a press on it would.
class CTestSlideshowTrackListBox : public CSlideshowTrackListBox {
public:
    using CSlideshowTrackListBox::CSlideshowTrackListBox;
    // The active item must be filled in before beginResize(), which takes no arguments. The caller
    // then moves the edge itself and finishes with endResize().
    void startResizeForTesting(int row, int index) {
        m_activeItem.item = getRow(row)->getItem(index);
        m_activeItem.row = row;
        m_activeItem.index = index;
        // The end edge is the one being moved, so a test that follows the resize changes the
        // item's end and leaves its start alone.
        m_resizeStartEdge = false;
        beginResize();
    }
    // A drag starts from the pressed item, whereas a resize starts from the active item, so the
    // two helpers fill different members.
    void startDragForTesting(int row, int index) {
        m_pressedItem.item = getRow(row)->getItem(index);
        m_pressedItem.row = row;
        m_pressedItem.index = index;
        beginDrag();
    }
};

// Keeps what the list box reports to its window, in order. Times are cut to whole seconds by the
// cast to int.
class CMenuListener : public ITracklistBoxMenuListener {
public:
    std::vector<std::string> heard;
    void onAddAt(double seconds) override { heard.push_back("add " + std::to_string(int(seconds))); }
    void onAddBlankItemAt(double seconds) override {
        heard.push_back("blank " + std::to_string(int(seconds)));
    }
    void onEditItem() override { heard.push_back("edit"); }
};

// Media files are made once for the whole suite because running FFmpeg is slow, while the list
// box, settings and music are new for each test. The tests add items, lay them out and read the
// slides row back as text.
class CSlideshowTrackListBoxTest : public CTrackListBoxTest {
protected:
    static void SetUpTestSuite() {
        CTrackListBoxTest::SetUpTestSuite();
        s_files = new lumi_test::CTempFolder;
        // The tone lasts 20 s and the clip 6 s, and the expected numbers of the tests below depend
        // on the 20. The files are joined with &&, so a failure of either command gives a non-zero
        // exit code.
        ASSERT_EQ(lumi_test::runTool(
                      "cd '" + s_files->path() +
                      "' && ffmpeg -v error -y -f lavfi -i sine=frequency=440:duration=20 "
                      "music.wav && ffmpeg -v error -y -f lavfi -i "
                      "testsrc=duration=6:size=160x120:rate=25 -pix_fmt yuv420p clip.mp4")
                      .exitCode,
                  0);
    }
    // The folder is shared through a static pointer, so it is released here, after the last test,
    // and not in a per-test tear-down.
    static void TearDownTestSuite() {
        delete s_files;
        s_files = nullptr;
    }

    void SetUp() override {
        // The hooks are copied before registerRecordingManager() runs, and stored only after the
        // base set-up has finished. Stored earlier, the copy could be overwritten by the base;
        // taken later, it would already include the registration.
        const SAppHooks saved = getAppHooks();
        registerRecordingManager();
        CTrackListBoxTest::SetUp();
        m_savedHooks = saved;
        // Loading fills the catalogue that missing transitions are drawn from. Without it the
        // pictures would stand next to each other with no transition between them, as the last
        // test shows.
        ASSERT_TRUE(m_app->getPluginManager()->load());
        m_settings = CSlideDuration::create(*m_app);
        // The frame is the parent window and destroys its children, so the plain pointer is not
        // deleted here.
        m_show = new CTestSlideshowTrackListBox(m_frame, &m_listener, m_settings, m_music, m_app,
                                            m_skin);
        // Stopped before any item is added, since most pictures in these tests have paths that no
        // test creates.
        m_show->getItemResolver()->stop();
        // The message is posted, not sent, so m_applied changes only while events are pumped. A
        // test must pump before it reads the counter.
        m_frame->Bind(EVT_MED_POSTED_COMMAND, [this](wxCommandEvent& event) {
            if (event.GetId() == CSlideshowTrackListBox::kDurationsAppliedCommand)
                ++m_applied;
        });
    }

    /// `count` pictures of 4 s, each with its transition, laid out with
    /// 4-s pictures and 1-s transitions.
    void addPictures(int count) {
        // An insert position of -1 puts the picture at the end of the row. The last argument is
        // false, which lets the picture bring its own transition; compare the call with true where
        // transitions are added by hand.
        for (int i = 0; i < count; ++i)
            m_show->addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), 4, -1,
                               false);
        // Adding alone does not settle the times; this call sets the lengths and trims the
        // transition left after the last picture.
        m_show->applyDurations(nullptr, 4, 1, 0, false, false);
    }
    std::string slides() const { return layoutOf(m_show->getSlidesRow()); }
    void addTwentySecondsOfMusic() {
        auto music = peru::newObject<CMusicItem>(wxFileName(s_files->path("music.wav")), nullptr,
                                                 1.0, m_app->getMovieDiscHandler());
        // The length is read from a decoded file, so it is compared with a tolerance of 0.05 s
        // before the fit tests rely on it.
        ASSERT_NEAR(music->getDuration(), 20, 0.05);
        m_music->addItem(music);
    }

    static lumi_test::CTempFolder* s_files;
    CMenuListener m_listener;
    peru::P<CSlideDuration> m_settings;
    peru::P<CMusicManager> m_music = peru::newObject<CMusicManager>();
    CTestSlideshowTrackListBox* m_show = nullptr;
    // Counts the messages that durations were applied. Tests that want to watch one action pump
    // first and then set it back to 0.
    int m_applied = 0;
};
lumi_test::CTempFolder* CSlideshowTrackListBoxTest::s_files = nullptr;

// The background decides how the credits are placed: transparent ones lie over the slides, opaque
// ones take time of their own. Blue stands for any opaque colour here.
peru::P<CCreditsWizardResult> creditsResult(bool transparent, int position) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    if (transparent)
        result->setTransparent();
    else
        result->setBackgroundColour(*wxBLUE);
    result->setPosition(position);
    return result;
}

peru::P<graphics::CGraphicElement> textElement() {
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    return text;
}

// With three pictures of 4 s and 1-s transitions, each item starts where the one before it ends,
// so the third picture starts at 4 + 1 + 4 + 1 = 10. Afterwards the test follows which plug-in
// each transition keeps.
TEST_F(CSlideshowTrackListBoxTest, SlidesEndToEndWithOneTransitionBetweenNeighbours) {
    EXPECT_EQ(m_show->getZoom(), 25);
    EXPECT_EQ(m_show->isWrapMode(), m_app->isTrackListBoxLineWrap());
    addPictures(3);
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,9]T[9,10]P[10,14]");
    // One relayout, one message to the window.
    pumpUntil([&] { return m_applied > 0; }, 5);
    EXPECT_EQ(m_applied, 1);

    // The given plug-in goes to every transition not chosen by hand.
    const peru::P<CPluginItem> bars =
        m_app->getPluginManager()->getItemAt(
            m_app->getPluginManager()->findItemsByName("med.plugins.transition.bars"));
    // Pictures have even positions and transitions odd ones, so 1 and 3 are the two transitions.
    auto* manual = toTrackListBoxVideoTransitionItem(m_show->getSlidesRow().peekItem(1));
    // Read before the relayout, because the check below has to compare with the plug-in the
    // transition had at that time.
    const peru::P<CAnimationItem> manualPlugin = manual->getTransition();
    manual->setManualTransition(true);
    // A transition chosen by hand keeps its plug-in but not its length: it grows to 2 s like the
    // other one.
    m_show->applyDurations(bars, 3, 2, 0, false, true);
    EXPECT_EQ(slides(), "P[0,3]T[3,5]P[5,8]T[8,10]P[10,13]");
    EXPECT_EQ(manual->getTransition(), manualPlugin);
    auto* other = toTrackListBoxVideoTransitionItem(m_show->getSlidesRow().peekItem(3));
    EXPECT_EQ(other->getTransition().get(), bars.get());
    EXPECT_EQ(m_show->getTransitionPlugin(), bars);

    // A relayout keeps the transitions on the row, a random list or not (a reopened show
    // keeps its own); a newly chosen list redraws those outside it not chosen by hand.
    const peru::P<CPluginItem> wipe = m_app->getPluginManager()->getItemAt(
        m_app->getPluginManager()->findItemsByName("med.plugins.transition.wipe"));
    // With a single entry in the random list the draw can have only one result, which makes the
    // check below repeatable.
    m_settings->setRandomPlugins({wipe});
    m_show->applyDurations(nullptr, 3, 2, 0, false, true);
    EXPECT_EQ(other->getTransition().get(), bars.get());
    // The second transition holds bars, which is not in the list {wipe}, so it is drawn again. The
    // first is skipped because it was chosen by hand.
    m_show->redrawTransitionsOutsideRandomList();
    EXPECT_EQ(other->getTransition().get(), wipe.get());
    EXPECT_EQ(manual->getTransition(), manualPlugin);
}

// Five slides need four transitions, so the first case gains two and the second loses three. One
// slide or none needs no transition, and the count must not drop below zero for the empty row.
TEST_F(CSlideshowTrackListBoxTest, TransitionsAreToppedUpOrTrimmedToOneLessThanTheSlides) {
    struct SCase {
        int pictures, transitions;
        const char* layout;
    };
    const SCase cases[] = {
        {5, 2, "P[0,4]T[4,5]P[5,9]T[9,10]P[10,14]T[14,15]P[15,19]T[19,20]P[20,24]"},
        {5, 7, "P[0,4]T[4,5]P[5,9]T[9,10]P[10,14]T[14,15]P[15,19]T[19,20]P[20,24]"},
        {1, 3, "P[0,4]"},
        {0, 3, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The same list box serves every case, so the slides of the case before have to go first.
        m_show->clear();
        for (int p = 0; p < c.pictures; ++p)
            m_show->addPicture(wxFileName("/pictures/p.jpg"), 4, -1, true);
        // The pictures above were added with true as the last argument, so the starting number of
        // transitions comes from this loop.
        for (int t = 0; t < c.transitions; ++t)
            m_show->addTransition(nullptr, 1);
        m_show->applyDurations(nullptr, 4, 1, 0, false, false);
        EXPECT_EQ(slides(), c.layout) << i;
    }
}

// Row 2 holds the slides. Removing item 2 from picture, transition, picture leaves a transition
// with no slide after it, and that must go too. Here removeItemAt() tidies the row without a call
// to applyDurations().
TEST_F(CSlideshowTrackListBoxTest, DeletingTheLastSlideTakesEveryTransition) {
    addPictures(2);
    m_show->removeItemAt(2, 2);
    EXPECT_EQ(slides(), "P[0,4]");
    m_show->removeItemAt(2, 0);
    EXPECT_EQ(slides(), "");
    EXPECT_FALSE(m_show->hasContent());
}

TEST_F(CSlideshowTrackListBoxTest, SlidesSizedByHandKeepTheirDurationUnlessAppliedToAll) {
    addPictures(3);
    auto* fixed = toTrackListBoxPictureItem(m_show->getSlidesRow().peekItem(2));
    // The new end makes the picture 7 s long, from 5 to 12. The length alone would not survive the
    // next layout; clearing the autoresizable flag is what makes it a fixed slide.
    fixed->setTo(fixed->getFrom() + 7);
    fixed->setAutoresizable(false);
    // The last argument decides about fixed slides: false keeps their length and moves the later
    // items, true gives them the common duration again.
    m_show->applyDurations(nullptr, 4, 1, 0, false, false);
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,12]T[12,13]P[13,17]");
    ASSERT_EQ(m_show->getFixedPictures().size(), 1u);
    EXPECT_EQ(m_show->getFixedPictures()[0].get(), fixed);
    m_show->applyDurations(nullptr, 4, 1, 0, false, true);
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,9]T[9,10]P[10,14]");

    // Durations below zero lay out as nothing, and nothing loops.
    m_show->applyDurations(nullptr, -3, -1, 0, false, true);
    EXPECT_EQ(slides(), "P[0,0]T[0,0]P[0,0]T[0,0]P[0,0]");
}

// The picture runs from 5 to 9. Moving its end to 11 makes it 6 s long, so the following
// transition and picture shift by 2 s and keep their own lengths.
TEST_F(CSlideshowTrackListBoxTest, ASlideResizedByHandKeepsItsDuration) {
    addPictures(3);
    // The message from addPictures() is taken off the queue first; otherwise the final check could
    // be met by that one and not by the resize.
    pumpUntil([&] { return m_applied > 0; }, 5);
    m_applied = 0;
    CDynamicRowListBoxRowItem* second = m_show->getSlidesRow().peekItem(2);
    auto* picture = toTrackListBoxPictureItem(second);

    // A cancelled resize changes nothing here.
    m_show->startResizeForTesting(2, 2);
    ASSERT_TRUE(m_show->isResizing());
    // True cancels. The picture must stay autoresizable, or a press without a real change would
    // exclude it from later layouts.
    m_show->endResize(true);
    EXPECT_TRUE(picture->isAutoresizable());
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,9]T[9,10]P[10,14]");

    m_show->startResizeForTesting(2, 2);
    second->setTo(11);  // where the mouse took the end edge
    m_show->endResize(false);
    EXPECT_FALSE(picture->isAutoresizable());
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,11]T[11,12]P[12,16]");
    EXPECT_TRUE(pumpUntil([&] { return m_applied > 0; }, 5));
}

// Tests both ways a drag can end. A cancelled one must neither move slides nor post a message; a
// completed one closes the gap the drop left and posts one.
TEST_F(CSlideshowTrackListBoxTest, ADropOfSlidesLaysOutAgainAndACancelledOneChangesNothing) {
    addPictures(2);
    // The subtitle starts at 6, which lies on the second slide from 5 to 9, so it is affected when
    // that slide is dropped.
    auto subtitle = m_show->addSubtitle(textElement().get(), 6, 2, true);
    pumpUntil([&] { return m_applied > 0; }, 5);
    m_applied = 0;

    m_show->startDragForTesting(2, 2);
    ASSERT_TRUE(m_show->isDragging());
    m_show->endDrag(true);
    EXPECT_FALSE(m_show->isDragging());
    EXPECT_TRUE(subtitle->isInserted());
    // Pending events are delivered before the zero is checked; without this a message wrongly
    // posted would still be waiting unseen.
    pump();
    EXPECT_EQ(m_applied, 0);

    m_show->getSlidesRow().peekItem(2)->setFrom(5.5);  // where the drop put it
    m_show->startDragForTesting(2, 2);
    // The slide was put at 5.5, half a second after its transition ends. The layout brings it back
    // to 5.
    m_show->endDrag(false);
    EXPECT_EQ(slides(), "P[0,4]T[4,5]P[5,9]");
    // The subtitle keeps its place on the slide and its length.
    EXPECT_FALSE(subtitle->isInserted());
    EXPECT_EQ(subtitle->getDuration(), 2);
    EXPECT_TRUE(pumpUntil([&] { return m_applied > 0; }, 5));
}

TEST_F(CSlideshowTrackListBoxTest, ItemsUnderATimeIncludeTheNeighboursOfATransition) {
    addPictures(2);
    auto blank = m_show->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1);
    // The blank item was added with 2 s but gets the common 4 s like a picture, and a transition
    // is put before it, giving B[10,14].
    m_show->applyDurations(nullptr, 4, 1, 0, false, false);
    ASSERT_EQ(slides(), "P[0,4]T[4,5]P[5,9]T[9,10]B[10,14]");
    CDynamicRowListBoxRowImpl& row = m_show->getSlidesRow();
    // Names each item by its position in the row, or "B" for the blank item, so repeated items and
    // their order are visible in the result.
    const auto names = [&](const auto& items) {
        std::string text;
        for (const auto& item : items)
            text += item.get() == blank.get() ? "B" : std::to_string(row.indexOfItem(item.get()));
        return text;
    };
    EXPECT_EQ(names(m_show->getVideoItemsAt(2)), "0");
    // At a picture's end the transition names it once more.
    EXPECT_EQ(names(m_show->getVideoItemsAt(4)), "002");
    // 9.5 falls in the transition between the second picture and the blank item. getVideoItemsAt()
    // leaves the blank item out, while getSlideItemsAt() reports both neighbours.
    EXPECT_EQ(names(m_show->getVideoItemsAt(9.5)), "2");
    EXPECT_EQ(names(m_show->getSlideItemsAt(9.5)), "2B");
    EXPECT_EQ(names(m_show->getSlideItemsAt(12)), "B");
    // The row ends at 14, so a later time gives an empty result and not the last slide.
    EXPECT_EQ(names(m_show->getSlideItemsAt(20)), "");
}

TEST_F(CSlideshowTrackListBoxTest, CreditsFrameTheSlides) {
    addPictures(2);
    // Opaque start credits push all slides back by their 3 s. addCredits() does the layout itself,
    // so no call to applyDurations() follows.
    m_show->addCredits(creditsResult(false, cp_begin), 3);
    EXPECT_EQ(slides(), "C[0,3]P[3,7]T[7,8]P[8,12]");
    // Transparent end credits end with the last slide (sorted by start, they
    // come before it); opaque ones lengthen the show.
    m_show->addCredits(creditsResult(true, cp_end), 5);
    // The transparent credits last 5 s and must end at 12, so they start at 7, the same moment as
    // the transition.
    EXPECT_EQ(slides(), "C[0,3]P[3,7]T[7,8]C[7,12]P[8,12]");
    m_show->addCredits(creditsResult(false, cp_end), 5);
    EXPECT_EQ(slides(), "C[0,3]P[3,7]T[7,8]C[7,12]P[8,12]C[12,17]");
    // Only the opaque credits at both ends count; the transparent ones add no time to the show.
    EXPECT_EQ(m_show->getOpaqueStartEndCredits().size(), 2u);
    // 3 s of start credits, 9 s of slides and 5 s of end credits make 17.
    EXPECT_EQ(m_show->getTotalDuration(), 17);
}

TEST_F(CSlideshowTrackListBoxTest, DurationsFitTheMusicWithoutTheFixedItems) {
    addTwentySecondsOfMusic();
    addPictures(3);
    m_settings->setAutoLengthEnabled(true);
    m_settings->setTransitionProportion(0.5);
    // 10 s for three slides, 10 s for two transitions.
    m_show->refitDurations();
    // 10 s over three slides is 3.33 s each, and 10 s over two transitions is 5 s each.
    EXPECT_NEAR(m_show->getPictureDuration(), 10.0 / 3, 1e-9);
    EXPECT_NEAR(m_show->getTransitionDuration(), 5, 1e-9);

    // A fixed 7-s picture leaves 13 s for two slides and two transitions.
    auto* fixed = toTrackListBoxPictureItem(m_show->getSlidesRow().peekItem(0));
    // The first picture starts at 0, so an end of 7 is also its length.
    fixed->setTo(7);
    fixed->setAutoresizable(false);
    m_show->refitDurations();
    // Half of the remaining 13 s is 6.5 s, which two slides share as 3.25 s each; the two
    // transitions share the other half.
    EXPECT_NEAR(m_show->getPictureDuration(), 3.25, 1e-9);
    EXPECT_NEAR(m_show->getTransitionDuration(), 3.25, 1e-9);

    // Fixed items that use up the music are not taken out at all.
    fixed->setTo(25);
    double picture = 0, transition = 0;
    // This only computes and stores nothing. The 25-s picture exceeds the 20 s of music, so the
    // result is again that of three equal slides, while the stored durations remain 3.25, as the
    // last check confirms.
    m_show->computeCurrentDurations(picture, transition);
    EXPECT_NEAR(picture, 10.0 / 3, 1e-9);
    EXPECT_NEAR(transition, 5, 1e-9);

    // Without automatic length the stored durations stay.
    m_settings->setAutoLengthEnabled(false);
    m_show->refitDurations();
    EXPECT_NEAR(m_show->getPictureDuration(), 3.25, 1e-9);
}

// The timeline shows P[0,4]T[4,5]P[5,9], but the writer needs both pictures present during the
// transition. So A is written 1 s longer, from 0 to 5, and B starts 1 s earlier, at 4, and still
// ends at 9.
TEST_F(CSlideshowTrackListBoxTest, WriteTracksOverlapsSlidesWithTheirTransitions) {
    m_show->addPicture(wxFileName("/pictures/A.jpg"), 4, -1, false);
    m_show->addPicture(wxFileName("/pictures/B.jpg"), 4, -1, false);
    m_show->applyDurations(nullptr, 4, 1, 0, false, false);
    // The first writer sees the slides alone. The second pass adds the other rows, so a change to
    // the slides caused by them would be noticeable.
    auto plain = peru::newObject<CRecordingWriter>();
    m_show->writeTracks(*plain);
    ASSERT_EQ(plain->calls.size(), 3u);
    EXPECT_EQ(plain->calls[0], "picture A.jpg 4 start 0 length 5");
    EXPECT_EQ(plain->calls[1], "transition 4 1 index 0");
    EXPECT_EQ(plain->calls[2], "picture B.jpg 4 start 4 length 5");

    // Every row in start order; B, the last slide, still ends where the timeline shows
    // its end, though texts, effects and recordings start after it.
    m_show->addSubtitle(textElement().get(), 2, 1, false);
    m_show->addMusicEffect(wxFileName("/effects/bell.wav"), 6, 2, "med.effect.bell", "Bell");
    m_show->addRecording(wxFileName("/recordings/music.wav"), 1, 1);
    m_show->addRecording(wxFileName("/recordings/unknown.wav"), 7, 1);
    // Only music.wav gets an entry, with volume 0.7. The recording without an entry must still be
    // written, at volume 1, and leave a line in the log.
    CRecordingManager& recordings = *m_app->getRecordingManager();
    // The same name in another folder: entries are found by name.
    recordings.add(peru::newObject<CMusicItem>(wxFileName(s_files->path("music.wav")), nullptr,
                                               0.7, m_app->getMovieDiscHandler()));
    // Cleared right before writing, so an entry found afterwards cannot stem from adding the
    // items.
    m_log->entries.clear();
    auto writer = peru::newObject<CRecordingWriter>();
    m_show->writeTracks(*writer);
    // Items of all rows are merged by start time: 0, 1, 2, 4, 4, 6, 7. At the tie at 4 the
    // transition comes before the picture it leads into.
    const std::vector<std::string> expected = {
        "picture A.jpg 4 start 0 length 5",
        "recording music.wav 1 1 volume 0.7",
        "subtitle 0 2 1 use 0",
        "transition 4 1 index 0",
        "picture B.jpg 4 start 4 length 5",
        "effect bell.wav 6 2 med.effect.bell",
        "recording unknown.wav 7 1 volume 1",
    };
    EXPECT_EQ(writer->calls, expected);
    bool logged = false;
    for (const std::string& entry : m_log->entries)
        logged = logged || entry.find("unknown.wav") != std::string::npos;
    EXPECT_TRUE(logged);

    // A failing writer's error passes on; the timeline stays as it was.
    const std::string before = slides();
    auto failing = peru::newObject<CRecordingWriter>();
    // The fourth call is the transition, so exactly the picture, the recording and the subtitle
    // are stored before the error.
    failing->failAt = 4;
    EXPECT_THROW(m_show->writeTracks(*failing), std::runtime_error);
    EXPECT_EQ(slides(), before);
    EXPECT_EQ(failing->calls.size(), 3u);
}

TEST_F(CSlideshowTrackListBoxTest, WriteTracksOffersClipsBlankItemsAndCredits) {
    // The two settings differ on purpose: start credits must report noMusic 1 and end credits
    // noMusic 0, so swapped flags would fail.
    m_music->setMusicAllowedOnStartCredits(false);
    m_music->setMusicAllowedOnEndCredits(true);
    m_show->addPicture(wxFileName("/pictures/A.jpg"), 4, -1, false);
    ASSERT_TRUE(m_show->addVideoClip(wxFileName(s_files->path("clip.mp4")), 1.5, 3));
    m_show->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1);
    m_show->addCredits(creditsResult(false, cp_begin), 2);
    m_show->addCredits(creditsResult(false, cp_end), 3);
    m_show->applyDurations(nullptr, 4, 1, 0, false, false);
    auto writer = peru::newObject<CRecordingWriter>();
    m_show->writeTracks(*writer);
    // The size is asserted before indexing, and the layout is printed on failure. The calls at 2
    // and 4 are left unchecked.
    ASSERT_EQ(writer->calls.size(), 7u) << slides();
    EXPECT_EQ(writer->calls[0], "credits 0 2 noMusic 1");
    EXPECT_EQ(writer->calls[1], "picture A.jpg 4 start 2 length 5");
    EXPECT_EQ(writer->calls[3], "video clip.mp4 at 7 from 1.5 length 4 cuts 0");
    // The last slide ends where the end credits begin.
    EXPECT_EQ(writer->calls[5], "blank 4 start 11 length 5");
    // The blank item is written from 11 for 5 s, so it ends at 16, exactly where these credits
    // start.
    EXPECT_EQ(writer->calls[6], "credits 16 3 noMusic 0");
}

TEST_F(CSlideshowTrackListBoxTest, ContextMenuEntriesPerItemKind) {
    addPictures(2);
    auto blank = m_show->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1);
    auto subtitle = m_show->addSubtitle(textElement().get(), 1, 1, false);
    auto effect = m_show->addMusicEffect(wxFileName("/effects/bell.wav"), 0, 2, "id", "Bell");
    auto credits = m_show->addCredits(creditsResult(false, cp_end), 3);
    CDynamicRowListBoxRowImpl& row = m_show->getSlidesRow();
    // Builds a new menu for an item and returns its entry ids in order, with "|" for a separator.
    // One string therefore checks the entries, their order and their grouping at once.
    const auto idsFor = [&](CDynamicRowListBoxRowItem* item) {
        wxMenu menu;
        bool show = false;
        m_show->fillContextMenu(item, menu, show);
        // The menu must be shown even for a null item, which stands for a click beside the items.
        EXPECT_TRUE(show);
        std::ostringstream ids;
        for (const wxMenuItem* entry : menu.GetMenuItems())
            ids << (entry->IsSeparator() ? std::string("|") : std::to_string(entry->GetId()))
                << " ";
        // fillContextMenu() also remembers the item it was opened for, so a menu command can find
        // its target later.
        EXPECT_EQ(m_show->getMenuTargetItem(), item);
        return ids.str();
    };
    // Every row begins with 6333 and 6334, and the rest depends on the kind. The transition ends
    // with 6335 where the other items end with 1.
    struct SCase {
        const char* kind;
        CDynamicRowListBoxRowItem* item;
        const char* ids;
    };
    const SCase cases[] = {
        {"nothing", nullptr, "6333 6334 "},
        {"picture", row.peekItem(0), "6333 6334 | 6336 | 1 "},
        {"transition", row.peekItem(1), "6333 6334 | 6336 | 6335 "},
        {"subtitle", subtitle.get(), "6333 6334 | 6330 | 1 "},
        {"blank", blank.get(), "6333 6334 | 6330 | 1 "},
        {"credits", credits.get(), "6333 6334 | 6330 | 6336 | 1 "},
        {"music effect", effect.get(), "6333 6334 | 1 "},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(idsFor(c.item), c.ids) << c.kind;
    // Paste appears once the held item fits the target.
    m_show->copyItem(row.peekItem(1));
    // Confirms that position 3 is a transition like the copied one. Only then does the additional
    // 6337 in the next check show that a matching target enables pasting.
    ASSERT_TRUE(toTrackListBoxVideoTransitionItem(row.peekItem(3)));
    EXPECT_EQ(idsFor(row.peekItem(3)), "6333 6334 | 6336 6337 | 6335 ");

    // The commands go to the window's listener.
    for (int id : {int(CSlideshowTrackListBox::kAddCommand),
                   int(CSlideshowTrackListBox::kAddBlankItemCommand),
                   int(CSlideshowTrackListBox::kEditCommand),
                   int(CSlideshowTrackListBox::kEditTransitionCommand)}) {
        // The event is handled at once and not queued, so the listener's list can be read straight
        // after the loop.
        wxCommandEvent command(wxEVT_MENU, id);
        m_show->ProcessWindowEvent(command);
    }
    ASSERT_EQ(m_listener.heard.size(), 4u);
    // rfind() with position 0 tests for a prefix. The time after the word is not part of what is
    // checked here.
    EXPECT_EQ(m_listener.heard[0].rfind("add ", 0), 0u);
    EXPECT_EQ(m_listener.heard[1].rfind("blank ", 0), 0u);
    EXPECT_EQ(m_listener.heard[2], "edit");
    EXPECT_EQ(m_listener.heard[3], "edit");
}

// Over a catalogue that holds nothing yet: no transition can be drawn, and
// neither that nor an empty show, no music or zero durations make the
// layout divide by zero or loop.
TEST_F(CTrackListBoxTest, SlideshowWithoutTransitionsToDrawFrom) {
    // This test uses the base fixture and does not load the catalogue, unlike the fixture above,
    // so there is nothing to draw a transition from.
    auto settings = CSlideDuration::create(*m_app);
    settings->setAutoLengthEnabled(true);
    auto show = new CSlideshowTrackListBox(m_frame, nullptr, settings,
                                           peru::newObject<CMusicManager>(), m_app, m_skin);
    show->getItemResolver()->stop();
    // Called while the row is empty and there is no music, so the slide count and the available
    // time are both zero.
    show->refitDurations();
    show->applyDurations(nullptr, 0, 0, 0, false, false);
    EXPECT_EQ(layoutOf(show->getSlidesRow()), "");
    for (int i = 0; i < 3; ++i)
        show->addPicture(wxFileName("/pictures/p.jpg"), 4, -1, false);
    show->refitDurations();
    EXPECT_EQ(show->getPictureDuration(), 1);  // no music: the one-second minimum
    show->applyDurations(nullptr, 4, 1, 0, false, false);
    // No transition could be drawn, so the slides touch and the 1 s asked for transitions leaves
    // no gap.
    EXPECT_EQ(layoutOf(show->getSlidesRow()), "P[0,4]P[4,8]P[8,12]");
    auto writer = peru::newObject<CRecordingWriter>();
    show->writeTracks(*writer);
    // One call per picture: a missing transition must not be passed to the writer as an empty one.
    EXPECT_EQ(writer->calls.size(), 3u);
}

}  // namespace
}  // namespace med
