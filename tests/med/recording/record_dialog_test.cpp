// The record dialog and the recording list under Xvfb: recording through the
// ALSA capture device "lumi_capture" (alsa_test_home.h) fed by a paced tone,
// the proposed name, the typed name with its checks and overwrite question,
// Cancel while recording, a full disk, OK while recording whose file cannot
// be completed (a file size limit), playing the recording back (a paced
// sound sink) and the remembered device; the list's rows after changes of the
// manager. Message boxes are answered by the modal hook of the dialogs.
#include "med/recording/record_dialog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "med/media/movie_disc_handler.h"
#include "med/recording/i_recording_owner.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/skin_manager.h"
#include "peru/media/alsa_test_home.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/paced_sink_device.h"
#include "support/program_folder.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using med::CRecordDialog;
using peru::testing::runMainLoopUntil;

// The label in the dialog's device choice: the device's own name followed by its system in
// brackets. The application remembers this label beside the device, whose getName() gives only
// "lumi_capture".
constexpr const char* kCapture = "lumi_capture [ALSA]";

/// The answer `runModal` gives when the steps left the dialog open.
constexpr int kStillOpen = 4242;

/// Feeds the capture pipe with a 440 Hz tone (44100 Hz, stereo, 16-bit) in
/// 512-frame buffers at about real time, so that the capture thread neither
/// races nor blocks in a read; while nobody reads, buffers are dropped.
class CPacedTone {
public:
    // Opening a FIFO for writing with O_NONBLOCK fails unless a reader already has it open, so the
    // home must hold the pipe before the tone is made. The same flag keeps write() from blocking
    // once the pipe is full.
    explicit CPacedTone(lumi_test::CAlsaTestHome& home)
        : m_pipe(open(home.fifoPath().c_str(), O_WRONLY | O_NONBLOCK)), m_thread([this] {
              std::string buffer(512 * 4, '\0');
              int64_t frame = 0;
              while (m_running) {
                  auto* samples = reinterpret_cast<int16_t*>(buffer.data());
                  // `frame` counts on from buffer to buffer, so the sine has no jump where two
                  // buffers meet. Both channels get the same sample.
                  for (int i = 0; i < 512; ++i, ++frame)
                      samples[2 * i] = samples[2 * i + 1] =
                          int16_t(8000 * std::sin(2 * M_PI * 440 * double(frame) / 44100));
                  // A buffer of 2048 bytes is below PIPE_BUF, so the pipe takes it whole or not at
                  // all. Dropping one therefore never splits a frame, and a later reader still
                  // finds left and right in their places.
                  if (::write(m_pipe, buffer.data(), buffer.size()) < 0) {
                      // full: nobody records now
                  }
                  // 512 frames at 44100 Hz last 11.61 ms.
                  std::this_thread::sleep_for(std::chrono::microseconds(11600));
              }
          }) {}
    // The thread must have ended before the descriptor is closed, or it could write to a closed or
    // reused one. The join waits for about one buffer's sleep at most.
    ~CPacedTone() {
        m_running = false;
        m_thread.join();
        close(m_pipe);
    }

private:
    int m_pipe;
    // Declared before m_thread, since members are initialised in this order and the thread reads
    // the flag as soon as it starts.
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

class CTestOwner : public med::IRecordingOwner {
public:
    // Keeps the bare file name, so tests can compare with "taken.mp3" without knowing the folder.
    void removeRecordingsOfFile(const wxFileName& file) override {
        removed.push_back(file.GetFullName().utf8_string());
    }
    std::vector<std::string> removed;
};

class CRecordDialogTest : public lumi_test::CGuiTest {
protected:
    // Plain pointers rather than static objects, so that the suite's set-up and tear-down decide
    // when each is made and destroyed.
    static inline lumi_test::CAlsaTestHome* s_home = nullptr;
    static inline lumi_test::CPinnedEnvironment* s_environment = nullptr;
    static inline CPacedTone* s_tone = nullptr;

    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        // One audio system and one application object per process: both are
        // made once, over this home.
        s_home = new lumi_test::CAlsaTestHome;
        s_environment = new lumi_test::CPinnedEnvironment;
        // Set before the application object is first asked for, so that temporary paths taken from
        // TMPDIR lie in the test home.
        s_environment->set("TMPDIR", s_home->home());
        s_tone = new CPacedTone(*s_home);
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_MED_XRC));
        // Both registrations come before the first getMovieEditorApp(); manager() relies on the
        // recording manager that the application then hands out.
        med::registerMovieDiscHandler();
        med::registerRecordingManager();
        ASSERT_TRUE(med::getMovieEditorApp());
        moviedisc::wx::preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
    }
    // The tone goes first: its thread writes into the home's pipe and must be joined before the
    // home disappears.
    static void TearDownTestSuite() {
        delete s_tone;
        delete s_environment;
        delete s_home;
    }

    void SetUp() override {
        // The manager outlives each test, and a recording left in it would change the name the
        // next dialog proposes.
        manager()->clear();
        // Shown, so that the dialog centred over it lies on the screen.
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(900, 700));
        frame->Show();
        sink = peru::newObject<lumi_test::CPacedSinkDevice>(
            &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
        // Stands in for each message box: it notes "caption|text" and returns the next queued
        // answer at once, so no box blocks the modal loop. With nothing queued it returns wxOK,
        // which suits plain notices; a question needs its wxYES or wxNO in `answers` before the
        // click that raises it.
        med::getModalDialogs().messageBox = [this](const wxString& text, const wxString& caption,
                                                   long, wxWindow*) {
            messages.push_back((caption + "|" + text).utf8_string());
            if (answers.empty())
                return int(wxOK);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is reset before the fixture goes away.
        med::getModalDialogs() = med::SModalDialogs();
        if (dialog)
            dialog->Destroy();
        frame->Destroy();
        // Destroy() on a top-level window only schedules its deletion, which happens when the loop
        // next runs. A condition that is never true makes runMainLoopUntil a plain wait that still
        // handles events; the tests use it this way throughout.
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
    }

    static med::CRecordingManager* manager() {
        return med::getMovieEditorApp()->getRecordingManager();
    }
    // Static, like manager(), so that lambdas without a capture can call it.
    static std::string folder() { return manager()->getFolder().GetPath().utf8_string(); }
    /// The dialog with the test home's capture device chosen, as a person
    /// chooses it.
    void makeDialog() {
        moviedisc::wx::preview::SPlayerServices services{nullptr, sink, nullptr, nullptr};
        // The dialog picks its proposed name while it is made, so files and manager entries that
        // should influence it must exist before this call.
        dialog = new CRecordDialog(frame, &owner, &services);
        auto* choice = control<wxChoice>("DeviceChoice");
        ASSERT_NE(wxNOT_FOUND, choice->FindString(kCapture));
        choice->SetSelection(choice->FindString(kCapture));
        // SetSelection() sends no event, so the choice event is sent by hand; otherwise the dialog
        // would not learn of the new device.
        wxCommandEvent event(wxEVT_CHOICE, XRCID("DeviceChoice"));
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    // Null when the dialog has no control of that name or it is of another type.
    template <class T> T* control(const char* name) {
        return dynamic_cast<T*>(dialog->FindWindow(XRCID(name)));
    }
    // The handler runs inside ProcessEvent, so its effects can be checked as soon as click()
    // returns. This differs from clickWithMouse, whose events arrive through the main loop.
    void click(const char* name) {
        wxCommandEvent event(wxEVT_BUTTON, XRCID(name));
        event.SetEventObject(control<wxButton>(name));
        control<wxButton>(name)->GetEventHandler()->ProcessEvent(event);
    }
    /// Moves the pointer to the middle of the control and clicks, as a person
    /// does; the dialog must be on screen.
    void clickWithMouse(const char* name) {
        wxWindow* window = control<wxWindow>(name);
        wxUIActionSimulator input;
        // The simulator takes screen coordinates.
        input.MouseMove(window->ClientToScreen(
            wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2)));
        // The loop runs between move and click so that the pointer has entered the control before
        // the button goes down. The click's effect may come later still, so callers wait for the
        // state they expect.
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
        input.MouseClick();
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    /// The dialog's grab compared with the reviewed picture `name` of the
    /// test data (written there instead under LUMI_WRITE_REFERENCES=1).
    void expectLooksAsReviewed(const std::string& name) {
        lumi_test::CTempFolder grabs;
        const std::string screen = grabs.path(name);
        // The client area: without a window manager the frame's extents are guessed.
        const wxRect rect(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize());
        // Grabs the screen itself, so anything lying over the dialog would be in the picture too.
        ASSERT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
        const std::string reference = LUMI_MED_DATA_DIR "/recording/" + name;
        // In this mode the grab replaces the reference and nothing is compared, so such a run says
        // nothing about the dialog's looks.
        if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
            fs::copy_file(screen, reference, fs::copy_options::overwrite_existing);
            return;
        }
        // Texts are judged by geometry: a generous fuzz, a few glyph pixels allowed.
        const long differing = lumi_test::differingPixels(screen, reference, "15%");
        // A negative count means the pictures could not be compared. Without this check it would
        // pass the upper limit below.
        EXPECT_GE(differing, 0) << "no comparable reference for " << name;
        EXPECT_LE(differing, 600) << name;
    }
    /// Records for about `seconds` through the capture device.
    void record(double seconds) {
        // The same button starts and stops, so the state is checked after each click: a start that
        // failed would otherwise turn the second click into a start.
        click("RecordButton");
        ASSERT_TRUE(dialog->isRecording());
        // Waits in the main loop rather than sleeping, so the dialog's timer keeps working during
        // the recording.
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(int(seconds * 1000)));
        click("RecordButton");
        ASSERT_FALSE(dialog->isRecording());
    }
    /// Runs the dialog modally with `steps` inside its loop; kStillOpen when
    /// they left it open.
    int runModal(const std::function<void()>& steps) {
        // ShowModal() blocks, so the steps are queued beforehand and run once its loop handles
        // events. When they ended the dialog through OK or Cancel, IsModal() is false and that
        // result stands. A failed ASSERT in the steps leaves only their lambda, so the dialog is
        // still closed here and the test cannot hang.
        dialog->CallAfter([this, steps] {
            steps();
            if (dialog->IsModal())
                dialog->EndModal(kStillOpen);
        });
        return dialog->ShowModal();
    }

    // Raw pointers, because wxWidgets deletes windows itself after Destroy().
    wxFrame* frame = nullptr;
    CRecordDialog* dialog = nullptr;
    peru::P<lumi_test::CPacedSinkDevice> sink;
    CTestOwner owner;
    std::vector<std::string> messages;
    std::deque<int> answers;
};

