// The slide duration dialog under Xvfb over a test application object: the
// automatic labels as a table, the loop count's limits, the refused
// automatic mode, the transition choice, every field written back on OK and
// none on Cancel, the sliders' tenths, a run driven with the real pointer
// (xdotool), and a preview that loops.
#include "med/transitions/adjust_slide_duration_dialog.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "med/app_test_folders.h"
#include "med/music/music_manager.h"
#include "med/music/slideshow_select_music_dialog.h"
#include "med/shell/movie_editor_app.h"
#include "med/transitions/transition_test_writer.h"
#include "support/main_loop.h"

namespace med {
namespace {

using med_transitions_test::CTransitionDialogTest;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Runs the dialog modally over an application object and checks both what its controls show and
// what the settings hold afterwards. A test hands its user actions to runDialog as a function,
// which is queued, run inside the modal loop and followed by a closing button. Expectations on the
// dialog therefore belong inside that function, those on the settings after the call.
class CAdjustSlideDurationDialogTest : public CTransitionDialogTest {
protected:
    // The application is built from the folders' roots, so the folders have to exist first.
    void SetUp() override {
        CTransitionDialogTest::SetUp();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
    }
    void TearDown() override {
        // The reverse of SetUp: the fixture lets go of the application before the folders it was
        // built on, and the base class is torn down last.
        m_app = nullptr;
        m_folders.reset();
        CTransitionDialogTest::TearDown();
    }

