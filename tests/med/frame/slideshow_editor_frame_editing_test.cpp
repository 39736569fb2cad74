// The main window's editing commands and Edit under Xvfb, over the process's
// application object: dialogs are answered through a modal dialog hook,
// which may change the dialog's controls before it answers.
#include "med/frame/slideshow_editor_frame.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/xrc/xmlres.h>

#include "frame_test_app.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/global_accessors.h"
#include "med/credits/credits_wizard.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/edit_graphic_element_dialog.h"
#include "med/effects/effect_hooks.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/frame/picture_rotation.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect.h"
#include "med/music/music_effect_list.h"
#include "med/music/music_effect_manager.h"
#include "med/music/music_item.h"
#include "med/recording/record_dialog.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/transitions/adjust_slide_duration_dialog.h"
#include "peru/i_array.h"
#include "peru/media/i_system.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/pinned_home.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

namespace fs = std::filesystem;

// The arc cosine of 0 is pi/2, and doubling a double is exact, so kHalfTurn is precisely twice
// kQuarterTurn and the comparisons below lose nothing to rounding between the two.
const double kQuarterTurn = std::acos(0.0);
const double kHalfTurn = 2 * kQuarterTurn;

// The expected values put the result in the half-open circle above -pi up to and including pi. A
// half turn plus a quarter is 3pi/2, which folds to -pi/2, and two quarters to the left give -pi,
// which is reported as +pi. A sum 0.05 away from 0, a quarter or a half turn is pulled onto it;
// one 0.15 away is left as it is.
TEST(PictureRotationTest, AddsTurnsFoldsIntoTheCircleAndSnaps) {
    struct SCase {
        double rotation;
        double delta;
        double expected;
    };
    const SCase cases[] = {
        {kQuarterTurn, kQuarterTurn, kHalfTurn},
        {kHalfTurn, kQuarterTurn, -kQuarterTurn},
        {-kQuarterTurn, -kQuarterTurn, kHalfTurn},
        {0.05, kQuarterTurn, kQuarterTurn},
        {0.15, kQuarterTurn, kQuarterTurn + 0.15},
        {-0.05, 0, 0},
        {kHalfTurn - 0.05, 0, kHalfTurn},
        // Near -pi/2 nothing snaps.
        {-kQuarterTurn + 0.05, 0, -kQuarterTurn + 0.05},
        {0, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(addPictureRotation(cases[i].rotation, cases[i].delta), cases[i].expected, 1e-12)
            << "case " << i;
    // The table allows a difference of 1e-12. This asks for equality, so snapping has to yield the
    // quarter turn itself and not a value near it.
    EXPECT_EQ(addPictureRotation(0.05, kQuarterTurn), kQuarterTurn);
}

/// Answers each modal dialog with the answer of the first handler that takes it; a handler may
/// change the dialog first. Message boxes are kept and answered with OK.
class CDialogAnswers : public wxModalDialogHook {
public:
    using THandler = std::function<bool(wxDialog& dialog, int& answer)>;
    // wxWidgets calls the hook from registration until it is unregistered, so the lifetime of the
    // object is the span in which dialogs are answered. A test must make it before the command
    // that opens a dialog.
    CDialogAnswers() { Register(); }
    ~CDialogAnswers() override { Unregister(); }
    // Handlers are asked in the order they were added and the first to return true ends the
    // search, so one meant for a single kind of dialog has to return false for the others or later
    // handlers are never reached.
    void on(THandler handler) { m_handlers.push_back(std::move(handler)); }
    std::vector<wxString> messages;
    std::vector<wxString> dialogs;

protected:
    // Called by wxWidgets as a dialog is about to run modally. A return value other than wxID_NONE
    // becomes the result of ShowModal and the dialog never appears, so the test does not block
    // waiting for a person.
    int Enter(wxDialog* dialog) override {
        // Message boxes are taken out first: they reach neither the handlers nor `dialogs`, so a
        // test can count real dialogs and messages separately.
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        dialogs.push_back(dialog->GetClassInfo()->GetClassName());
        // A dialog no handler takes is cancelled. The variable is shared by the whole loop: a
        // value set by a handler that then returns false stays in force unless a later handler
        // changes it.
        int answer = wxID_CANCEL;
        for (const THandler& handler : m_handlers)
            if (handler(*dialog, answer))
                break;
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<THandler> m_handlers;
};

/// The window with the state the tests read.
class CTestFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    // The vector is a copy, so a test can't alter the frame's own, but the pointers in it lead to
    // the very lists the frame works with.
    std::vector<CRecordingList*> recordingLists() const { return m_recordingLists; }
    std::vector<CMusicEffectList*> musicEffectLists() const { return m_musicEffectLists; }
};

// The application object is started once for the suite, while each test gets a new frame. Whatever
// a test changes in the application's managers is therefore met by the next test unless it is put
// back.
class CFrameEditingTest : public lumi_test::CGuiTest {
protected:
    // The test application has to be there before `onInit` is called on it. Both steps are
    // asserted because a frame can't be built over an application that did not start.
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        ASSERT_TRUE(getMovieEditorApp()->onInit());
    }

    static void TearDownTestSuite() {
        med::testing::stopFrameTestApp();
    }

    // The frame is made at a fixed size and shown before a test begins, with a wait of up to 20
    // seconds for it to reach the screen.
    void SetUp() override {
        // The application outlives the frames, so the focus window is cleared first and can't
        // still name the frame of the test before.
        getMovieEditorApp()->setFocusWindow(nullptr);
        m_frame = new CTestFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        peru::testing::pumpUntil([this] { return m_frame->IsShownOnScreen(); }, 20);
        // The pictures added by these tests name files that need not exist, so the resolver that
        // works on timeline items in the background is stopped before any are added.
        timeline().getItemResolver()->stop();
    }
    // Destroying a top-level window only queues it for deletion at idle time. The pump afterwards
    // lets the deletion happen here and not in the middle of the next test.
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        peru::testing::pump();
    }

    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }
    CSlideshowVideoEditorPanelEditor& clipEditor() const { return *m_frame->getClipEditor(); }

    /// Pictures of `seconds` each, end to end without transitions (the files need not exist).
    void addPictures(int count, double seconds, bool transitions = false) {
        // The last argument of `addPicture` is the reverse of `transitions`: true there adds the
        // picture without one. The names run p0.jpg, p1.jpg and so on, so each picture has its own
        // path.
        for (int i = 0; i < count; ++i)
            timeline().addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), seconds,
                                  -1, !transitions);
    }
    // The event is handled before this returns, so a test can check the effect on the next line.
    // No control is touched, which means that a button's enabled or shown state plays no part.
    void send(wxEventType type, int id) {
        wxCommandEvent event(type, id);
        m_frame->ProcessWindowEvent(event);
    }
    // XRCID turns the name used in the layout into the number the frame's handlers are bound to. A
    // name the layout lacks simply gets a new number, and the event then finds no handler.
    void click(const char* control) { send(wxEVT_BUTTON, XRCID(control)); }
    // Builds a result as the wizard would leave it, without running the wizard. Credits that are
    // not transparent get a blue background, and the tests that need opaque credits rely on that.
    static peru::P<CCreditsWizardResult> credits(bool transparent, int position, double seconds) {
        peru::P<CCreditsWizardResult> result;
        CCreditsWizardResult::create(result);
        if (transparent)
            result->setTransparent();
        else
            result->setBackgroundColour(*wxBLUE);
        result->setPosition(position);
        result->setDuration(seconds);
        return result;
    }
    template <class T> static T& control(wxWindow& dialog, const char* name) {
        T* found = dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Static because it is set in SetUpTestSuite, before any fixture object exists, and serves all
    // tests of the suite.
    static lumi_test::CPinnedHome* s_home;
    CTestFrame* m_frame = nullptr;
};