TEST_F(CRecordDialogTest, ProposesTheFirstNameNeitherOnDiskNorInTheManager) {
    manager()->createFolder();
    for (const char* name : {"slideshow.mp3", "slideshow1.mp3"})
        lumi_test::writeBytes(folder() + "/" + name, "ID3");
    makeDialog();
    EXPECT_EQ("slideshow2", control<wxTextCtrl>("FilenameTextCtrl")->GetValue());
    // makeDialog() overwrites the pointer and TearDown destroys just the last dialog, so the first
    // one is destroyed here.
    dialog->Destroy();
    // No file slideshow2.mp3 is written: only the manager knows the name, which shows that it is
    // asked as well as the disk.
    manager()->add(peru::newObject<med::CMusicItem>(
        wxFileName(wxString::FromUTF8(folder()), "slideshow2.mp3"), nullptr, 1.0, nullptr));
    makeDialog();
    EXPECT_EQ("slideshow3", control<wxTextCtrl>("FilenameTextCtrl")->GetValue());
}

TEST_F(CRecordDialogTest, ARecordingPlaysBackAndIsAcceptedUnderTheTypedName) {
    makeDialog();
    const int result = runModal([&] {
        // Taken before the click, so the time measured is never shorter than the recording's own.
        const auto start = std::chrono::steady_clock::now();
        click("RecordButton");
        // The name is locked while the encoder writes to the file.
        EXPECT_FALSE(control<wxTextCtrl>("FilenameTextCtrl")->IsEnabled());
        EXPECT_TRUE(runMainLoopUntil(
            [&] { return control<wxStaticText>("RecordTime")->GetLabel() == "2s"; },
            std::chrono::seconds(4)));
        // The time shown counts whole seconds since the start, not clock seconds.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        click("RecordButton");
        ASSERT_TRUE(dialog->getMusicItem());
        // Wide limits (1.4 to 2.6 s), since the stop follows the label, which moves in whole
        // seconds, and the tone is paced only roughly.
        EXPECT_NEAR(2.0, dialog->getMusicItem()->getDuration(), 0.6);
        EXPECT_TRUE(dialog->getPreviewForTesting()->IsEnabled());
        dialog->onPlayRequested(dialog->getPreviewForTesting());
        EXPECT_TRUE(runMainLoopUntil([&] { return dialog->getPreviewForTesting()->isPlaying(); }));
        // Bytes in the sink show that the recorded file was really decoded and played, beyond the
        // preview's own word for it.
        EXPECT_TRUE(runMainLoopUntil([&] { return sink->getBufferedBytes() > 0; }));
        // Renamed and accepted without stopping the playback first, so OK must move the file
        // although the preview has been playing it.
        control<wxTextCtrl>("FilenameTextCtrl")->SetValue("voice");
        click("OkButton");
    });
    ASSERT_EQ(wxID_OK, result);
    EXPECT_EQ("voice", dialog->getMusicItem()->getTitle());
    EXPECT_TRUE(fs::exists(folder() + "/voice.mp3"));
    EXPECT_FALSE(fs::exists(folder() + "/slideshow.mp3"));
    EXPECT_TRUE(messages.empty());
    const peru::P<med::CMovieEditorApp>& app = med::getMovieEditorApp();
    // OK also stores the chosen device in the application, as the object and as the label shown in
    // the choice.
    ASSERT_TRUE(app->getRecordingDevice());
    EXPECT_EQ(peru::String("lumi_capture"), app->getRecordingDevice()->getName());
    EXPECT_EQ("lumi_capture [ALSA]", app->getRecordingAudioInDevice());
}

