// The slideshow's music dialog under Xvfb: the credits switches and "Adjust" follow the
// title count, and "Adjust" opens the durations dialog over the titles' summed length.
// Modal loops are answered by a hook that runs the test's steps.
#include "med/music/slideshow_select_music_dialog.h"

#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/xrc/xmlres.h>

#include "med/media/movie_disc_handler.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "moviedisc/preview/skin_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/paced_sink_device.h"
#include "support/pinned_environment.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace med {
namespace {

/// Runs the test's steps in place of the music dialog's modal loop and records the
/// durations dialogs it opens, cancelling them.
class CMusicDialogSteps : public wxModalDialogHook {
public:
    // Registers itself on construction, so modal dialogs opened from here until destruction pass
    // through Enter. An instance must therefore exist before dialog->run is called. The steps
    // receive the live dialog, and the id they return becomes the result of its modal call.
    explicit CMusicDialogSteps(std::function<int(CSlideshowSelectMusicDialog&)> steps)
        : m_steps(std::move(steps)) {
        Register();
    }
    ~CMusicDialogSteps() override { Unregister(); }

    std::vector<double> musicLengths;

protected:
    // wx calls this before a modal loop starts. Any value other than wxID_NONE skips the loop and
    // is handed back as the ShowModal result, so no user input is needed. Enter is re-entered in
    // the "Adjust" test: the steps run inside the call for the music dialog, and their click opens
    // the durations dialog, which lands here again.
    int Enter(wxDialog* dialog) override {
        if (auto* durations = dynamic_cast<CAdjustSlideDurationDialog*>(dialog)) {
            // The length is copied out now because the test reads it after run has returned, when
            // this dialog may no longer exist.
            musicLengths.push_back(durations->getMusicLength());
            return wxID_CANCEL;
        }
        if (auto* music = dynamic_cast<CSlideshowSelectMusicDialog*>(dialog))
            return m_steps(*music);
        // Dialogs of other classes keep their normal modal loop, so an unexpected message box
        // would block the test instead of being silently answered.
        return wxID_NONE;
    }
    // The base class declares this pure virtual, so it must be defined even though nothing has to
    // happen when a dialog closes.
    void Exit(wxDialog*) override {}

private:
    std::function<int(CSlideshowSelectMusicDialog&)> m_steps;
};

class CSlideshowSelectMusicDialogTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // The base suite comes first because the resource system needs a running wx application.
        // The handlers must be in place before a dialog is built from the loaded resources, since
        // they create the controls.
        lumi_test::CGuiTest::SetUpTestSuite();
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_MED_XRC));
    }
    void SetUp() override {
        // The folders are redirected before the editor application and the dialog are created, so
        // settings or temporary files looked up through these variables land in the test's own
        // folder.
        for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.set(name, home.path());
        registerMovieDiscHandler();
        ASSERT_TRUE(getMovieEditorApp());
        moviedisc::wx::preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
        frame = new wxFrame(nullptr, wxID_ANY, "owner");
        device = peru::newObject<lumi_test::CPacedSinkDevice>(
            &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
        moviedisc::wx::preview::SPlayerServices services{nullptr, device, nullptr, nullptr};
        dialog = new CSlideshowSelectMusicDialog(frame, &services);
    }
    void TearDown() override {
        // Destroy on a top-level window only queues the deletion until the event loop is idle. The
        // predicate below never becomes true, so the loop runs for its 50 ms and the queued
        // windows are deleted before the next test starts.
        dialog->Destroy();
        frame->Destroy();
        peru::testing::runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
    }

    /// A manager with titles of the given lengths (quiet 8-kHz tones).
    peru::P<CMusicManager> titles(const std::vector<double>& lengths) {
        // Files are named by index, t0.wav, t1.wav and so on, in one folder per test. A second
        // call in the same test would overwrite the first call's files. The checks use EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        auto manager = peru::newObject<CMusicManager>();
        for (size_t i = 0; i < lengths.size(); ++i) {
            const std::string path = files.path("t" + std::to_string(i) + ".wav");
            EXPECT_EQ(0, lumi_test::run("sox -n -r 8000 -c 1 '" + path + "' synth " +
                                        std::to_string(lengths[i]) + " sine 440"));
            manager->addItem(peru::newObject<CMusicItem>(wxFileName(path), nullptr, 1.0));
        }
        return manager;
    }
    bool enabled(const char* name) {
        // Enabled states are normally refreshed in idle time, which does not occur while the steps
        // run in place of the modal loop. Forcing the update here, children included, keeps
        // IsEnabled from returning a stale state.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dialog->FindWindow(XRCID(name))->IsEnabled();
    }
    static void click(wxWindow& window, const char* name) {
        // The event goes straight to the window's handler and is processed before click returns,
        // so a dialog opened by the button has already been answered by then. This route does not
        // check whether the button is enabled.
        wxCommandEvent event(wxEVT_BUTTON, XRCID(name));
        event.SetEventObject(window.FindWindow(XRCID(name)));
        window.GetEventHandler()->ProcessEvent(event);
    }

    lumi_test::CTempFolder home, files;
    lumi_test::CPinnedEnvironment environment;
    wxFrame* frame = nullptr;
    peru::P<lumi_test::CPacedSinkDevice> device;
    CSlideshowSelectMusicDialog* dialog = nullptr;
};