lumi_test::CPinnedHome* CFrameEditingTest::s_home = nullptr;

// Follows the angle over five clicks: 6213 twice gives pi/2 and then pi, and 6214 three times
// takes 3pi/2 off again, which leaves -pi/2.
TEST_F(CFrameEditingTest, RotateButtonsTurnTheOnePictureInTheClipEditor) {
    addPictures(1, 5);
    // The buttons act on the picture the clip editor shows, so the editor is first moved to a time
    // the picture covers.
    m_frame->showTime(1, true);
    auto picture = timeline().getPicturesAt(1, false).at(0);
    send(wxEVT_BUTTON, 6213);
    EXPECT_DOUBLE_EQ(picture->getRotation(), kQuarterTurn);
    send(wxEVT_BUTTON, 6213);
    EXPECT_DOUBLE_EQ(picture->getRotation(), kHalfTurn);
    send(wxEVT_BUTTON, 6214);
    send(wxEVT_BUTTON, 6214);
    send(wxEVT_BUTTON, 6214);
    EXPECT_DOUBLE_EQ(picture->getRotation(), -kQuarterTurn);
    // A change of the project is a change to save.
    EXPECT_TRUE(m_frame->isModified());
}

// At 25 frames a second one frame lasts 0.04 s, and the steps below are checked against that. Both
// the clip editor's time and edit marker 1 are read, because the commands have to move them
// together.
TEST_F(CFrameEditingTest, FrameStepsAndCutSearchMoveTheClipEditor) {
    // Red for a second, then blue: one scene cut at 1 s.
    lumi_test::CTempFolder folder;
    // Makes the clip with ffmpeg from two colour sources of one second each. It is asserted since
    // every later number in the test depends on this file.
    ASSERT_EQ(
        lumi_test::runTool("cd '" + folder.path() +
                           "' && ffmpeg -v error -y -filter_complex "
                           "'color=c=red:s=64x48:d=1:r=25[a];color=c=blue:s=64x48:d=1:r=25[b];"
                           "[a][b]concat=n=2:v=1[v]' -map '[v]' -pix_fmt yuv420p clip.mp4")
            .exitCode,
        0);
    ASSERT_TRUE(timeline().addVideoClip(wxFileName(folder.path("clip.mp4")), 0, 0));
    // Starts just inside the first frame, so that the step back by 6209 has less than a frame to
    // go and must stop at 0 and not pass below it.
    m_frame->showTime(0.01, true);
    send(wxEVT_BUTTON, 6209);
    EXPECT_DOUBLE_EQ(clipEditor().getCurrentTime(), 0);
    EXPECT_DOUBLE_EQ(timeline().getTimeMarker(1), 0);
    // From 0 this goes forward 0.6 s, which is 15 frames; 6207 then goes back one frame, to 0.56
    // s.
    send(wxEVT_BUTTON, 6210);
    EXPECT_NEAR(clipEditor().getCurrentTime(), 0.6, 1e-9);
    send(wxEVT_BUTTON, 6207);
    EXPECT_NEAR(clipEditor().getCurrentTime(), 0.56, 1e-9);
    EXPECT_NEAR(timeline().getTimeMarker(1), 0.56, 1e-9);

    // The search shows its text until the cut is found; the edit marker follows.
    send(wxEVT_BUTTON, 6212);
    // Read straight after the click, before events are pumped, so the text must be set by the
    // command itself. The search then goes on while the loop runs, and the emptied text marks its
    // end.
    EXPECT_EQ(m_frame->getStatusMessage(), "searching for next cut");
    ASSERT_TRUE(
        peru::testing::pumpUntil([this] { return m_frame->getStatusMessage().empty(); }, 20));
    // The cut is at 1 s; the tolerance of 0.05 s is a little over one frame. The marker is
    // compared with the editor's own time, so it has to match whichever frame was found.
    EXPECT_NEAR(clipEditor().getCurrentTime(), 1.0, 0.05);
    EXPECT_DOUBLE_EQ(timeline().getTimeMarker(1), clipEditor().getCurrentTime());

    // Without a clip at the time nothing moves.
    timeline().clear();
    // A still picture takes the clip's place, so the editor has a time to show but no frames to
    // step through, and the time must stay at 2.
    addPictures(1, 5);
    m_frame->showTime(2, true);
    send(wxEVT_BUTTON, 6208);
    EXPECT_DOUBLE_EQ(clipEditor().getCurrentTime(), 2);
}

