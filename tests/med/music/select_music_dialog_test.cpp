// The music dialog under Xvfb over the engine stand-in: adding files on the worker thread,
// dropped folders, moving, shuffling, the credits switches, Cancel, and the preview. The
// modal loop is answered by a hook that runs the test's steps on the built dialog.
#include "med/music/select_music_dialog.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "med/media/movie_disc_handler.h"
#include "med/music/i_update_slideshow_select_music_dialog.h"
#include "med/music/music_manager.h"
#include "med/remote_test_files.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/skin_manager.h"
#include "peru/array.h"
#include "peru/mersenne_twister_random_number_generator.h"
#include "peru/uri_to_path.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/paced_sink_device.h"
#include "support/pinned_environment.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace {

using med::CMusicItem;
using med::CMusicManager;
using med::CSelectMusicDialog;

/// The main window's variant as the tests need it: music always on, the row count heard,
/// the file dialog and the message box answered.
class CTestMusicDialog : public CSelectMusicDialog, public med::IUpdateSlideshowSelectMusicDialog {
public:
    // The object is its own listener: registering it here makes the dialog report row counts back
    // to onTrackCountChanged(), and the tests read them from the counts.
    CTestMusicDialog(wxWindow* parent, const moviedisc::wx::preview::SPlayerServices* services)
        : CSelectMusicDialog(parent, services) {
        setRowCountListener(this);
    }
    bool isMusicEnabled() override { return true; }
    void onTrackCountChanged(int32_t count) override { counts.push_back(count); }

    std::vector<int> counts;
    std::vector<std::string> messages;
    peru::P<peru::IArray> chosen;

protected:
    // Answers with the array the test prepared and opens no file dialog. The pointer is null until
    // a test sets it.
    peru::P<peru::IArray> chooseFiles(const wxString&, const wxString&,
                                      const wxArrayString&) override {
        return chosen;
    }
    // Joins caption and text with a bar, so one string comparison covers both.
    void showFailedFiles(const wxString& caption, const wxString& text) override {
        messages.push_back((caption + "|" + text).utf8_string());
    }
};

/// Runs `steps` in place of the modal loop and ends it with their answer.
class CModalSteps : public wxModalDialogHook {
public:
    // The hook takes effect as soon as it is constructed and ends with its scope, so it has to be
    // created before run() is called. The steps are stored before Register(), so they are ready
    // whenever the hook is entered.
    explicit CModalSteps(std::function<int(wxDialog&)> steps) : m_steps(std::move(steps)) {
        Register();
    }
    ~CModalSteps() override { Unregister(); }

protected:
    // wxWidgets takes any value other than wxID_NONE as the answer of ShowModal() and skips the
    // real loop. The steps therefore run on a dialog that is built but not yet shown.
    int Enter(wxDialog* dialog) override {
        // Other dialogs (the file collector's progress) run as they are.
        return dynamic_cast<CSelectMusicDialog*>(dialog) ? m_steps(*dialog) : wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxDialog&)> m_steps;
};

peru::P<peru::IURI> uriOf(const std::string& path) {
    return peru::pathToURIViaSystem(peru::String::fromUTF8(path.c_str(), int(path.size())));
}