TEST_F(CRecordDialogTest, APersonRecordsNamesAndAcceptsWithMouseAndKeys) {
    makeDialog();
    const int result = runModal([&] {
        // Mouse clicks need the dialog's real place on the screen, so the steps wait until it is
        // shown and then a little longer for it to settle.
        ASSERT_TRUE(runMainLoopUntil([&] { return dialog->IsShownOnScreen(); }));
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(200));
        clickWithMouse("RecordButton");
        ASSERT_TRUE(runMainLoopUntil([&] { return dialog->isRecording(); }));
        EXPECT_EQ("Stop recording", control<wxButton>("RecordButton")->GetLabel());
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(1200));
        clickWithMouse("RecordButton");
        // The music item appears once the stop has been handled, so it marks the end of the
        // recording.
        ASSERT_TRUE(runMainLoopUntil([&] { return dialog->getMusicItem() != nullptr; }));
        runMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
        // Taken before the name is edited, so the picture shows the proposed name.
        expectLooksAsReviewed("record_dialog_recorded.png");
        clickWithMouse("FilenameTextCtrl");
        // With everything selected, typing replaces the proposed name instead of adding to it. The
        // click before gave the field the keyboard focus that Text() needs.
        control<wxTextCtrl>("FilenameTextCtrl")->SelectAll();
        wxUIActionSimulator input;
        input.Text("interview");
        // Key presses arrive one by one through the loop; clicking OK too early would accept half
        // a name.
        runMainLoopUntil(
            [&] { return control<wxTextCtrl>("FilenameTextCtrl")->GetValue() == "interview"; });
        clickWithMouse("OkButton");
    });
    ASSERT_EQ(wxID_OK, result);
    EXPECT_EQ("interview", dialog->getMusicItem()->getTitle());
    EXPECT_TRUE(fs::exists(folder() + "/interview.mp3"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CRecordDialogTest, AnInvalidNameIsRefusedAndDecliningOverwriteKeepsTheOldName) {
    manager()->createFolder();
    // The content serves as a mark: whether "older" is still there tells if the file was
    // overwritten.
    lumi_test::writeBytes(folder() + "/taken.mp3", "older");
    makeDialog();
    const int result = runModal([&] {
        record(0.5);
        control<wxTextCtrl>("FilenameTextCtrl")->SetValue("a?b");
        click("OkButton");
        // A refused name brings one notice and leaves the dialog open, without reaching the
        // overwrite question.
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::string::npos, messages[0].find("invalid characters"));
        control<wxTextCtrl>("FilenameTextCtrl")->SetValue("taken");
        // Queued only now: the notice about invalid characters would have used up an earlier
        // answer.
        answers = {wxNO};
        click("OkButton");
        ASSERT_EQ(2u, messages.size());
        EXPECT_NE(std::string::npos, messages[1].find("already exists"));
    });
    EXPECT_EQ(kStillOpen, result);
    // Declining must undo nothing and move nothing: the recording stays under its first name, and
    // the owner is not told to remove anything.
    EXPECT_EQ("slideshow.mp3", dialog->getFile().GetFullName());
    EXPECT_EQ("older", lumi_test::readBytes(folder() + "/taken.mp3"));
    EXPECT_TRUE(owner.removed.empty());

    answers = {wxYES};
    // The same dialog is run again with its recording and with "taken" still in the text field, so
    // only the answer differs from the first round.
    EXPECT_EQ(wxID_OK, runModal([&] { click("OkButton"); }));
    EXPECT_EQ("taken.mp3", dialog->getFile().GetFullName());
    EXPECT_NE("older", lumi_test::readBytes(folder() + "/taken.mp3"));
    // The owner hears of the replaced file exactly once, so that it can drop its uses of the old
    // recording.
    EXPECT_EQ(std::vector<std::string>{"taken.mp3"}, owner.removed);
}