// Writes 150 small transition files, more than the menu may list, and expects 100 items, a
// separator and the entry for the extended choice: 102 in all.
TEST_F(CFrameEditingTest, TransitionPopUpListsAtMostOneHundredPlugInsAndExtended) {
    lumi_test::CTempFolder folder;
    fs::create_directories(folder.path("animations"));
    for (int i = 0; i < 150; ++i) {
        // The number is padded to three digits so that the order by file name is also the order by
        // number; unpadded, t10 would sort before t2 and the labels below would not run T0, T1,
        // T2.
        char name[32];
        std::snprintf(name, sizeof name, "transition_t%03d.xml", i);
        std::ofstream(folder.path("animations/") + name)
            << "<transitionfile><name text='T" << i
            << "'/><sequence src='t.seq'/><params hide='false'/></transitionfile>";
    }
    peru::P<CPluginManager> plugins =
        CPluginManager::create(wxFileName::DirName(folder.path("animations")),
                               wxFileName::DirName(lumi_test::programFolder() + "/filter"));
    plugins->load();
    // At least 150 and not exactly, because the second folder given to the manager is the
    // program's own and may add items of its own.
    ASSERT_GE(plugins->getItemCount(), 150);

    std::unique_ptr<wxMenu> menu = CSlideshowEditorFrame::createTransitionMenu(*plugins);
    const wxMenuItemList& items = menu->GetMenuItems();
    ASSERT_EQ(items.size(), 102u);
    int id = kCmdFirstTransitionItem;
    for (size_t i = 0; i < 100; ++i, ++id) {
        EXPECT_EQ(items[i]->GetId(), id);
        EXPECT_EQ(items[i]->GetItemLabelText(), wxString::Format("T%d", int(i)));
    }
    // After the loop `id` is one past the last item, so this ties the width of the command range
    // to the limit of 100. Changing one without the other fails here.
    EXPECT_EQ(id - 1, kCmdLastTransitionItem);
    EXPECT_TRUE(items[100]->IsSeparator());
    EXPECT_EQ(items[101]->GetId(), kCmdExtendedTransition);
    EXPECT_EQ(items[101]->GetItemLabelText(), "Extended...");

    // The shipped catalogue lists its transitions only, not its filters.
    const CPluginManager& shipped = *getMovieEditorApp()->getPluginManager();
    // Filters are in the same catalogue, so transitions are counted by type. The 2 added to the
    // count below are the separator and the last entry. The sum holds as long as the catalogue has
    // no more than 100 transitions.
    int transitions = 0;
    for (int i = 0; i < shipped.getItemCount(); ++i)
        transitions += dynamic_cast<CAnimationItem*>(shipped.getItemAt(i).get()) != nullptr;
    EXPECT_EQ(int(CSlideshowEditorFrame::createTransitionMenu(shipped)->GetMenuItemCount()),
              transitions + 2);
}