class CSelectMusicDialogTest : public lumi_test::CGuiTest {
protected:
    // The handlers and the resource file are loaded once for the whole suite, after the base class
    // has set up the GUI. The dialogs are built from these resources.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_MED_XRC));
    }

    void SetUp() override {
        // The folders are redirected before the application object is fetched, so that what it
        // stores lands in the temporary home.
        for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.set(name, home.path());
        med::registerMovieDiscHandler();
        ASSERT_TRUE(med::getMovieEditorApp());
        moviedisc::wx::preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
        frame = new wxFrame(nullptr, wxID_ANY, "owner");
        // Sound goes to a sink paced by the monotonic clock, so the preview can play without sound
        // hardware.
        device = peru::newObject<lumi_test::CPacedSinkDevice>(
            &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
        moviedisc::wx::preview::SPlayerServices services{nullptr, device, nullptr, nullptr};
        dialog = new CTestMusicDialog(frame, &services);
    }
    void TearDown() override {
        // The dialog goes before the frame that owns it. Destroy() on a top-level window only
        // marks it for deletion, so the main loop has to run for a moment afterwards; the
        // condition is constantly false, which makes it run the full 50 ms.
        dialog->Destroy();
        frame->Destroy();
        peru::testing::runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
    }

    /// A sox tone of `seconds` in the test's folder.
    std::string tone(const std::string& name, double seconds) {
        const std::string path = files.path(name);
        // sox chooses the file format from the extension, so the same helper makes WAV and MP3
        // files. The quotes allow names with spaces.
        EXPECT_EQ(0, lumi_test::run("sox -n -r 44100 -c 2 '" + path + "' synth " +
                                    std::to_string(seconds) + " sine 440"));
        return path;
    }
    // The factor 1.0 is within the accepted range, so the item is built without a loudness
    // analysis.
    peru::P<CMusicItem> item(const std::string& name, double seconds) {
        return med::createMusicItem(wxString::FromUTF8(tone(name, seconds)), nullptr, 1.0);
    }
    /// A manager with the titles a, b, c and d.
    peru::P<CMusicManager> fourTitles() {
        auto manager = peru::newObject<CMusicManager>();
        for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
            manager->addItem(item(name, 1));
        return manager;
    }
    // Reads the dialog's rows, not the manager, so a test can see the order while the steps are
    // still running.
    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (int row = 0; row < dialog->getRowCount(); ++row)
            result.push_back(dialog->getItem(row)->getTitle().utf8_string());
        return result;
    }
    bool enabled(const char* button) {
        // The buttons get their state from update events, which normally arrive when the loop is
        // idle. No loop runs during the steps, so the update is forced here; without it the state
        // could be that of an earlier selection.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dialog->FindWindow(XRCID(button))->IsEnabled();
    }
    wxCheckBox* checkBox(const char* name) { return XRCCTRL(*dialog, name, wxCheckBox); }

    lumi_test::CTempFolder home, files;
    lumi_test::CPinnedEnvironment environment;
    wxFrame* frame = nullptr;
    peru::P<lumi_test::CPacedSinkDevice> device;
    // A plain pointer, because wxWidgets owns its windows; TearDown() releases it through
    // Destroy().
    CTestMusicDialog* dialog = nullptr;
};

TEST_F(CSelectMusicDialogTest, AddedFilesAreAnalysedOnTheWorkerAndTheCorruptOneIsNamed) {
    peru::P<peru::IArray> uris = peru::CArray::create();
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"one.wav", 1.5}, {"two.mp3", 2.0}, {"three.wav", 0.5}})
        uris->add(uriOf(tone(name, seconds)).get());
    files.write("corrupt.mp3", std::string(2048, '\0'));
    // The corrupt file sits between two good ones, giving one, corrupt, two, three. This shows
    // that a failure does not stop the files behind it and leaves no gap in the list.
    uris->insert(1, uriOf(files.path("corrupt.mp3")).get());

    auto manager = peru::newObject<CMusicManager>();
    CModalSteps steps([&](wxDialog&) {
        // The call returns only when the files have been dealt with, so the steps can answer OK
        // right after it.
        dialog->addFiles(uris.get());
        return wxID_OK;
    });
    ASSERT_TRUE(dialog->run(*manager));
    ASSERT_EQ(3, manager->getItemCount());
    EXPECT_EQ("one", manager->getItem(0)->getTitle());
    EXPECT_EQ("two", manager->getItem(1)->getTitle());
    EXPECT_EQ("three", manager->getItem(2)->getTitle());
    EXPECT_NEAR(2.0, manager->getItem(1)->getDuration(), 0.05);
    EXPECT_LE(manager->getItem(1)->getVolumeFactor(), 2.0);
    ASSERT_EQ(1u, dialog->messages.size());
    EXPECT_EQ("Error while opening|Following files couldn't be opened. Either no codec is "
              "installed or the file is erroneous.\n\ncorrupt.mp3\n",
              dialog->messages[0]);
    // The listener hears one count for each row added. The corrupt file adds no row and so causes
    // no call.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), dialog->counts);
}