TEST_F(CSlideshowSelectMusicDialogTest, CreditsSwitchesAndAdjustFollowTheTitleCount) {
    peru::P<CMusicManager> manager = titles({1.0});
    CSlideDuration settings;
    // The four names match the four-element vectors compared at the end. A control added here
    // needs both of those counts raised.
    const char* controls[] = {"NoMusicStartCreditsCheckBox", "NoMusicEndCreditsCheckBox",
                              "AdjustToSlideshowButton", "MusicAdjustLabel"};
    std::vector<bool> withTitle, emptied;
    CMusicDialogSteps steps([&](CSlideshowSelectMusicDialog& music) {
        for (const char* name : controls)
            withTitle.push_back(enabled(name));
        // Row 0 is the only title, so removing it takes the dialog's list from one title to none
        // while the dialog is still open, and the same controls are asked again.
        music.selectRows({0});
        music.removeSelectedRows();
        for (const char* name : controls)
            emptied.push_back(enabled(name));
        return wxID_CANCEL;
    });
    // The steps end with wxID_CANCEL, so run answers false. The manager still holds its one title
    // afterwards: the removal was made in the dialog and is not carried over on cancel.
    EXPECT_FALSE(dialog->run(*manager, settings, 4));
    EXPECT_EQ(std::vector<bool>(4, true), withTitle);
    EXPECT_EQ(std::vector<bool>(4, false), emptied);
    EXPECT_FALSE(dialog->FindWindow(XRCID("EnableMusicCheckBox"))->IsShown());
    EXPECT_EQ(1, manager->getItemCount());
}

TEST_F(CSlideshowSelectMusicDialogTest, AdjustOpensTheDurationsOverTheSummedLength) {
    peru::P<CMusicManager> manager = titles({60.0, 90.5});
    CSlideDuration settings;
    CMusicDialogSteps steps([&](CSlideshowSelectMusicDialog& music) {
        // The click opens the durations dialog, which the hook cancels. The music dialog itself is
        // then accepted, so run still answers true.
        click(music, "AdjustToSlideshowButton");
        return wxID_OK;
    });
    EXPECT_TRUE(dialog->run(*manager, settings, 12));
    ASSERT_EQ(1u, steps.musicLengths.size());
    // The lengths of both titles are added: 60.0 + 90.5 = 150.5 seconds. The tolerance allows for
    // lengths that are read back from the sound files.
    EXPECT_NEAR(150.5, steps.musicLengths[0], 0.01);
    EXPECT_EQ(2, manager->getItemCount());
}

}  // namespace
}  // namespace med