// The transition to change is found from the position of edit marker 1, not from a selection, so
// the marker is put in the middle of a transition before the command is sent.
TEST_F(CFrameEditingTest, TransitionMenuItemSetsTheTransitionUnderTheEditMarker) {
    addPictures(3, 4, true);
    // Lays out slides of 4 s with transitions of 1 s, which is why one is looked for at 4.5 s.
    timeline().applyDurations(nullptr, 4, 1, 0, false, false);
    peru::P<CTrackListBoxVideoTransitionItem> under = timeline().findTransitionAt(4.5);
    ASSERT_TRUE(under);
    const double middle = (under->getFrom() + under->getTo()) / 2;
    timeline().setTimeMarker(1, middle);
    const CPluginManager& plugins = *getMovieEditorApp()->getPluginManager();
    int index = 0;
    // Looks for the first transition that is not the one already set, since setting the same one
    // again would prove nothing. This needs at least two transitions in the catalogue.
    while (!dynamic_cast<CAnimationItem*>(plugins.getItemAt(index).get()) ||
           plugins.getItemAt(index).get() == under->getTransition().get())
        ++index;
    // The offset from the first command id is used as an index into the catalogue, and the item at
    // that index is the one expected on the timeline.
    send(wxEVT_MENU, kCmdFirstTransitionItem + index);
    EXPECT_EQ(under->getTransition().get(), plugins.getItemAt(index).get());
    EXPECT_TRUE(under->isManualTransition());
    EXPECT_TRUE(m_frame->isModified());

    // An id past the catalogue changes nothing.
    const peru::P<CAnimationItem> before = under->getTransition();
    // The count is one past the last valid index. The command must be dropped and the transition
    // chosen before must stay.
    send(wxEVT_MENU, kCmdFirstTransitionItem + plugins.getItemCount());
    EXPECT_EQ(under->getTransition().get(), before.get());
}

// The dialog is accepted at once with no music in the list. A show whose length follows its music
// can't do so without any, so the setting turned on here must be off afterwards.
TEST_F(CFrameEditingTest, MusicSwitchesAutomaticLengthOffWhenTheListEmpties) {
    addPictures(2, 4);
    m_frame->getSlideshowSettings()->setAutoLengthEnabled(true);
    CDialogAnswers answers;
    // Takes any dialog with OK; the count afterwards makes sure that the button opened exactly
    // one.
    answers.on([](wxDialog&, int& answer) {
        answer = wxID_OK;
        return true;
    });
    click("MovieMusicButton");
    EXPECT_EQ(answers.dialogs.size(), 1u);
    EXPECT_FALSE(m_frame->getSlideshowSettings()->isAutoLengthEnabled());
    EXPECT_TRUE(m_frame->isModified());
}