TEST_F(CSelectMusicDialogTest, RemoteFilesAreCopiedToTheMusicFolderAndAFailedCopyEndsTheRun) {
    // Declared first, so it is still there when the dialog copies the remote files, and it goes
    // away last.
    med_test::CRemoteFileSystem remote;
    peru::P<peru::IArray> uris = peru::CArray::create();
    uris->add(uriOf(tone("here.wav", 0.5)).get());
    uris->add(med_test::CRemoteFileSystem::uriOf(tone("far.wav", 0.75)).get());
    // This file is not created, so its copy has to fail. The one after it exists and is readable,
    // yet it is missing from the result because the run ends at the failed copy.
    uris->add(med_test::CRemoteFileSystem::uriOf(files.path("gone.wav")).get());
    uris->add(uriOf(tone("never.wav", 0.5)).get());
    auto manager = peru::newObject<CMusicManager>();
    CModalSteps steps([&](wxDialog&) {
        dialog->addFiles(uris.get());
        return wxID_OK;
    });
    ASSERT_TRUE(dialog->run(*manager));
    ASSERT_EQ(2, manager->getItemCount());
    EXPECT_EQ("here", manager->getItem(0)->getTitle());
    // The item refers to the copy in the user's music folder, under its old name, and not to the
    // remote source.
    const wxFileName copy = manager->getItem(1)->getFile();
    EXPECT_EQ("far.wav", copy.GetFullName());
    EXPECT_EQ(med::getMovieEditorApp()->getUserMusicFolder().GetPath(), copy.GetPath());
    EXPECT_TRUE(copy.FileExists());
    // A failed copy is not reported as a file that couldn't be opened.
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(CSelectMusicDialogTest, ADroppedFolderAddsTheAudioFilesBelowIt) {
    std::filesystem::create_directories(files.path("album/disc 2"));
    tone("album/01.wav", 0.5);
    tone("album/disc 2/02.mp3", 0.5);
    // The text file is passed over silently: it must appear neither among the titles nor in the
    // message about failed files.
    files.write("album/cover.txt", "not music");
    tone("single.wav", 0.5);
    CModalSteps steps([&](wxDialog&) {
        // The event owns the array.
        auto* dropped = new wxString[2]{wxString::FromUTF8(files.path("album")),
                                        wxString::FromUTF8(files.path("single.wav"))};
        // The count has to match the array length. ProcessEvent() handles the drop at once, so the
        // rows exist when the steps return.
        wxDropFilesEvent drop(wxEVT_DROP_FILES, 2, dropped);
        dialog->GetEventHandler()->ProcessEvent(drop);
        return wxID_OK;
    });
    auto manager = peru::newObject<CMusicManager>();
    ASSERT_TRUE(dialog->run(*manager));
    std::vector<std::string> found;
    for (int i = 0; i < manager->getItemCount(); ++i)
        found.push_back(manager->getItem(i)->getTitle().utf8_string());
    // Sorted because the order in which a folder is walked is not part of the check.
    std::sort(found.begin(), found.end());
    EXPECT_EQ((std::vector<std::string>{"01", "02", "single"}), found);
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(CSelectMusicDialogTest, MovingStopsAtTheFirstAndTheLastRow) {
    peru::P<CMusicManager> manager = fourTitles();
    CModalSteps steps([&](wxDialog&) {
        EXPECT_EQ((std::vector<int>{3}), dialog->getSelectedRows());  // the last one added
        EXPECT_FALSE(enabled("MoveDownMusicButton"));
        EXPECT_TRUE(enabled("MoveUpMusicButton"));
        // Moving down from the last row changes nothing; it does not wrap to the top.
        dialog->moveSelectedRows(1);
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), titles());

        dialog->selectRows({0});
        EXPECT_FALSE(enabled("MoveUpMusicButton"));
        dialog->moveSelectedRows(-1);
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), titles());

        // The selected rows move as a block and stay selected: b and c pass a, and the selection
        // goes from 1 and 2 to 0 and 1. Once the block touches the top it stays put as a whole. If
        // row 1 moved by itself, it would change places with the selected row 0 and give c, b, a,
        // d.
        dialog->selectRows({1, 2});
        EXPECT_TRUE(enabled("MoveUpMusicButton"));
        dialog->moveSelectedRows(-1);
        EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "d"}), titles());
        EXPECT_EQ((std::vector<int>{0, 1}), dialog->getSelectedRows());
        dialog->moveSelectedRows(-1);
        EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "d"}), titles());

        // The selected rows need not be neighbours. From b, c, a, d, row 2 passes d and row 0
        // passes c, which gives c, b, d, a with rows 1 and 3 selected.
        dialog->selectRows({0, 2});
        dialog->moveSelectedRows(1);
        EXPECT_EQ((std::vector<std::string>{"c", "b", "d", "a"}), titles());
        EXPECT_EQ((std::vector<int>{1, 3}), dialog->getSelectedRows());
        // One selected row at the end is enough to disable the button, although row 1 could still
        // move.
        EXPECT_FALSE(enabled("MoveDownMusicButton"));
        return wxID_OK;
    });
    // OK hands the new order back to the manager.
    ASSERT_TRUE(dialog->run(*manager));
    EXPECT_EQ("c", manager->getItem(0)->getTitle());
    EXPECT_EQ("a", manager->getItem(3)->getTitle());
}

