// The application object's open-file dialog (answered by a test runner),
// its choice of the recording device among a fake media system's devices
// and its problem report through the internet-services manager over a fake
// library.
#include "med/shell/movie_editor_app.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include "common/dialog/wx/file_folders_ctrl_dialog.h"
#include "med/app_test_folders.h"
#include "med/inet/fake_zunet.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/recording_log_manager.h"
#include "peru/array.h"
#include "peru/media/i_system.h"
#include "peru/media/win32/i_win32_audio_device.h"
#include "peru/pathes.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"

namespace med {
namespace {

// Drives one CMovieEditorApp, made over the fixture's test folders, with its outside partners
// replaced: a lambda answers the toolkit's file dialog, a fake media system lists input devices,
// and a fake library records each call as text. The lambda notes in the fixture which style and
// start folder the application asked for, and the tests compare these with the URIs that come back
// and the folders remembered afterwards. The fake library's state is global, so it is reset before
// each test and its call list is cleared before each report that is measured.
std::string utf8(const wxString& text) { return std::string(text.utf8_str().data()); }

// Takes a chosen URI back to a plain path, for comparison with folder.path(). The cast yields null
// for an object that is not an IURI, so pass only elements that are URIs.
std::string pathOf(peru::IBase* uri) {
    return utf8(wxutil::toWxString(peru::uriToPath(dynamic_cast<peru::IURI*>(uri), false)));
}

/// An input device that only has a name and an audio API.
class CFakeInputDevice : public peru::CObject,
                         public virtual peru::media::IAudioInDevice,
                         public virtual peru::media::win32::IWin32AudioDevice {
public:
    // The API number becomes part of the label the application matches: the name "Mic" with API 3
    // is found as "Mic [ALSA]".
    CFakeInputDevice(const char* name, int32_t api) : m_name(name), m_api(api) {}
    peru::String getName() override { return m_name; }
    int32_t getMediaApi() override { return m_api; }
    // Every fake device answers index 0, no formats and "not the default", so two of them can be
    // told apart only by name, API number or address.
    int32_t getIndex() override { return 0; }
    peru::P<peru::IArray> getSupportedFormats() override { return nullptr; }
    peru::P<peru::media::CAudioFormat> findFormat(int32_t, int32_t, int32_t) override {
        return nullptr;
    }
    peru::P<peru::media::CAudioFormat> getFormat() override { return nullptr; }
    bool isDefault() override { return false; }
    void open(const peru::P<peru::media::CAudioFormat>&) override {}
    void close() override {}
    bool isOpen() override { return false; }
    int32_t getState() override { return 0; }
    double getTime() override { return 0; }
    double getVolume() override { return 1; }
    void setVolume(double) override {}
    void start() override {}
    void stop() override {}
    void addListener(peru::media::IAudioInDeviceListener*) override {}
    void addOwnedListener(peru::media::IAudioInDeviceListener*) override {}
    bool removeListener(peru::media::IAudioInDeviceListener*) override { return false; }

private:
    peru::String m_name;
    int32_t m_api;
};

// Lists only what a test puts into `inputs`; the outputs and both default devices are null. The
// same array is handed out on each request, so a device added later is seen by the next selection.
class CFakeMediaSystem : public peru::CObject, public virtual peru::media::ISystem {
public:
    // newArray fills the holder passed to it, so a test can add devices straight after
    // construction.
    CFakeMediaSystem() { peru::newArray(inputs); }
    void refresh() override {}
    peru::P<peru::IArray> getInputDevices() override { return inputs; }
    peru::P<peru::IArray> getOutputDevices() override { return nullptr; }
    peru::P<peru::media::IAudioInDevice> getDefaultInputDevice() override { return nullptr; }
    peru::P<peru::media::IAudioOutDevice> getDefaultOutputDevice() override { return nullptr; }
    peru::P<peru::media::IAudioOutDevice> newAudioOutDevice() override { return nullptr; }
    peru::P<peru::IArray> inputs;
};

class CAppDialogsTest : public lumi_test::CGuiTest, public med_test::CAppTestFolders {
protected:
    // The `app` member is constructed before SetUp runs, so calls recorded while it was being made
    // are dropped here too.
    void SetUp() override { med_test::fakeZunet() = med_test::SFakeZunet(); }