// Sets up one item of each kind, generated and chosen by hand, and checks what survives when the
// dialog is accepted: the generated Ken Burns effect and the hand-chosen transition go, the effect
// of another type stays.
TEST_F(CFrameEditingTest, DurationsDialogRemovesTransitionsAndGeneratedKenBurns) {
    const CPluginManager& plugins = *getMovieEditorApp()->getPluginManager();
    peru::P<CPluginItem> crossfade;
    // Takes the first transition in the catalogue. Which one it is does not matter, only that the
    // settings hold a fixed one that the dialog can clear.
    for (int i = 0; i < plugins.getItemCount() && !crossfade; ++i)
        if (dynamic_cast<CAnimationItem*>(plugins.getItemAt(i).get()))
            crossfade = plugins.getItemAt(i);
    CSlideDuration& settings = *m_frame->getSlideshowSettings();
    settings.setTransition(crossfade);
    settings.setKenBurnsEffectType(1);
    addPictures(3, 4, true);
    timeline().applyDurations(crossfade, 4, 1, 0, false, false);
    // One second before the end lies in the last slide, and `back` takes the last picture found
    // there. It gets an effect of type 1, the type in the settings, so it counts as generated.
    auto pictures = timeline().getPicturesAt(timeline().getTotalDuration() - 1, false);
    ASSERT_FALSE(pictures.empty());
    const peru::P<CTrackListBoxPictureItem> generated = pictures.back();
    generated->setKenBurnsEffect(createKenBurnsParams(1));
    // The picture at the start gets type 4, which differs from the type in the settings, and so
    // counts as chosen for this picture.
    const peru::P<CTrackListBoxPictureItem> custom = timeline().getPicturesAt(0.5, false).at(0);
    custom->setKenBurnsEffect(createKenBurnsParams(4));
    // Transitions last 1 s, so half a second after the first picture's end is the middle of the
    // one that follows it.
    peru::P<CTrackListBoxVideoTransitionItem> chosen =
        timeline().findTransitionAt(custom->getTo() + 0.5);
    ASSERT_TRUE(chosen);
    chosen->setManualTransition(true);

    CDialogAnswers answers;
    answers.on([](wxDialog& dialog, int& answer) {
        // Refusing other dialogs leaves them to the default of cancel, and they would still show
        // up in the count below.
        if (!dynamic_cast<CAdjustSlideDurationDialog*>(&dialog))
            return false;
        control<wxCheckBox>(dialog, "RandomTransitionCheckbox").SetValue(true);
        control<wxComboBox>(dialog, "KenBurnsComboBox").SetSelection(2);
        answer = wxID_OK;
        return true;
    });
    click("ChangePictureDurationButton");
    ASSERT_EQ(answers.dialogs.size(), 1u);
    // With random transitions the settings hold no single transition any more, so the one set
    // above must be gone.
    EXPECT_FALSE(settings.getTransition());
    // The hand-chosen transition went; the layout drew new ones between the slides.
    for (const auto& item : timeline().getFixedTransitions())
        EXPECT_NE(item.get(), chosen.get());
    // Items are compared by address. `chosen` still holds the old item, so its memory can't be
    // reused and a new transition can't be mistaken for it.
    const peru::P<CTrackListBoxVideoTransitionItem> now =
        timeline().findTransitionAt(custom->getTo() + 0.5);
    EXPECT_NE(now.get(), chosen.get());
    EXPECT_FALSE(generated->getKenBurnsEffect());
    ASSERT_TRUE(custom->getKenBurnsEffect());
    EXPECT_EQ(custom->getKenBurnsEffect()->getType(), 4);
    EXPECT_TRUE(m_frame->isModified());
}