TEST_F(CSelectMusicDialogTest, ShuffleWithAFixedSeedGivesTheKnownOrder) {
    // The generator's first numbers from 5489 are std::mt19937's: 3499211612, 581869302,
    // 3890346734; row r goes to place next() % (r + 1).
    auto generator = peru::newObject<peru::CMersenneTwisterRandomNumberGenerator>();
    generator->seed(5489);
    // The generator is captured by value, so the function holds its own reference. The dialog
    // keeps the function until TearDown(), after this test's locals are gone.
    dialog->setRandomSourceForTesting([generator] { return generator->next(); });
    peru::P<CMusicManager> manager = fourTitles();
    CModalSteps steps([&](wxDialog&) {
        EXPECT_TRUE(enabled("RandomButton"));
        // The remainders follow from the three numbers. The first is even, so row 1 goes to 0; the
        // second has the digit sum 42 and is divisible by 3, so row 2 goes to 0; the third ends in
        // 34, which leaves 2 modulo 4, so row 3 goes to 2. Each row is inserted at its place and
        // pushes the later ones down.
        dialog->shuffleRows();
        // Places 0, 0, 2 for b, c, d: [b, a], [c, b, a], [c, b, d, a].
        EXPECT_EQ((std::vector<std::string>{"c", "b", "d", "a"}), titles());
        // After a shuffle the first row is selected, whichever title landed there.
        EXPECT_EQ((std::vector<int>{0}), dialog->getSelectedRows());
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->run(*manager));
    EXPECT_EQ("a", manager->getItem(0)->getTitle());  // Cancel keeps the order
}

TEST(CSelectMusicDialogShuffleTest, EveryRowLandsInEveryPlaceAlike) {
    auto generator = peru::newObject<peru::CMersenneTwisterRandomNumberGenerator>();
    // The fixed seed makes the counts the same on each run, so the limits below cannot fail by
    // chance.
    generator->seed(20261217);
    std::array<std::array<int, 4>, 4> landed{};
    const int runs = 10000;
    for (int run = 0; run < runs; ++run) {
        const std::vector<int> order =
            CSelectMusicDialog::shuffledOrder(4, [&] { return generator->next(); });
        // The first index is the row and the second the place where it landed; order[place] names
        // the row found there.
        for (int place = 0; place < 4; ++place)
            ++landed[size_t(order[size_t(place)])][size_t(place)];
    }
    // Each pair should come up in about 2500 of the 10000 runs. The standard deviation of such a
    // share is about 0.0043, so a tolerance of 0.02 leaves more than four of them while still
    // showing a clear bias.
    for (int row = 0; row < 4; ++row)
        for (int place = 0; place < 4; ++place)
            EXPECT_NEAR(0.25, landed[size_t(row)][size_t(place)] / double(runs), 0.02)
                << "row " << row << " place " << place;
    // Two rows come out in either order.
    int swapped = 0;
    // With two rows, the first entry is 0 for the old order and 1 for the swapped one, so the sum
    // counts the swaps. About 500 are expected, with a deviation of about 16.
    for (int run = 0; run < 1000; ++run)
        swapped += CSelectMusicDialog::shuffledOrder(2, [&] { return generator->next(); })[0];
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
}

TEST_F(CSelectMusicDialogTest, AnEmptyListDisablesTheCreditsSwitchesAndClearsMusic) {
    // An empty list: both switches off limits, the music switch cleared.
    auto empty = peru::newObject<CMusicManager>();
    CModalSteps emptySteps([&](wxDialog&) {
        EXPECT_FALSE(checkBox("NoMusicStartCreditsCheckBox")->IsEnabled());
        EXPECT_FALSE(checkBox("NoMusicEndCreditsCheckBox")->IsEnabled());
        // The switch is cleared although isMusicEnabled() answers true: an empty list outweighs
        // that setting.
        EXPECT_FALSE(checkBox("EnableMusicCheckBox")->GetValue());
        EXPECT_FALSE(enabled("RemoveMusicButton"));
        EXPECT_FALSE(enabled("RandomButton"));
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->run(*empty));
}

TEST_F(CSelectMusicDialogTest, CancelKeepsTheTitlesButTakesTheCreditsSwitches) {
    peru::P<CMusicManager> manager = fourTitles();
    manager->setMusicAllowedOnEndCredits(false);
    dialog->chosen = peru::CArray::create();
    dialog->chosen->add(uriOf(tone("added.wav", 0.5)).get());
    CModalSteps steps([&](wxDialog&) {
        EXPECT_TRUE(checkBox("EnableMusicCheckBox")->GetValue());
        // The boxes state the opposite of the manager's flags: music allowed at the start leaves
        // the first box clear, and music not allowed at the end ticks the second.
        EXPECT_FALSE(checkBox("NoMusicStartCreditsCheckBox")->GetValue());
        EXPECT_TRUE(checkBox("NoMusicEndCreditsCheckBox")->GetValue());
        // The button's event is sent straight to the dialog, which then takes the prepared array
        // from chooseFiles(). The four titles and the added one make five rows.
        wxCommandEvent add(wxEVT_BUTTON, XRCID("AddMusicButton"));
        dialog->GetEventHandler()->ProcessEvent(add);
        EXPECT_EQ(5, dialog->getRowCount());
        // Adding, removing and switching are all done before Cancel, so the checks below can tell
        // what is dropped from what is kept: the list is as before, while both credits flags have
        // changed sides.
        dialog->selectRows({0});
        dialog->removeSelectedRows();
        checkBox("NoMusicStartCreditsCheckBox")->SetValue(true);
        checkBox("NoMusicEndCreditsCheckBox")->SetValue(false);
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->run(*manager));
    ASSERT_EQ(4, manager->getItemCount());
    EXPECT_EQ("a", manager->getItem(0)->getTitle());
    EXPECT_FALSE(manager->isMusicAllowedOnStartCredits());
    EXPECT_TRUE(manager->isMusicAllowedOnEndCredits());
    // The rows are gone once run() has returned, after Cancel too, and asking for a row then gives
    // a null pointer.
    EXPECT_EQ(0, dialog->getRowCount());
    EXPECT_FALSE(dialog->getItem(0));
}

TEST_F(CSelectMusicDialogTest, PlayingShowsTheLevelMeterAndRemovingThePlayingTitleStopsIt) {
    auto manager = peru::newObject<CMusicManager>();
    // Twenty seconds is longer than the steps should take, so playback does not stop because the
    // tone has ended.
    peru::P<CMusicItem> song = item("song.wav", 20);
    manager->addItem(song);
    manager->addItem(song);  // a second row of the same file
    manager->addItem(item("other.wav", 20));
    CModalSteps steps([&](wxDialog& shown) {
        // The hook replaces the modal loop that would have shown the dialog, so the steps show it
        // themselves and hide it before they answer.
        shown.Show();
        auto* preview = dialog->getPreviewForTesting();
        EXPECT_TRUE(preview);
        dialog->selectRows({0});
        dialog->playRow(0);
        EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return preview->isPlaying(); },
                                                    std::chrono::seconds(5)));
        // Playing alone does not prove that something is drawn. The number of pictures taken is
        // noted and has to grow by more than five within five seconds.
        const uint64_t shownPictures = preview->getMailboxForTesting().getTakenCount();
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return preview->getMailboxForTesting().getTakenCount() > shownPictures + 5; },
            std::chrono::seconds(5)));
        EXPECT_EQ("song", dialog->getCurrentTitleForTesting()->getTitle());

        // Playback belongs to the file and not to the row. Removing another title leaves it
        // running, and so does removing one of the two rows with the playing file; it stops when
        // the last such row is gone.
        dialog->selectRows({2});
        dialog->removeSelectedRows();
        EXPECT_FALSE(preview->isStopped());
        dialog->selectRows({1});
        dialog->removeSelectedRows();  // row 0 still holds the same file
        EXPECT_FALSE(preview->isStopped());
        dialog->selectRows({0});
        dialog->removeSelectedRows();
        EXPECT_TRUE(preview->isStopped());
        shown.Hide();
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->run(*manager));
}