    /// Answers OK with two files of the "Pictures" folder, as a person would
    /// after going there.
    void answerWithTwoFiles() {
        // The lambda's own `folder` parameter hides the fixture's member of that name, which is
        // why the paths are built through this->folder. The runner stays in place until another
        // one is set.
        app->setFileDialogRunnerForTesting(
            [this](wxFileDialog& dialog, wxArrayString& paths, wxString& folder) {
                shownStyle = dialog.GetWindowStyleFlag();
                shownFolder = utf8(dialog.GetDirectory());
                paths.Add(wxString::FromUTF8(this->folder.path("Pictures/a.jpg")));
                // The blank in this name checks that a path needing escapes in a URI comes back
                // unchanged.
                paths.Add(wxString::FromUTF8(this->folder.path("Pictures/b c.jpg")));
                folder = wxString::FromUTF8(this->folder.path("Pictures"));
                return int(wxID_OK);
            });
    }

    // Bases are constructed before members, so the test folders exist when `app` is made from
    // `roots`, and `app` is destroyed before they are.
    peru::P<CMovieEditorApp> app = peru::newObject<CMovieEditorApp>(roots);
    // Stays at -1 as long as the runner has not been called, which is how a test sees that the
    // toolkit's dialog did not open.
    long shownStyle = -1;
    std::string shownFolder;
};

TEST_F(CAppDialogsTest, OpenFileDialogAnswersFileUrisAndRemembersThePurposesFolder) {
    app->setApplicationFileDialog(false);
    // The folder remembered for "addFile": the dialog must open in Music, and after OK the
    // remembered folder must be Pictures, the one the runner reported.
    app->setLastAddFilePath(wxFileName::DirName(wxString::FromUTF8(folder.path("Music"))));
    answerWithTwoFiles();
    peru::P<peru::IArray> chosen =
        app->showOpenFileDialog(nullptr, "Add", "*.jpg", wxArrayString(), true, false, "addFile");
    ASSERT_EQ(chosen->getCount(), 2);
    EXPECT_EQ(pathOf(chosen->get(0)), folder.path("Pictures/a.jpg"));
    EXPECT_EQ(pathOf(chosen->get(1)), folder.path("Pictures/b c.jpg"));
    EXPECT_TRUE(dynamic_cast<peru::IURI*>(chosen->get(0))->isScheme(u"file"));
    EXPECT_EQ(shownFolder, folder.path("Music"));
    // The mask leaves out the other style bits a dialog carries. The next test passes the same two
    // flags with an unknown purpose and gets no preview, so the preview depends on the purpose.
    EXPECT_EQ(shownStyle & (wxFD_MULTIPLE | wxFD_PREVIEW), wxFD_MULTIPLE | wxFD_PREVIEW);
    EXPECT_EQ(utf8(app->getLastAddFilePath().GetPath()), folder.path("Pictures"));

    // The own dialog's setting shows the system's own dialog in its place;
    // cancelled, it answers nothing and remembers nothing.
    app->setApplicationFileDialog(true);
    shownStyle = -1;
    const wxFileName musicBefore = app->getLastLoadMusicPath();
    // The call below blocks in the dialog's modal loop, so the cancelling step must be queued
    // before it. That loop runs the queued step, which finds the dialog among the top-level
    // windows by its class. Queued after the call, it would never be reached.
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* own = dynamic_cast<common::dialog::wx::CFileFoldersCtrlDialog*>(window))
                own->EndModal(common::dialog::wx::CFileFoldersCtrlDialog::kEndCancel);
        }
    });
    EXPECT_EQ(app->showOpenFileDialog(nullptr, "Open", "*.mp3", wxArrayString(), false, false,
                                      "openMusic")
                  ->getCount(),
              0);
    EXPECT_EQ(shownStyle, -1) << "the toolkit's dialog stayed away";
    EXPECT_EQ(app->getLastLoadMusicPath(), musicBefore);
}

TEST_F(CAppDialogsTest, UnknownPurposeRemembersNothingAndCancelAnswersNothing) {
    app->setApplicationFileDialog(false);
    answerWithTwoFiles();
    app->setLastAddFilePath(wxFileName::DirName(wxString::FromUTF8(folder.path("Music"))));
    // A copy taken before the call, so a path changed by the dialog cannot change the values it is
    // compared with.
    const SAppSettings before = app->getSettings();
    // The files are still returned for an unknown purpose. Only the memory is left out: no
    // remembered folder is offered at the start and none is changed at the end.
    EXPECT_EQ(app->showOpenFileDialog(nullptr, "x", "*", wxArrayString(), true, false, "other")
                  ->getCount(),
              2);
    EXPECT_EQ(shownStyle & wxFD_PREVIEW, 0);
    EXPECT_NE(shownFolder, folder.path("Music"));
    EXPECT_EQ(app->getLastAddFilePath(), before.lastAddFilePath);
    EXPECT_EQ(app->getLastLoadMusicPath(), before.lastLoadMusicPath);
    EXPECT_EQ(app->getLastLoadProjectPath(), before.lastLoadProjectPath);

    // This runner leaves the paths and the folder as it got them, so the result must follow from
    // wxID_CANCEL alone.
    app->setFileDialogRunnerForTesting(
        [](wxFileDialog&, wxArrayString&, wxString&) { return int(wxID_CANCEL); });
    EXPECT_EQ(app->showOpenFileDialog(nullptr, "x", "*", wxArrayString(), true, false,
                                      "loadProject")
                  ->getCount(),
              0);
    EXPECT_EQ(app->getLastLoadProjectPath(), before.lastLoadProjectPath);
}