// Transparent credits lie over the slides, so they can last no longer than the content less the
// transparent credits at the other end, in whole seconds. Content of 7.9 s leaves 7, and 12 s with
// 3 s of end credits leaves 9. With 0.4 s no whole second is left: credits of 5 s become opaque
// and keep their length, and credits of 0 s are refused.
TEST_F(CFrameEditingTest, TransparentCreditsFitOverTheSlides) {
    struct SCase {
        double content;
        double otherEnd;  // transparent end credits of that length; 0: none
        double seconds;
        bool added;
        double expected;
        int background;
        const char* message;
    };
    const SCase cases[] = {
        {7.9, 0, 10, true, 7, bt_transparent,
         "Your creditsduration were changed automatically to the maximal possible length of 7 "
         "seconds."},
        {7.9, 0, 5, true, 5, bt_transparent, ""},
        {12, 3, 12, true, 9, bt_transparent,
         "Your creditsduration were changed automatically to the maximal possible length of 9 "
         "seconds."},
        {0.4, 0, 5, true, 5, bt_singlecolor, ""},
        {0.4, 0, 0, false, 0, bt_transparent, "Your credits can't be added."},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        timeline().clear();
        addPictures(1, c.content);
        // Stored durations: adding credits lays the slides out again with them.
        timeline().applyDurations(nullptr, c.content, 0, 0, false, false);
        peru::P<CCreditsWizardResult> end;
        // Where the case has no end credits `end` stays null, and null is what `placeCredits` is
        // given for that side.
        if (c.otherEnd > 0) {
            end = credits(true, cp_end, c.otherEnd);
            timeline().addCredits(end, c.otherEnd);
        }
        // Start credits already there are replaced, or kept when the new ones are refused.
        peru::P<CCreditsWizardResult> old = credits(true, cp_begin, 2);
        timeline().addCredits(old, 2);
        // Made anew for each case, so `messages` holds only what this case brought up.
        CDialogAnswers answers;
        // Checked after both credits were added: transparent ones must not lengthen the content,
        // or the limits in the table would be worked out from another number.
        ASSERT_DOUBLE_EQ(timeline().getContentDuration(), c.content) << "case " << i;
        peru::P<CCreditsWizardResult> result = credits(true, cp_begin, c.seconds);
        EXPECT_EQ(m_frame->placeCredits(result, old, end), c.added) << "case " << i;
        // There must be one set of start credits whether the new ones were taken or refused. Which
        // of the two it is shows by comparing the result objects themselves.
        const auto starts = timeline().getCreditsItems(cp_begin);
        ASSERT_EQ(starts.size(), 1u) << "case " << i;
        if (c.added) {
            EXPECT_EQ(starts[0]->getCreditsResult().get(), result.get()) << "case " << i;
            EXPECT_DOUBLE_EQ(result->getDuration(), c.expected) << "case " << i;
            EXPECT_EQ(result->getBackgroundType(), c.background) << "case " << i;
        } else {
            EXPECT_EQ(starts[0]->getCreditsResult().get(), old.get()) << "case " << i;
        }
        EXPECT_EQ(timeline().getCreditsItems(cp_end).size(), end ? 1u : 0u) << "case " << i;
        // An empty text in the table means that no message box may appear at all.
        if (*c.message) {
            ASSERT_EQ(answers.messages.size(), 1u) << "case " << i;
            EXPECT_EQ(answers.messages[0], c.message) << "case " << i;
        } else {
            EXPECT_TRUE(answers.messages.empty()) << "case " << i;
        }
    }
}

// Activates the same list entry over an empty timeline and then over shows of different lengths,
// to check how a recording of unknown length is placed.
TEST_F(CFrameEditingTest, RecordingsFromTheListFitTheShow) {
    // An empty timeline takes nothing and says why.
    auto* list = m_frame->recordingLists().at(0);
    // The recording manager belongs to the application and is shared by the suite, so it is
    // emptied before use and again at the end. The list has to be refreshed afterwards to show the
    // new entry.
    CRecordingManager& recordings = *getMovieEditorApp()->getRecordingManager();
    recordings.clear();
    // No engine for the file: its length is 0.
    recordings.add(
        peru::newObject<CMusicItem>(wxFileName("/recordings/voice.wav"), nullptr, -1.0, nullptr));
    list->refresh();
    ASSERT_EQ(list->getShownCount(), 1);
    list->Select(0);
    auto activate = [&] {
        // Stands for a double click on the selected row. The event names the list as its source,
        // as one sent by the control itself would.
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.SetEventObject(list);
        m_frame->ProcessWindowEvent(event);
    };
    {
        // The block ends the dialog hook once the refusal has been checked.
        CDialogAnswers answers;
        activate();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0], "Adding recording is only possible if at least one item is "
                                       "added to the tracklist.");
    }

    struct SCase {
        double show;
        double at;
        double from;
        double to;
    };
    // Length 0 becomes 10 s, at most the show; past the end it moves back.
    const SCase cases[] = {{6, 4, 0, 6}, {20, 2, 2, 12}, {20, 15, 10, 20}};
    for (const SCase& c : cases) {
        timeline().clear();
        addPictures(1, c.show);
        m_frame->showTime(c.at, true);
        activate();
        const CTrackListBoxMusicEffectRow& row = timeline().getMusicRow();
        ASSERT_EQ(row.getItemCount(), 1) << c.show << " " << c.at;
        CDynamicRowListBoxRowItem* item = row.getItem(0).get();
        // The music row holds recordings as well as music effects, so the type of the item is
        // checked and not only that one was added.
        ASSERT_TRUE(toTrackListBoxRecordingItem(item)) << c.show << " " << c.at;
        EXPECT_DOUBLE_EQ(item->getFrom(), c.from) << c.show << " " << c.at;
        EXPECT_DOUBLE_EQ(item->getTo(), c.to) << c.show << " " << c.at;
    }
    recordings.clear();
}