TEST_F(CSelectMusicDialogTest, APersonRemovesTheSelectedTitleAndConfirms) {
    peru::P<CMusicManager> manager = fourTitles();
    // Clicks reach the shown dialog as a person's would, one step per timer tick; a dialog
    // that does not react is cancelled after a while instead of hanging the test.
    auto click = [this](const char* name) {
        // xdotool works in screen coordinates, so the button's rectangle is taken relative to the
        // screen and its centre is clicked.
        const wxRect button = dialog->FindWindow(XRCID(name))->GetScreenRect();
        const wxPoint centre = button.GetPosition() + button.GetSize() / 2;
        EXPECT_EQ(0, lumi_test::run("xdotool mousemove " + std::to_string(centre.x) + " " +
                                    std::to_string(centre.y) + " click 1 >/dev/null 2>&1"));
    };
    wxTimer timer;
    int step = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // No modal hook is set here, so the real loop runs and the timer drives it. With ticks 500
        // ms apart, the title is removed after about half a second and OK is pressed half a second
        // later. If the dialog is still modal at step 20, after about ten seconds, it is
        // cancelled, and run() then returns false.
        if (step == 0)
            click("RemoveMusicButton");
        else if (step == 1)
            click("OKButton");
        else if (step == 20 && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        ++step;
    });
    timer.Start(500);
    EXPECT_TRUE(dialog->run(*manager));
    timer.Stop();
    // The last title added is the selected one, so d is removed and a, b and c remain.
    ASSERT_EQ(3, manager->getItemCount());
    EXPECT_EQ("a", manager->getItem(0)->getTitle());
    EXPECT_EQ("c", manager->getItem(2)->getTitle());
}