TEST_F(CAppDialogsTest, RecordingDeviceMatchesTheStoredLabelExactly) {
    auto system = peru::newObject<CFakeMediaSystem>();
    auto line = peru::newObject<CFakeInputDevice>("Line", 3);
    auto mic = peru::newObject<CFakeInputDevice>("Mic", 3);
    // "Line" goes in first, so a selection that simply took the first device would fail the test.
    system->inputs->add(line.get());
    system->inputs->add(mic.get());

    // A null device with a label is a choice known only by its text. The lower-case "mic" must not
    // match the device "Mic", so no device is selected.
    app->setRecordingDevice(nullptr, "mic [ALSA]");
    app->selectRecordingDevice(*system);
    EXPECT_FALSE(app->getRecordingDevice());
    app->setRecordingDevice(nullptr, "Mic [ALSA]");
    app->selectRecordingDevice(*system);
    EXPECT_EQ(app->getRecordingDevice().get(), mic.get());
    // An empty label ends with no device, although "Mic" was selected one step before.
    app->setRecordingDevice(nullptr, "");
    app->selectRecordingDevice(*system);
    EXPECT_FALSE(app->getRecordingDevice());
}

TEST_F(CAppDialogsTest, ProblemReportLogsItsBlockAndAttachesTheFilesThatExist) {
    auto log = peru::newObject<med_test::CRecordingLogManager>();
    folder.write("temp/med.log", "x");
    folder.write("temp/med.1.log", "x");
    // Only med.log is named to the log manager, yet med.1.log beside it is expected in the report
    // as well.
    log->logFilePath = wxString::FromUTF8(folder.path("temp/med.log"));
    app->setLogManager(log.get());
    app->setHardwareSupport(true);
    // The password is planted here so that the loop at the end can look for it in the log entries.
    app->setPortalData({{"youtube", {"someone", "secret-password"}}});
    // The fake's entry points take the place of the library's functions, so what the manager calls
    // ends up in fakeZunet().calls.
    auto inet = peru::newObject<tlm_manager2::CTlmInetManager>(
        nullptr, u"p", u"0866", u"3", u"", u"k", u"en", u"/opt", false,
        med_test::fakeZunetEntryPoints());
    app->setInetManager(THeld<tlm_manager2::CTlmInetManager>::of(inet));
    // Drops what was recorded while the manager was made and handed over; the list compared below
    // then holds the report's calls only.
    med_test::fakeZunet().calls.clear();

    app->sendProblemReport();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"med:Hardware Support enabled = true",
                                                      "med:", "med:", "med:"}));
    EXPECT_EQ(med_test::fakeZunet().calls,
              (std::vector<std::string>{"ProblemReportAddFile(" + folder.path("temp/med.log") + ")",
                                        "ProblemReportAddFile(" + folder.path("temp/med.1.log") + ")",
                                        "ProblemReportSend()"}));

    // A crash report and the engine's log come first.
    folder.write("temp/tlm_tmp/med_crashlog.log", "x");
    folder.write("temp/tlm_tmp/moviedisc.log", "x");
    med_test::fakeZunet().calls.clear();
    app->sendProblemReport();
    // Two new files, the two logs from before and the sending make five. The assertion ends the
    // test on another count, because elements 0 and 1 are read next.
    ASSERT_EQ(med_test::fakeZunet().calls.size(), 5u);
    EXPECT_EQ(med_test::fakeZunet().calls[0],
              "ProblemReportAddFile(" + utf8(app->getCrashLogPath().GetFullPath()) + ")");
    EXPECT_EQ(med_test::fakeZunet().calls[1],
              "ProblemReportAddFile(" + utf8(app->getTempFilePath("moviedisc.log").GetFullPath()) + ")");
    // The entries are not cleared between the two reports, so this looks through the text of both.
    for (const std::string& entry : log->entries)
        EXPECT_EQ(entry.find("secret-password"), std::string::npos);
    // `app` belongs to the fixture and outlives the local `log`, so the log manager is detached
    // before it goes out of scope.
    app->setLogManager(nullptr);
}

}  // namespace
}  // namespace med