// Unlike a recording, an effect that runs past the end keeps its start and is cut. With an effect
// of 4 s the show is 8 s long, the start is at 6, and the item ends at 8 instead of 10.
TEST_F(CFrameEditingTest, MusicEffectFromTheListEndsWithTheShow) {
    CMusicEffectList* list = m_frame->musicEffectLists().at(0);
    list->refresh(0);
    ASSERT_GT(list->getShownCount(), 0) << "the shipped catalogue";
    // The length is read from the catalogue and all times are multiples of it, so the test does
    // not depend on which effect comes first.
    const double length = list->getEffect(0)->getDuration();
    ASSERT_GT(length, 0);
    addPictures(1, 2 * length);
    m_frame->showTime(1.5 * length, true);
    list->Select(0);
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    event.SetEventObject(list);
    m_frame->ProcessWindowEvent(event);
    const CTrackListBoxMusicEffectRow& row = timeline().getMusicRow();
    ASSERT_EQ(row.getItemCount(), 1);
    CDynamicRowListBoxRowItem* item = row.getItem(0).get();
    ASSERT_TRUE(toTrackListBoxMusicEffectItem(item));
    EXPECT_NEAR(item->getFrom(), 1.5 * length, 1e-9);
    EXPECT_NEAR(item->getTo(), 2 * length, 1e-9);
    EXPECT_TRUE(m_frame->isModified());
}

// Cancelling the dialog must leave the project unmodified.
TEST_F(CFrameEditingTest, RecordOpensTheRecordDialogOnTheNullDevice) {
    addPictures(1, 6);
    CDialogAnswers answers;
    answers.on([](wxDialog& dialog, int& answer) {
        answer = wxID_CANCEL;
        return dynamic_cast<CRecordDialog*>(&dialog) != nullptr;
    });
    click("RecordButton");
    // ALSA's null device is an input device; without one the command says "No audio device
    // was found" instead.
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_EQ(answers.dialogs.size(), 1u);
    EXPECT_FALSE(m_frame->isModified());
}

// The steps depend on their order: the environment is changed first and the audio system refreshed
// after it, because the device list is built at the refresh.
TEST_F(CFrameEditingTest, RecordWithoutAnInputDeviceSaysSoAndOpensNothing) {
    addPictures(1, 6);
    // An ALSA configuration whose only device is a sound card that is not there: PortAudio,
    // started afresh over it, lists no input device. (Over a configuration without any device
    // PortAudio 19.6 fails an assertion.)
    lumi_test::CTempFolder alsa;
    std::ofstream(alsa.path("empty.conf")) << "pcm.default { type hw card 99 }\n";
    const peru::P<peru::media::ISystem>& system = getMediaSystem();
    ASSERT_TRUE(system);
    {
        lumi_test::CPinnedEnvironment environment;
        environment.set("ALSA_CONFIG_PATH", alsa.path("empty.conf"));
        system->refresh();
        CDialogAnswers answers;
        click("RecordButton");
        // Compares the whole list, so there must be this one message and no second.
        EXPECT_EQ(answers.messages, std::vector<wxString>{"No audio device was found"});
        EXPECT_TRUE(answers.dialogs.empty());
        EXPECT_FALSE(m_frame->isModified());
    }
    // The other tests of this process meet the machine's devices again.
    system->refresh();
    // Confirms that the refresh outside the block brought an input device back, which the test
    // that opens the record dialog needs.
    EXPECT_GT(system->getInputDevices()->getCount(), 0);
}