/// CPU seconds the calling thread used so far (/proc/self/task/<tid>/stat).
double threadCpuSeconds() {
    // The thread's own id is needed: the figures of the process would include the worker thread.
    std::ifstream stat("/proc/self/task/" + std::to_string(syscall(SYS_gettid)) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the thread's name in parentheses, which may itself contain spaces or
    // parentheses. Cutting after the last ")" and the space behind it makes the stream start at
    // field 3, which is why the loop counts from 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks[2] = {};
    // Field 14 is the time spent in user mode and field 15 the time spent in the kernel, both in
    // clock ticks. At 100 ticks a second, 12 and 3 ticks give 0.15 s.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            ticks[0] = std::stol(field);
        if (i == 15)
            ticks[1] = std::stol(field);
    }
    return double(ticks[0] + ticks[1]) / double(sysconf(_SC_CLK_TCK));
}

TEST_F(CSelectMusicDialogTest, TheGuiThreadRestsWhileTwentyFilesAreAnalysed) {
    peru::P<peru::IArray> uris = peru::CArray::create();
    const std::string first = tone("song0.wav", 30);
    for (int i = 0; i < 20; ++i) {
        const std::string path = files.path("song" + std::to_string(i) + ".wav");
        // Only the first file is made by sox, and copying it is quicker than making twenty. Index
        // 0 is that file itself and has to be skipped, since copy_file() throws if the target
        // exists.
        if (i > 0)
            std::filesystem::copy_file(first, path);
        uris->add(uriOf(path).get());
    }
    double cpu = 0, wall = 0;
    CModalSteps steps([&](wxDialog&) {
        // Both readings are taken on the GUI thread, directly around the call, so neither building
        // the dialog nor the worker's own computing is counted.
        const double cpuBefore = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        dialog->addFiles(uris.get());
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = threadCpuSeconds() - cpuBefore;
        return wxID_OK;
    });
    auto manager = peru::newObject<CMusicManager>();
    ASSERT_TRUE(dialog->run(*manager));
    EXPECT_EQ(20, manager->getItemCount());
    RecordProperty("gui_thread_cpu_share", std::to_string(wall > 0 ? cpu / wall : 0));
    // The limit is relative to the elapsed time, so it holds on slow and fast machines alike. A
    // thread that waited in a busy loop would come close to the whole wall time, far above a fifth
    // of it.
    EXPECT_LT(cpu, 0.2 * wall) << cpu << " s of CPU in " << wall << " s";
}

}  // namespace