TEST_F(CRecordDialogTest, CancelWhileRecordingAsksFirst) {
    makeDialog();
    const int result = runModal([&] {
        click("RecordButton");
        // No must leave the recording running, so that the second Cancel raises the same question
        // again.
        answers = {wxNO};
        click("CancelButton");
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::string::npos, messages[0].find("still running"));
        EXPECT_TRUE(dialog->isRecording());
        answers = {wxYES};
        click("CancelButton");
    });
    EXPECT_EQ(wxID_CANCEL, result);
    EXPECT_FALSE(dialog->isRecording());
    // getFile() still names the path after Cancel, although the file itself has been deleted.
    EXPECT_FALSE(fs::exists(dialog->getFile().GetFullPath().utf8_string()));
    EXPECT_FALSE(dialog->getMusicItem());
}

TEST_F(CRecordDialogTest, AFullDiskIsShownAndGivesNoMusicItem) {
    manager()->createFolder();
    fs::create_symlink("/dev/full", folder() + "/slideshow.mp3");
    makeDialog();
    // The link leads to a device and not to a regular file, and its name is still proposed. The
    // test depends on this: a recording to slideshow1.mp3 would never meet the full disk.
    ASSERT_EQ("slideshow", control<wxTextCtrl>("FilenameTextCtrl")->GetValue());
    const int result = runModal([&] {
        // The first frame fails: the device stops and the timer notices.
        click("RecordButton");
        ASSERT_TRUE(runMainLoopUntil([&] { return !messages.empty(); }));
        EXPECT_FALSE(dialog->isRecording());
        EXPECT_NE(std::string::npos, messages[0].find("No space left")) << messages[0];
        EXPECT_FALSE(dialog->getMusicItem());
        // With no music item to accept, OK closes the dialog as Cancel does.
        click("OkButton");
    });
    EXPECT_EQ(wxID_CANCEL, result);
    EXPECT_FALSE(dialog->getMusicItem());
}