    /// A dialog over `musicLength` seconds of music (no manager) and
    /// `slides` slides; `steps` run inside the modal loop, then `button`
    /// ends it when the dialog is still open.
    bool runDialog(CSlideDuration& settings, double musicLength, int slides,
                   const std::function<void(CAdjustSlideDurationDialog&)>& steps,
                   const char* button = "OKButton") {
        SSlideDurationDialogServices services;
        services.preview = m_services;
        // A plain pointer: m_app holds the object for as long as the dialog uses it.
        services.app = m_app.get();
        // Copied at the time of the call, so a test that wants its own music dialog sets
        // m_selectMusic before runDialog.
        services.selectMusic = m_selectMusic;
        CAdjustSlideDurationDialog dialog(m_frame, nullptr, musicLength, slides, services);
        // CallAfter only queues the function; it runs once dialog.run has entered the modal loop.
        // The IsModal check covers steps that closed the dialog themselves, for example by an
        // accepted OK: a second button press would then hit a dialog that has already ended.
        dialog.CallAfter([&dialog, steps, button] {
            steps(dialog);
            if (dialog.IsModal())
                click(dialog, button);
        });
        // Blocks until the dialog is closed. The answer is true after an accepted OK and false
        // after Cancel.
        return dialog.run(settings, 2);
    }
    // Finds the control by its resource name and checks its class as well, so a renamed control
    // and one of another type both fail with the name in the message.
    template <class T> static T& control(wxWindow& dialog, const char* name) {
        T* found = dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static std::string label(wxWindow& dialog, const char* name) {
        return control<wxStaticText>(dialog, name).GetLabel().utf8_string();
    }
    /// Sets the control and sends its event, as the user's change does.
    static void choose(wxWindow& dialog, const char* name) {
        auto& radio = control<wxRadioButton>(dialog, name);
        // wxWidgets sends no event for a value set from code; without the notify below, the dialog
        // would not react to the new mode.
        radio.SetValue(true);
        notify(radio, wxEVT_RADIOBUTTON, 1);
    }
    static void setLoops(wxWindow& dialog, int loops) {
        auto& spin = control<wxSpinCtrl>(dialog, "MusicLoopSpinCtrl");
        spin.SetValue(loops);
        // The spin control's handlers take a wxSpinEvent, so the event is built here. The count is
        // in the control and in the event's position, which must agree, as a handler may read
        // either. ProcessEvent handles it before it returns, so a caller can check the labels
        // right after.
        wxSpinEvent event(wxEVT_SPINCTRL, spin.GetId());
        event.SetEventObject(&spin);
        event.SetPosition(loops);
        spin.GetEventHandler()->ProcessEvent(event);
    }
    // Rows count from 0 and follow the order of offered(): row 2 stores all[2].
    static void selectTransition(wxWindow& dialog, int row) {
        auto& list = control<wxListBox>(dialog, "TransitionListbox");
        list.SetSelection(row);
        notify(list, wxEVT_LISTBOX, row);
    }
    // The value is in the slider's own units: tenths of a second for the two length sliders (25 is
    // stored as 2.5) and per cent for the proportion (40 is stored as 0.4).
    static void moveSlider(wxWindow& dialog, const char* name, int value) {
        auto& slider = control<wxSlider>(dialog, name);
        slider.SetValue(value);
        notify(slider, wxEVT_SLIDER, value);
    }

    // Declared before m_app, so that even without TearDown the application would be destroyed
    // first.
    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    // Empty unless a test assigns it; runDialog passes it on to the dialog.
    TSelectMusicDialogRunner m_selectMusic;
};

// The expected times follow from total = music × loops: a slide gets total × (1 − proportion) /
// slides, a transition total × proportion / (slides − 1), as ten slides have nine gaps. The first
// row gives 60 × 0.8 / 10 = 4.8 s and 60 × 0.2 / 9 = 1.33 s, shown as 00:04 and 00:01: fractions
// are cut, not rounded. A single slide has no gap and takes the whole music, 600 s or 10:00,
// whatever the proportion.
TEST_F(CAdjustSlideDurationDialogTest, AutomaticLabels) {
    struct SCase {
        int slides;
        double music;
        int loops;
        double proportion;
        bool transitions;
        int movedProportion;  // -1: the slider stays
        const char* slide;
        const char* transition;
    };
    const SCase cases[] = {
        {10, 60, 1, 0.2, true, -1, "Slides (00:04 min)", "Transitions (00:01 min)"},
        // 0.25 s slides become 1 s; the transitions keep their 0.28 s.
        {10, 5, 1, 0.5, true, -1, "Slides (00:01 min)", "Transitions (00:00 min)"},
        {10, 60, 1, 0.2, false, -1, "Slides (00:06 min)", "Transitions (00:00 min)"},
        {10, 60, 3, 0.2, true, -1, "Slides (00:14 min)", "Transitions (00:04 min)"},
        {2, 600, 1, 0.0, true, -1, "Slides (05:00 min)", "Transitions (00:00 min)"},
        {1, 600, 1, 0.5, true, -1, "Slides (10:00 min)", "Transitions (00:00 min)"},
        {10, 60, 1, 0.2, true, 50, "Slides (00:03 min)", "Transitions (00:03 min)"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        CSlideDuration settings;
        settings.setMusicLoopCount(c.loops);
        settings.setTransitionProportion(c.proportion);
        // Without transitions the proportion of 0.2 no longer counts: the slides share all of the
        // music, 60 / 10 = 6 s.
        settings.setTransitionsUsedForTesting(c.transitions);
        runDialog(
            settings, c.music, c.slides,
            [&](CAdjustSlideDurationDialog& dialog) {
                // Moving the slider to 50 replaces the stored 0.2 while the dialog is open: 60 ×
                // 0.5 / 10 = 3 s for a slide and 60 × 0.5 / 9 = 3.33 s for a transition.
                if (c.movedProportion >= 0)
                    moveSlider(dialog, "ProportionSlider", c.movedProportion);
                EXPECT_EQ(label(dialog, "PictureLengthValueLabel"), c.slide) << "case " << i;
                EXPECT_EQ(label(dialog, "TransitionLengthValueLabel"), c.transition)
                    << "case " << i;
            },
            "CancelButton");
    }
    // Playing the music twice doubles the times at once.
    CSlideDuration settings;
    settings.setTransitionProportion(0.2);
    runDialog(
        settings, 60, 10,
        [&](CAdjustSlideDurationDialog& dialog) {
            // The exact times double from 4.8 to 9.6 s and from 1.33 to 2.67 s. As the labels cut
            // the fraction, they go from 00:04 to 00:09 and from 00:01 to 00:02.
            setLoops(dialog, 2);
            EXPECT_EQ(label(dialog, "PictureLengthValueLabel"), "Slides (00:09 min)");
            EXPECT_EQ(label(dialog, "TransitionLengthValueLabel"), "Transitions (00:02 min)");
        },
        "CancelButton");
}

TEST_F(CAdjustSlideDurationDialogTest, LoopCountOutsideOneToFiveHundredIsRefused) {
    struct SCase {
        int loops;
        bool accepted;
    };
    // Both sides of both limits: 0 and 501 are just outside, 1 and 500 just inside.
    for (const SCase& c : {SCase{0, false}, SCase{501, false}, SCase{1, true}, SCase{500, true}}) {
        // The recorded messages belong to the fixture and would otherwise carry over from the case
        // before.
        m_answers.messages.clear();
        CSlideDuration settings;
        bool stayedOpen = false;
        const bool confirmed = runDialog(
            settings, 60, 10,
            [&](CAdjustSlideDurationDialog& dialog) {
                setLoops(dialog, c.loops);
                click(dialog, "OKButton");
                // Has to be read in here: after a refusal runDialog presses Cancel, and by the
                // time it returns the dialog is closed in either case.
                stayedOpen = dialog.IsModal();
            },
            "CancelButton");
        // A refused count ends with that Cancel and so answers false; an accepted one was already
        // confirmed by the click on OK, and Cancel is not pressed.
        EXPECT_EQ(confirmed, c.accepted) << c.loops;
        EXPECT_EQ(stayedOpen, !c.accepted) << c.loops;
        if (c.accepted) {
            EXPECT_TRUE(m_answers.messages.empty()) << c.loops;
            EXPECT_EQ(settings.getMusicLoopCount(), c.loops);
            continue;
        }
        ASSERT_EQ(m_answers.messages.size(), 1u) << c.loops;
        EXPECT_EQ(m_answers.messages[0].caption, "Error");
        EXPECT_EQ(m_answers.messages[0].text,
                  "The following errors were found:\n\nThe number of times the music should be "
                  "looped must be between 1 and 500.");
        // The refused count has not reached the settings, which still hold their initial 1.
        EXPECT_EQ(settings.getMusicLoopCount(), 1);
    }
}

TEST_F(CAdjustSlideDurationDialogTest, AutomaticModeNeedsTwoSlidesAndMusic) {
    // One slide: the stored automatic mode is cleared at once, even on Cancel.
    CSlideDuration settings;
    // Stored as automatic although one slide is too few, so the dialog has to correct the mode
    // when it opens.
    settings.setAutoLengthEnabled(true);
    runDialog(
        settings, 60, 1,
        [&](CAdjustSlideDurationDialog& dialog) {
            EXPECT_TRUE(control<wxRadioButton>(dialog, "ManuellDuration").GetValue());
            // Choosing the mode by hand is refused too, and the manual button is checked again
            // before the event returns.
            choose(dialog, "CheckBoxAutoLength");
            EXPECT_TRUE(control<wxRadioButton>(dialog, "ManuellDuration").GetValue());
        },
        "CancelButton");
    EXPECT_FALSE(settings.isAutoLengthEnabled());
    // Exactly one message for the opening and the choice together.
    ASSERT_EQ(m_answers.messages.size(), 1u);
    EXPECT_EQ(m_answers.messages[0].caption, "Could not enable automatic adaption");
    EXPECT_EQ(m_answers.messages[0].style, wxOK | wxICON_INFORMATION);

    // No music: the offered music dialog is opened, and without music the
    // mode stays manual.
    getModalDialogs().messageBox = [](const wxString&, const wxString&, long, wxWindow*) {
        // Accepts the offer to choose music, for the rest of this test.
        return int(wxYES);
    };
    int musicDialogs = 0;
    // Stands in for the music dialog. It checks that the dialog passes on its own music length and
    // slide count, and its false means that no music was chosen.
    m_selectMusic = [&](wxWindow*, const peru::P<CMusicManager>&, CSlideDuration&, double length,
                        int slides) {
        ++musicDialogs;
        EXPECT_EQ(length, 0.0);
        EXPECT_EQ(slides, 10);
        return false;
    };
    CSlideDuration second;
    // The refused mode does not block OK: the dialog is confirmed and stores the manual mode.
    EXPECT_TRUE(runDialog(second, 0, 10, [&](CAdjustSlideDurationDialog& dialog) {
        choose(dialog, "CheckBoxAutoLength");
        EXPECT_TRUE(control<wxRadioButton>(dialog, "ManuellDuration").GetValue());
    }));
    EXPECT_EQ(musicDialogs, 1);
    EXPECT_FALSE(second.isAutoLengthEnabled());

    // Enough of both: automatic, and the panels follow.
    CSlideDuration third;
    EXPECT_TRUE(runDialog(third, 60, 10, [&](CAdjustSlideDurationDialog& dialog) {
        choose(dialog, "CheckBoxAutoLength");
        // The two panels exclude each other: the proportion counts in automatic mode, the fixed
        // durations in manual mode.
        EXPECT_TRUE(dialog.FindWindow(XRCID("PanelProportion"))->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(XRCID("PanelDuration"))->IsEnabled());
    }));
    EXPECT_TRUE(third.isAutoLengthEnabled());
}

TEST_F(CAdjustSlideDurationDialogTest, YesToTheMusicQuestionOpensTheSlideshowMusicDialog) {
    // The editor's own music dialog: it is answered by the hook instead of a loop.
    class CMusicDialogAnswer : public wxModalDialogHook {
    public:
        // Registered for the lifetime of `answer`, which is declared before the dialog and so
        // outlives it.
        CMusicDialogAnswer() { Register(); }
        ~CMusicDialogAnswer() override { Unregister(); }
        int opened = 0;

    protected:
        int Enter(wxDialog* dialog) override {
            // The hook sees each modal dialog, the one under test included. wxID_NONE lets that
            // one open normally; another value would become its result without showing it.
            if (!dynamic_cast<CSlideshowSelectMusicDialog*>(dialog))
                return wxID_NONE;
            ++opened;
            // Ends the music dialog with Cancel before it is shown, so no nested loop waits for
            // input.
            return wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
    } answer;
    getModalDialogs().messageBox = [](const wxString&, const wxString&, long, wxWindow*) {
        return int(wxYES);
    };
    // Built by hand rather than through runDialog: selectMusic stays unset and a music manager is
    // passed, which leads to the editor's own dialog.
    SSlideDurationDialogServices services;
    services.preview = m_services;
    services.app = m_app.get();
    CAdjustSlideDurationDialog dialog(m_frame, peru::newObject<CMusicManager>(), 0, 10,
                                      services);
    dialog.CallAfter([&dialog] {
        choose(dialog, "CheckBoxAutoLength");
        // Cancelled without music: the mode stays manual.
        EXPECT_TRUE(control<wxRadioButton>(dialog, "ManuellDuration").GetValue());
        click(dialog, "CancelButton");
    });
    CSlideDuration settings;
    EXPECT_FALSE(dialog.run(settings, 2));
    EXPECT_EQ(answer.opened, 1);
}

TEST_F(CAdjustSlideDurationDialogTest, TransitionChoice) {
    const std::vector<peru::P<CPluginItem>> all = offered();
    // The "no transition" item opens with random checked and stores none.
    CSlideDuration settings;
    // This item is not among the offered rows, so it cannot be selected in the list.
    settings.setTransition(m_plugins->getSpecialTransition1());
    EXPECT_TRUE(runDialog(settings, 60, 10, [&](CAdjustSlideDurationDialog& dialog) {
        EXPECT_TRUE(control<wxCheckBox>(dialog, "RandomTransitionCheckbox").GetValue());
    }));
    EXPECT_FALSE(settings.getTransition());

    // A catalogue transition is selected, previewed once, and kept.
    m_samples.clear();
    // all[3] is expected at row 3, as the list keeps the order of offered().
    settings.setTransition(all[3]);
    EXPECT_TRUE(runDialog(settings, 60, 10, [&](CAdjustSlideDurationDialog& dialog) {
        EXPECT_FALSE(control<wxCheckBox>(dialog, "RandomTransitionCheckbox").GetValue());
        EXPECT_EQ(control<wxListBox>(dialog, "TransitionListbox").GetSelection(), 3);
        // The preview is built with a delay, so the loop has to run before OK closes the dialog. A
        // timeout shows up in the sample count below.
        runMainLoopUntil([&] { return !m_samples.empty(); }, std::chrono::milliseconds(2000));
    }));
    ASSERT_EQ(m_samples.size(), 1u);
    EXPECT_EQ(m_samples[0].transition, all[3]);
    EXPECT_EQ(settings.getTransition(), all[3]);
}

TEST_F(CAdjustSlideDurationDialogTest, EveryFieldWrittenBackOnOkOnly) {
    const std::vector<peru::P<CPluginItem>> all = offered();
    CSlideDuration original;
    // Deliberately between two slider steps: 2.35 s is shown as 23 tenths, the rest being cut.
    // Cancel must keep 2.35, while OK stores 2.3 although nobody touched that slider.
    original.setPictureDuration(2.35);
    original.setTransitionDuration(1.5);
    original.setTransitionProportion(0.3);
    original.setAutoLengthEnabled(false);
    original.setMusicLoopCount(2);
    original.setTransition(all[1]);
    original.setRandomPlugins({all[0]});
    original.setKenBurnsEffectType(1);
    original.setKenBurnsEnabled(true);
    original.setBackgroundEnabled(true);
    original.setBackgroundAutomaticColour(false);
    original.setBackgroundColour(wxColour(10, 20, 30));
    original.setGlobalFadeInOut(false);
    original.setBackgroundCastShadows(false);
    // One set of edits for both runs, so that only the closing button makes the difference.
    const auto change = [&](CAdjustSlideDurationDialog& dialog) {
        EXPECT_EQ(control<wxSlider>(dialog, "PictureLengthSlider").GetValue(), 23);
        EXPECT_EQ(label(dialog, "PictureLengthStaticText"), "2.3");
        moveSlider(dialog, "TransitionLengthSlider", 25);
        moveSlider(dialog, "ProportionSlider", 40);
        setLoops(dialog, 3);
        choose(dialog, "ChangeAll");
        // The combo box and the two check boxes are set without an event; their values still have
        // to arrive on OK.
        control<wxComboBox>(dialog, "KenBurnsComboBox").SetSelection(3);
        control<wxCheckBox>(dialog, "CheckBoxVideoFadeInOut").SetValue(true);
        control<wxCheckBox>(dialog, "EnableShadowsCheckBox").SetValue(true);
        selectTransition(dialog, 2);
    };

    // Works on a copy, as the second run needs the original values again.
    CSlideDuration cancelled = original;
    EXPECT_FALSE(runDialog(cancelled, 60, 10, change, "CancelButton"));
    EXPECT_EQ(cancelled.getPictureDuration(), 2.35);
    EXPECT_EQ(cancelled.getTransitionDuration(), 1.5);
    EXPECT_EQ(cancelled.getTransitionProportion(), 0.3);
    EXPECT_EQ(cancelled.getMusicLoopCount(), 2);
    EXPECT_EQ(cancelled.getTransition(), all[1]);
    EXPECT_FALSE(cancelled.isChangeModifiedSlides());
    EXPECT_EQ(cancelled.getKenBurnsEffectType(), 1);
    EXPECT_FALSE(cancelled.isGlobalFadeInOut());
    EXPECT_FALSE(cancelled.isBackgroundCastShadows());
    // Nothing is remembered either.
    EXPECT_FALSE(m_app->isLastKenBurns());

    CSlideDuration settings = original;
    ASSERT_TRUE(runDialog(settings, 60, 10, change));
    EXPECT_DOUBLE_EQ(settings.getPictureDuration(), 2.3);
    EXPECT_DOUBLE_EQ(settings.getTransitionDuration(), 2.5);
    EXPECT_DOUBLE_EQ(settings.getTransitionProportion(), 0.4);
    EXPECT_FALSE(settings.isAutoLengthEnabled());
    EXPECT_TRUE(settings.isChangeModifiedSlides());
    EXPECT_EQ(settings.getMusicLoopCount(), 3);
    EXPECT_EQ(settings.getTransition(), all[2]);
    // Choosing a single transition leaves the random set as it was.
    EXPECT_EQ(settings.getRandomPlugins(), original.getRandomPlugins());
    EXPECT_EQ(settings.getKenBurnsEffectType(), 3);
    EXPECT_TRUE(settings.isKenBurnsEnabled());
    EXPECT_TRUE(settings.isGlobalFadeInOut());
    EXPECT_TRUE(settings.isBackgroundEnabled());
    EXPECT_FALSE(settings.isBackgroundAutomaticColour());
    EXPECT_TRUE(settings.isBackgroundCastShadows());
    EXPECT_EQ(settings.getBackgroundColour(), wxColour(10, 20, 30));
    // The application remembers the choices for the next slides.
    EXPECT_TRUE(m_app->isLastKenBurns());
    EXPECT_DOUBLE_EQ(m_app->getSinglePictureDuration(), 2.3);
    // The remembered names come from the random set, all[0], not from the selected transition,
    // all[2].
    const wxArrayString remembered = m_app->getLastRandomPlugins();
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0], all[0]->getDisplayName());

    // Without a background the colour is stored as black and no shadows.
    settings.setBackgroundEnabled(false);
    // Contradicts the background switched off above; OK resolves it by clearing the shadows, with
    // no edit in the dialog.
    settings.setBackgroundCastShadows(true);
    ASSERT_TRUE(runDialog(settings, 60, 10, [](CAdjustSlideDurationDialog&) {}));
    EXPECT_EQ(settings.getBackgroundColour(), *wxBLACK);
    EXPECT_FALSE(settings.isBackgroundCastShadows());
}

/// Clicks the control with the real pointer (xdotool) and lets the click arrive.
void clickWithPointer(wxWindow& control) {
    const wxRect rect = control.GetScreenRect();
    // A failed ASSERT leaves this helper only, not the calling test.
    ASSERT_TRUE(wxRect(wxGetDisplaySize()).Contains(rect)) << "off the test display";
    // Half the height is used for x as well, which hits the mark at the left end of a wide radio
    // button: a control at (20, 40) of 300 × 24 is clicked at (32, 52).
    const std::string command = "xdotool mousemove " + std::to_string(rect.x + rect.height / 2) +
                                " " + std::to_string(rect.y + rect.height / 2) +
                                " click 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The click comes back through the X server and is handled only while the main loop runs.
    runMainLoopFor(std::chrono::milliseconds(400));
}

TEST_F(CAdjustSlideDurationDialogTest, DrivenWithTheRealPointer) {
    CSlideDuration settings;
    EXPECT_TRUE(runDialog(
        settings, 60, 10,
        [&](CAdjustSlideDurationDialog& dialog) {
            // The test display is small: the dialog goes to its corner.
            dialog.Move(0, 0);
            // The move has to take effect before screen positions are read for the pointer.
            runMainLoopFor(std::chrono::milliseconds(400));
            clickWithPointer(*dialog.FindWindow(XRCID("CheckBoxAutoLength")));
            EXPECT_TRUE(dialog.FindWindow(XRCID("PanelProportion"))->IsEnabled());
            wxWindow& ok = *dialog.FindWindow(XRCID("OKButton"));
            // If OK lies off the small display it is not clicked here, and runDialog presses it
            // instead.
            if (wxRect(wxGetDisplaySize()).Contains(ok.GetScreenRect()))
                clickWithPointer(ok);
        },
        "OKButton"));
    EXPECT_TRUE(settings.isAutoLengthEnabled());
}

TEST_F(CAdjustSlideDurationDialogTest, ThePreviewPlaysTheChosenTransitionInALoop) {
    m_playPreviews = true;
    CSlideDuration settings;
    settings.setTransition(offered()[0]);
    runDialog(
        settings, 60, 10,
        [&](CAdjustSlideDurationDialog& dialog) {
            auto* panel = dialog.getPreview()->getPanel();
            ASSERT_NE(panel, nullptr);
            // A failed ASSERT leaves only this function; runDialog still presses Cancel, so the
            // modal loop ends.
            ASSERT_TRUE(runMainLoopUntil([&] { return panel->isPlaying(); },
                                         std::chrono::milliseconds(3000)));
            // Past the 5-s sample it is still playing.
            runMainLoopFor(std::chrono::milliseconds(6000));
            EXPECT_TRUE(panel->isPlaying());
        },
        "CancelButton");
    // The repeat comes from the one panel playing on, not from a second preview being shown.
    EXPECT_EQ(m_shown.size(), 1u);
}

}  // namespace
}  // namespace med