// The caption starts at 8 s in a show of 10 s, so at most 2 s are left, which the slider counts as
// 20 tenths. Moving the slider to its end must stretch the caption from 9 s to 10 s and leave its
// start alone.
TEST_F(CFrameEditingTest, EditSubtitleMayLastUntilTheShowEnds) {
    addPictures(1, 10);
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    text->setPlainText("caption", false);
    peru::P<CTrackListBoxSubtitleItem> subtitle =
        timeline().addSubtitleElements({text}, 8, 1, false);
    ASSERT_TRUE(subtitle);
    // Edit works on the selected item, so the selection decides which dialog opens.
    timeline().setSelection({subtitle});

    int maximum = 0;
    CDialogAnswers answers;
    answers.on([&maximum](wxDialog& dialog, int& answer) {
        auto* edit = dynamic_cast<CEditGraphicElementDialog*>(&dialog);
        if (!edit)
            return false;
        maximum = edit->getDurationSlider()->GetMax();
        edit->getDurationSlider()->SetValue(maximum);
        answer = wxID_OK;
        return true;
    });
    click("EditMovieButton");
    EXPECT_EQ(maximum, 20);  // tenths of a second
    EXPECT_DOUBLE_EQ(subtitle->getFrom(), 8);
    EXPECT_DOUBLE_EQ(subtitle->getTo(), 10);

    // Cancel changes nothing; with a picture first nothing opens.
    answers.on([](wxDialog&, int& answer) {
        answer = wxID_CANCEL;
        return true;
    });
    timeline().setSelection({timeline().getPicturesAt(1, false).at(0)});
    click("EditMovieButton");
    // Still 1 from the subtitle's dialog: Edit on a picture must not have opened another.
    EXPECT_EQ(answers.dialogs.size(), 1u);
}

// Credits are told apart by the address of their result object. Each step therefore puts in a
// clone and checks that the clone is on the timeline at its position and that the object at the
// other end is still the same one.
TEST_F(CFrameEditingTest, EditedCreditsReplaceTheCreditsAtTheirNewPosition) {
    addPictures(2, 5);
    peru::P<CCreditsWizardResult> start = credits(false, cp_begin, 3);
    peru::P<CCreditsWizardResult> end = credits(false, cp_end, 4);
    timeline().addCredits(start, 3);
    timeline().addCredits(end, 4);

    peru::P<CCreditsWizardResult> edited;
    // The clone keeps the position of `start`, so it has to take the place of the start credits.
    CCreditsWizardResult::clone(edited, *start);
    m_frame->placeEditedCredits(edited);
    ASSERT_EQ(timeline().getCreditsItems(cp_begin).size(), 1u);
    EXPECT_EQ(timeline().getCreditsItems(cp_begin)[0]->getCreditsResult().get(), edited.get());
    ASSERT_EQ(timeline().getCreditsItems(cp_end).size(), 1u);
    EXPECT_EQ(timeline().getCreditsItems(cp_end)[0]->getCreditsResult().get(), end.get());

    // Edit on the credits' subtitle runs the wizard on the credits it belongs to.
    const peru::P<CTrackListBoxSubtitleCreditsItem> caption =
        timeline().getCreditsItems(cp_begin)[0]->getCreditsSubtitle();
    ASSERT_TRUE(caption);
    timeline().setSelection({caption});
    CDialogAnswers answers;
    // The wizard is answered with OK without being shown, so what it returns is built from the
    // credits it was opened with. The position must come through unchanged.
    answers.on([](wxDialog& dialog, int& answer) {
        answer = wxID_OK;
        return dynamic_cast<CCreditsWizard*>(&dialog) != nullptr;
    });
    click("EditMovieButton");
    ASSERT_EQ(answers.dialogs.size(), 1u);
    ASSERT_EQ(timeline().getCreditsItems(cp_begin).size(), 1u);
    const peru::P<CCreditsWizardResult> rewritten =
        timeline().getCreditsItems(cp_begin)[0]->getCreditsResult();
    EXPECT_NE(rewritten.get(), edited.get());
    EXPECT_EQ(rewritten->getPosition(), cp_begin);
    EXPECT_EQ(timeline().getCreditsItems(cp_end)[0]->getCreditsResult().get(), end.get());
    // The timeline now holds the wizard's new object, so the comparisons that follow have to use
    // that one.
    edited = rewritten;

    // Moved to the end: the end credits are replaced, the start credits stay.
    peru::P<CCreditsWizardResult> moved;
    CCreditsWizardResult::clone(moved, *edited);
    // Only the position of the clone is changed. What gets replaced is decided by the new position
    // and not by the credits the clone was made from.
    moved->setPosition(cp_end);
    m_frame->placeEditedCredits(moved);
    EXPECT_EQ(timeline().getCreditsItems(cp_begin)[0]->getCreditsResult().get(), edited.get());
    ASSERT_EQ(timeline().getCreditsItems(cp_end).size(), 1u);
    EXPECT_EQ(timeline().getCreditsItems(cp_end)[0]->getCreditsResult().get(), moved.get());
}

}  // namespace
}  // namespace med