TEST_F(CRecordDialogTest, OkWhileRecordingShowsAFinishThatFailsAndGivesNoMusicItem) {
    makeDialog();
    std::string file;
    const int result = runModal([&] {
        click("RecordButton");
        ASSERT_TRUE(dialog->isRecording());
        // Kept outside the lambda, so that the file's removal can be checked after the dialog has
        // closed.
        file = dialog->getFile().GetFullPath().utf8_string();
        // Something must have been written first, so that the failure comes from completing a
        // started file and not from opening it.
        ASSERT_TRUE(runMainLoopUntil([&] { return fs::file_size(file) > 0; }));
        // The disk takes nothing more from here on: every write past the
        // file's present end fails ("File too large"), so completing it fails.
        struct rlimit previous {};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, write() fails with EFBIG and the dialog can report it.
        const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        struct rlimit full = previous;
        // Only the soft limit is lowered, so the process may raise it again without privileges.
        full.rlim_cur = rlim_t(fs::file_size(file));
        // The limit holds for every file the process writes, so it is in force just around the one
        // click; that click runs its handler to the end before it returns.
        setrlimit(RLIMIT_FSIZE, &full);
        // Answers the question about the running recording. The error notice that follows finds
        // the queue empty and gets wxOK.
        answers = {wxYES};
        click("OkButton");
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, oldSignal);
    });
    EXPECT_EQ(wxID_CANCEL, result);
    ASSERT_EQ(2u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find("still running")) << messages[0];
    EXPECT_NE(std::string::npos, messages[1].find("The recording could not be saved"))
        << messages[1];
    EXPECT_FALSE(dialog->isRecording());
    EXPECT_FALSE(dialog->getMusicItem());
    // An incomplete file is not left behind when the finish fails.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(CRecordDialogTest, TheListShowsTheManagersRecordingsAfterEachRefresh) {
    manager()->createFolder();
    // A child of the frame, which deletes it in TearDown.
    auto list = new med::CRecordingList(frame, wxID_ANY, manager());
    // The files need not exist: the list takes its titles from the items' names. The item is
    // returned because remove() wants the same object again.
    const auto add = [](const char* name) {
        auto item = peru::newObject<med::CMusicItem>(wxFileName(wxString::FromUTF8(folder()), name),
                                                     nullptr, 1.0, nullptr);
        manager()->add(item);
        return item;
    };
    add("first.mp3");
    auto second = add("second.mp3");
    add("third.mp3");
    list->refresh();
    ASSERT_EQ(3, list->GetItemCount());
    EXPECT_EQ("first", list->GetItemText(0));
    EXPECT_EQ("third", list->GetItemText(2));
    manager()->remove(second);
    EXPECT_EQ(3, list->GetItemCount()) << "a copy until the next refresh";
    list->refresh();
    ASSERT_EQ(2, list->GetItemCount());
    // After the refresh the rows close up: "third" moves from row 2 to row 1.
    EXPECT_EQ("third", list->GetItemText(1));
    EXPECT_EQ(1, list->GetColumnCount());
}

}  // namespace
