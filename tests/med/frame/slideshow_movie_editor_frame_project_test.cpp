// The project's life cycle in the main window under Xvfb, over the process's
// application object: Save, reopen and save again (cmp), the recordings
// folder beside the project, failed saves (a parent that is a file, a full
// tmpfs), refused opens that keep the open project, the autosave timer, and
// the start (autosave age, "-open", the wizard's answers).
#include "med/frame/slideshow_editor_frame.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "frame_test_app.h"
#include "med/effects/effect_hooks.h"
#include "med/effects/plugin_manager.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/project/recordings_folder.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "moviedisc/preview/skin_manager.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

namespace fs = std::filesystem;

/// Answers the modal dialogs in turn (the last answer repeats), keeping each message.
class CDialogAnswers : public wxModalDialogHook {
public:
    explicit CDialogAnswers(std::deque<int> answers) : m_answers(std::move(answers)) {
        Register();
    }
    ~CDialogAnswers() override { Unregister(); }
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxFileDialog*>(dialog))
            return wxID_NONE;
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        messages.push_back(box ? box->GetMessage() : dialog->GetTitle());
        const int answer = m_answers.front();
        if (m_answers.size() > 1)
            m_answers.pop_front();
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    std::deque<int> m_answers;
};

/// Answers the save dialog with a path.
class CSaveDialogAnswer : public wxModalDialogHook {
public:
    explicit CSaveDialogAnswer(const std::string& path) : m_path(wxString::FromUTF8(path)) {
        Register();
    }
    ~CSaveDialogAnswer() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return wxID_NONE;
        files->SetPath(m_path);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_path;
};

class CTestFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    void setModified(bool modified) { m_modified = modified; }
    void setProjectFile(const wxFileName& file) { m_projectFile = file; }
};

std::string bytesOf(const std::string& path) { return lumi_test::readBytes(path); }

/// Dates `path` exactly `age` before now, taken just after the clock turned a
/// second while the system's count of whole seconds (time()) has not turned
/// yet, which it does a few milliseconds later: the moment an age taken from
/// that count reads a second short.
void dateExactlyAgo(const std::string& path, std::chrono::seconds age) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t giveUp = now.tv_sec + 3;
    while (now.tv_sec < giveUp && std::time(nullptr) >= now.tv_sec)
        clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= age.count();
    const timespec times[2] = {now, now};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

/// A silent 16-bit mono WAV of `frames` samples at 8 kHz.
void writeWav(const std::string& path, int frames) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out << "data";
    u32(frames * 2);
    out << std::string(size_t(frames) * 2, '\0');
}

/// Entries of a folder other than `except`, by name.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The new-project wizard's answer: `result` 0 cancelled, 1 a new project with
/// `aspectRatio`, 2 open `projectPath`.
struct SNewProjectChoice {
    int result = 0;
    int aspectRatio = 1;
    wxString projectPath;
};

/// Answers the window's new-project wizard through `answer`.
void answerWizard(CSlideshowMovieEditorFrame& frame,
                  std::function<SNewProjectChoice(bool disableCancel, bool aspectPage)> answer) {
    frame.setNewProjectWizardRunnerForTesting(
        [answer](bool disableCancel, bool aspectPage, int& aspect, wxString& projectPath) {
            const SNewProjectChoice choice = answer(disableCancel, aspectPage);
            aspect = choice.aspectRatio;
            projectPath = choice.projectPath;
            return choice.result;
        });
}

class CFrameProjectTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        ASSERT_TRUE(getMovieEditorApp()->onInit());
        med::testing::usePreviewSkin();
    }
    static void TearDownTestSuite() {
        med::testing::stopFrameTestApp();
    }

    void SetUp() override {
        getMovieEditorApp()->setFocusWindow(nullptr);
        getMovieEditorApp()->getRecordingManager()->clear();
        fs::remove(getMovieEditorApp()->getAutosavePath().GetFullPath().utf8_string());
        m_frame = new CTestFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        peru::testing::pumpUntil([this] { return m_frame->IsShownOnScreen(); });
        timeline().getItemResolver()->stop();
        m_picture = m_folder.path("picture.png");
        fs::copy_file(LUMI_MED_DATA_DIR "/projects/picture.png", m_picture);
    }
    void TearDown() override {
        m_saveAnswer.reset();
        if (m_frame)
            m_frame->Destroy();
        peru::testing::pump();
    }

    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }

    /// Pictures added as a user's add puts them: the current duration, a
    /// transition before each, then the slideshow laid out.
    void addPictures(int count) {
        for (int i = 0; i < count; ++i)
            timeline().addPicture(wxFileName(m_picture), m_frame->getCurrentPictureDuration(), -1,
                                  false);
        m_frame->onFilesAdded();
        m_frame->markModified();
    }

    /// Save as to `path`, past the dialog.
    void saveAs(const std::string& path) {
        m_frame->saveProject(wxFileName(wxString::FromUTF8(path)), false);
    }

    /// The Save as dialog answers `path`.
    void answerSaveDialog(const std::string& path) {
        m_saveAnswer.reset();
        m_saveAnswer = std::make_unique<CSaveDialogAnswer>(path);
    }

    /// Empties the editor, answering No to adding files now.
    void newProjectAnsweringNo() {
        CDialogAnswers answers({wxID_NO});
        m_frame->resetForNewProject();
    }

    void command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        m_frame->ProcessWindowEvent(event);
    }

    void tick() {
        wxTimerEvent event(*m_frame->getAutosaveTimer());
        m_frame->ProcessWindowEvent(event);
    }

    static lumi_test::CPinnedHome* s_home;
    lumi_test::CTempFolder m_folder;
    std::string m_picture;
    CTestFrame* m_frame = nullptr;
    std::unique_ptr<CSaveDialogAnswer> m_saveAnswer;
};

lumi_test::CPinnedHome* CFrameProjectTest::s_home = nullptr;

constexpr int kNew = 6245, kSave = 6247, kCommonSettings = 6546;

TEST_F(CFrameProjectTest, SaveReopenAndSaveAgainGiveTheSameBytesWithTheRecordings) {
    addPictures(3);
    CRecordingManager& recordings = *getMovieEditorApp()->getRecordingManager();
    recordings.createFolder();
    const wxFileName wav(recordings.getFolder().GetPath(), "voice.wav");
    writeWav(wav.GetFullPath().utf8_string(), 8000);
    const std::string recorded = bytesOf(wav.GetFullPath().utf8_string());
    recordings.add(createMusicItem(wav.GetFullPath(), nullptr, 1.0));
    timeline().addRecording(wav, 1.0, 1.0);
    m_frame->markModified();

    const std::string project = m_folder.path("Show.sedprj");
    saveAs(project);
    ASSERT_TRUE(fs::exists(project));
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_frame->getProjectFile().GetFullPath().utf8_string(), project);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout " + project + " 2>&1").exitCode, 0);
    EXPECT_EQ(entriesOf(m_folder.path("Show")),
              (std::vector<std::string>{kRecordingsFolderMarker, "voice.wav"}));
    EXPECT_EQ(lumi_test::runTool("cmp " + m_folder.path("Show/voice.wav") + " '" +
                                 wav.GetFullPath().utf8_string() + "'")
                  .exitCode,
              0);
    const std::string first = bytesOf(project);

    // Reopen and save again: Save keeps the file and writes the same bytes.
    ASSERT_TRUE(m_frame->loadProject(wxFileName(project), true, false));
    EXPECT_EQ(timeline().countPictures(), 3);
    EXPECT_FALSE(m_frame->isModified());
    m_frame->markModified();
    command(kSave);
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(bytesOf(project), first);
    // The reopened project has its own copy: the earlier one went with it.
    EXPECT_FALSE(wav.FileExists());
    EXPECT_EQ(bytesOf(m_folder.path("Show/voice.wav")), recorded);
    // No temporary file is left beside it.
    EXPECT_EQ(entriesOf(m_folder.path()),
              (std::vector<std::string>{"Show", "Show.sedprj", "picture.png"}));
}

TEST_F(CFrameProjectTest, AReopenedShowKeepsItsTransitionsAndItsMusicFittedDurations) {
    // The show's length follows 40 s of music, so its pictures last longer than the
    // stored picture duration.
    const std::string music = m_folder.path("music.wav");
    writeWav(music, 8000 * 40);
    timeline().getMusicManager().addItem(createMusicItem(wxString::FromUTF8(music), nullptr, 1.0));
    CSlideDuration& settings = *m_frame->getSlideshowSettings();
    settings.setAutoLengthEnabled(true);
    addPictures(3);
    ASSERT_GT(m_frame->getCurrentPictureDuration(), settings.getPictureDuration() + 1);
    const std::string project = m_folder.path("Fitted.sedprj");
    saveAs(project);
    const std::string first = bytesOf(project);

    // Before the reopen the open show switches to one transition the project does not use.
    CPluginManager& plugins = *getMovieEditorApp()->getPluginManager();
    peru::P<CPluginItem> single;
    for (int i = 0; i < plugins.getItemCount() && !single; ++i)
        if (plugins.getItemAt(i)->getTextId().StartsWith("med.plugins.transition.") &&
            first.find(plugins.getItemAt(i)->getTextId().utf8_string()) == std::string::npos)
            single = plugins.getItemAt(i);
    ASSERT_TRUE(single);
    settings.setTransition(single);
    m_frame->onFilesAdded();

    ASSERT_TRUE(m_frame->loadProject(wxFileName(wxString::FromUTF8(project)), true, false));
    m_frame->markModified();
    command(kSave);
    EXPECT_EQ(bytesOf(project), first);
}

TEST_F(CFrameProjectTest, SaveAsRemovesOnlyTheEditorsOwnRecordingsFolder) {
    addPictures(1);
    // A user's folder named like the project stays with its files.
    fs::create_directories(m_folder.path("Holiday"));
    lumi_test::writeBytes(m_folder.path("Holiday/notes.txt"), "mine");
    saveAs(m_folder.path("Holiday.sedprj"));
    EXPECT_EQ(bytesOf(m_folder.path("Holiday/notes.txt")), "mine");

    // The editor's own folder of an earlier save goes to the trash.
    fs::create_directories(m_folder.path("Trip"));
    lumi_test::writeBytes(m_folder.path("Trip/") + kRecordingsFolderMarker, "");
    lumi_test::writeBytes(m_folder.path("Trip/old.wav"), "x");
    saveAs(m_folder.path("Trip.sedprj"));
    EXPECT_TRUE(fs::exists(m_folder.path("Trip.sedprj")));
    EXPECT_FALSE(fs::exists(m_folder.path("Trip")));

    // Where the trash refuses (a tmpfs of its own), the save still succeeds: a
    // folder of just the marker and recordings goes for good, one holding
    // anything else stays with its files.
    const std::string disk = m_folder.path("disk");
    fs::create_directories(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
        std::cout << "[  SKIPPED ] the refused trash: no tmpfs can be mounted here\n";
        return;
    }
    for (const std::string name : {"Only", "Mixed"}) {
        fs::create_directories(disk + "/" + name);
        lumi_test::writeBytes(disk + "/" + name + "/" + kRecordingsFolderMarker, "");
        lumi_test::writeBytes(disk + "/" + name + "/old.wav", "x");
    }
    lumi_test::writeBytes(disk + "/Mixed/notes.txt", "mine");
    CDialogAnswers answers({wxID_OK});
    saveAs(disk + "/Only.sedprj");
    saveAs(disk + "/Mixed.sedprj");
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(entriesOf(disk),
              (std::vector<std::string>{"Mixed", "Mixed.sedprj", "Only.sedprj"}));
    EXPECT_EQ(entriesOf(disk + "/Mixed"),
              (std::vector<std::string>{kRecordingsFolderMarker, "notes.txt", "old.wav"}));

    // A folder left in place takes the current recordings over our older copies.
    CRecordingManager& recordings = *getMovieEditorApp()->getRecordingManager();
    recordings.createFolder();
    const wxFileName wav(recordings.getFolder().GetPath(), "voice.wav");
    writeWav(wav.GetFullPath().utf8_string(), 800);
    recordings.add(createMusicItem(wav.GetFullPath(), nullptr, 1.0));
    lumi_test::writeBytes(disk + "/Mixed/voice.wav", "stale");
    saveAs(disk + "/Mixed.sedprj");
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(bytesOf(disk + "/Mixed/voice.wav"), bytesOf(wav.GetFullPath().utf8_string()));
    EXPECT_EQ(bytesOf(disk + "/Mixed/notes.txt"), "mine");
    umount(disk.c_str());
}

/// One second of a sine tone as MP3, made by ffmpeg.
void writeTone(const std::string& path, int frequency) {
    ASSERT_EQ(lumi_test::runTool("ffmpeg -v error -y -f lavfi -i sine=frequency=" +
                                 std::to_string(frequency) + ":duration=1 -ac 2 -ar 44100 '" +
                                 path + "'")
                  .exitCode,
              0);
}

/// A recording as the record dialog leaves one: "slideshow.mp3", written by
/// `write`, in the open project's folder, in the manager and on the timeline.
wxFileName addRecordingFile(CTrackListBox& timeline,
                            const std::function<void(const std::string&)>& write) {
    CRecordingManager& recordings = *getMovieEditorApp()->getRecordingManager();
    recordings.createFolder();
    const wxFileName mp3(recordings.getFolder().GetPath(), "slideshow.mp3");
    write(mp3.GetFullPath().utf8_string());
    recordings.add(createMusicItem(mp3.GetFullPath(), nullptr, 1.0));
    timeline.addRecording(mp3, 1.0, 1.0);
    return mp3;
}

/// One of a second of `frequency` Hz.
wxFileName addToneRecording(CTrackListBox& timeline, int frequency) {
    return addRecordingFile(timeline,
                            [frequency](const std::string& path) { writeTone(path, frequency); });
}

bool sameBytes(const std::string& one, const std::string& other) {
    return lumi_test::runTool("cmp '" + one + "' '" + other + "'").exitCode == 0;
}

TEST_F(CFrameProjectTest, AnotherProjectsRecordingOfTheSameNameNeverStandsInForItsOwn) {
    // Projects A and B, each with a recording "slideshow.mp3" of its own tone.
    CRecordingManager& recordings = *getMovieEditorApp()->getRecordingManager();
    const std::map<std::string, int> tones = {{"A", 440}, {"B", 880}};
    for (const auto& [name, frequency] : tones) {
        newProjectAnsweringNo();
        addPictures(1);
        const wxFileName mp3 = addToneRecording(timeline(), frequency);
        fs::copy_file(mp3.GetFullPath().utf8_string(), m_folder.path(name + "-tone.mp3"));
        saveAs(m_folder.path(name + ".sedprj"));
        ASSERT_TRUE(sameBytes(m_folder.path(name + "/slideshow.mp3"),
                              m_folder.path(name + "-tone.mp3")));
    }

    // Open A, open B, save B, reopen B: B keeps its own sound, A is untouched.
    newProjectAnsweringNo();
    ASSERT_TRUE(m_frame->loadProject(wxFileName(m_folder.path("A.sedprj")), true, false));
    ASSERT_TRUE(m_frame->loadProject(wxFileName(m_folder.path("B.sedprj")), true, false));
    ASSERT_EQ(recordings.getCount(), 1);
    EXPECT_TRUE(sameBytes(recordings.getItem(0)->getFile().GetFullPath().utf8_string(),
                          m_folder.path("B-tone.mp3")));
    command(kSave);
    EXPECT_FALSE(m_frame->isModified());
    ASSERT_TRUE(m_frame->loadProject(wxFileName(m_folder.path("B.sedprj")), true, false));
    EXPECT_TRUE(sameBytes(m_folder.path("B/slideshow.mp3"), m_folder.path("B-tone.mp3")));
    ASSERT_EQ(recordings.getCount(), 1);
    EXPECT_TRUE(sameBytes(recordings.getItem(0)->getFile().GetFullPath().utf8_string(),
                          m_folder.path("B-tone.mp3")));
    EXPECT_TRUE(sameBytes(m_folder.path("A/slideshow.mp3"), m_folder.path("A-tone.mp3")));
}

TEST_F(CFrameProjectTest, ADamagedRecordingOpensAndIsSavedAsItIs) {
    addPictures(1);
    addRecordingFile(timeline(), [](const std::string& path) {
        lumi_test::writeBytes(path, "no sound at all");
    });
    const std::string project = m_folder.path("Show.sedprj");
    saveAs(project);
    CDialogAnswers answers({wxID_OK});
    ASSERT_TRUE(m_frame->loadProject(wxFileName(project), true, false));
    EXPECT_EQ(getMovieEditorApp()->getRecordingManager()->getCount(), 1);
    m_frame->markModified();
    command(kSave);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(bytesOf(m_folder.path("Show/slideshow.mp3")), "no sound at all");
}

TEST_F(CFrameProjectTest, ASaveThatCannotCopyItsRecordingsKeepsTheSavedOnes) {
    // A project on a small disk of its own, with its recording saved beside it.
    const std::string disk = m_folder.path("disk");
    fs::create_directories(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
        std::cout << "[  SKIPPED ] no tmpfs can be mounted here\n";
        return;
    }
    addPictures(1);
    const wxFileName mp3 = addToneRecording(timeline(), 440);
    const std::string project = disk + "/Show.sedprj";
    saveAs(project);
    const std::string saved = bytesOf(disk + "/Show/slideshow.mp3");
    ASSERT_FALSE(saved.empty());
    const std::string projectBytes = bytesOf(project);

    struct SCase {
        const char* name;
        std::function<void()> fault;
        const char* expected;
    };
    const SCase cases[] = {
        // The next recording is longer than the space left.
        {"full disk",
         [&] {
             writeTone(mp3.GetFullPath().utf8_string(), 660);
             lumi_test::runTool("dd if=/dev/zero of=" + disk + "/filler bs=4k 2>/dev/null");
         },
         "No space left on device"},
        // A cleaner of temporary files took the editor's copy.
        {"vanished recording", [&] { fs::remove(mp3.GetFullPath().utf8_string()); },
         "is missing"},
    };
    for (const SCase& c : cases) {
        c.fault();
        m_frame->markModified();
        CDialogAnswers answers({wxID_OK});
        command(kSave);
        ASSERT_EQ(answers.messages.size(), 1u) << c.name;
        EXPECT_NE(answers.messages[0].utf8_string().find(c.expected), std::string::npos)
            << c.name << ": " << answers.messages[0];
        EXPECT_TRUE(m_frame->isModified()) << c.name;
        EXPECT_EQ(bytesOf(disk + "/Show/slideshow.mp3"), saved) << c.name;
        EXPECT_EQ(bytesOf(project), projectBytes) << c.name;
        fs::remove(disk + "/filler");
    }
    EXPECT_EQ(entriesOf(disk), (std::vector<std::string>{"Show", "Show.sedprj"}));
    EXPECT_EQ(entriesOf(disk + "/Show"),
              (std::vector<std::string>{kRecordingsFolderMarker, "slideshow.mp3"}));
    umount(disk.c_str());
}

TEST_F(CFrameProjectTest, AFailedSaveShowsTheErrorAndKeepsTheProjectAndTheTarget) {
    addPictures(2);
    const wxFileName before(wxString::FromUTF8(m_folder.path("Before.sedprj")));
    m_frame->setProjectFile(before);

    struct SCase {
        const char* name;
        std::string target;
        std::string expected;
    };
    std::vector<SCase> cases;
    lumi_test::writeBytes(m_folder.path("file"), "a file");
    cases.push_back({"parent is a file", m_folder.path("file/Show.sedprj"), "Not a directory"});

    // A full disk: a small tmpfs filled up, with an old project on it.
    const std::string disk = m_folder.path("disk");
    fs::create_directories(disk);
    bool mounted = false;
    if (geteuid() == 0 && mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0) {
        mounted = true;
        lumi_test::writeBytes(disk + "/Full.sedprj", "old project");
        lumi_test::runTool("dd if=/dev/zero of=" + disk + "/filler bs=4k 2>/dev/null");
        cases.push_back({"full disk", disk + "/Full.sedprj", "No space left on device"});
    } else {
        std::cout << "[  SKIPPED ] the full-disk case: no tmpfs can be mounted here\n";
    }

    for (const SCase& c : cases) {
        const bool existed = fs::exists(c.target);
        const std::string old = existed ? bytesOf(c.target) : std::string();
        CDialogAnswers answers({wxID_OK});
        saveAs(c.target);
        ASSERT_EQ(answers.messages.size(), 1u) << c.name;
        EXPECT_NE(answers.messages[0].utf8_string().find(c.expected), std::string::npos)
            << c.name << ": " << answers.messages[0];
        EXPECT_TRUE(m_frame->isModified()) << c.name;
        EXPECT_EQ(m_frame->getProjectFile(), before) << c.name;
        EXPECT_EQ(fs::exists(c.target), existed) << c.name;
        if (existed) {
            EXPECT_EQ(bytesOf(c.target), old) << c.name;
        }
    }
    if (mounted) {
        EXPECT_EQ(entriesOf(disk), (std::vector<std::string>{"Full.sedprj", "filler"}));
        umount(disk.c_str());
    }
}

TEST_F(CFrameProjectTest, RefusedOpensKeepTheOpenProject) {
    addPictures(2);
    const wxFileName current(wxString::FromUTF8(m_folder.path("Current.sedprj")));
    m_frame->setProjectFile(current);
    struct SCase {
        const char* file;
        const char* message;
    };
    const SCase cases[] = {
        {"not_xml.sedprj", "could not read the project xml"},
        {"truncated.sedprj", "could not read the project xml"},
        {"unknown_element.sedprj", ""},
        {"picture_missing.sedprj", "The following file could not be found.\n\n"},
        {"no_such_file.sedprj", "The following file could not be found.\n\n"},
    };
    for (const SCase& c : cases) {
        CDialogAnswers answers({wxID_OK});
        EXPECT_FALSE(m_frame->loadProject(
            wxFileName(wxString(LUMI_MED_DATA_DIR "/projects/") + c.file), true, false))
            << c.file;
        ASSERT_EQ(answers.messages.size(), 1u) << c.file;
        EXPECT_NE(answers.messages[0].Find(c.message), wxNOT_FOUND)
            << c.file << ": " << answers.messages[0];
        EXPECT_EQ(timeline().countPictures(), 2) << c.file;
        EXPECT_TRUE(m_frame->isModified()) << c.file;
        EXPECT_EQ(m_frame->getProjectFile(), current) << c.file;
        EXPECT_TRUE(m_frame->IsEnabled()) << c.file;
    }
}

TEST_F(CFrameProjectTest, TheAutosaveRunsOnlyWhenPending) {
    CMovieEditorApp& app = *getMovieEditorApp();
    const int interval = app.getAutosaveInterval();
    app.setAutosaveInterval(0);
    m_frame->restartAutosaveTimer();
    EXPECT_FALSE(m_frame->getAutosaveTimer()->IsRunning());
    app.setAutosaveInterval(5);
    m_frame->restartAutosaveTimer();
    EXPECT_TRUE(m_frame->getAutosaveTimer()->IsRunning());
    EXPECT_EQ(m_frame->getAutosaveTimer()->GetInterval(), 300000);
    app.setAutosaveInterval(interval);
    m_frame->getAutosaveTimer()->Stop();

    const std::string autosave = app.getAutosavePath().GetFullPath().utf8_string();
    fs::remove(autosave);
    tick();
    EXPECT_FALSE(fs::exists(autosave));

    addPictures(2);
    tick();
    ASSERT_TRUE(fs::exists(autosave));
    EXPECT_FALSE(m_frame->isAutosavePending());
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_FALSE(m_frame->getProjectFile().IsOk());
    EXPECT_EQ(lumi_test::runTool("xmllint --noout '" + autosave + "'").exitCode, 0);

    // A tick right after an autosave writes nothing.
    fs::remove(autosave);
    tick();
    EXPECT_FALSE(fs::exists(autosave));
}

TEST_F(CFrameProjectTest, ASaveKeepsTheWindowFromInputUntilItsFileIsWritten) {
    addPictures(3);
    timeline().getItemResolver()->restart();
    const std::string project = m_folder.path("Show.sedprj");
    // The file is written 500 ms late; the window is looked at meanwhile.
    setenv("LUMI_TEST_SAVE_DELAY_MS", "500", 1);
    for (bool disabledBefore : {false, true}) {
        bool looked = false, enabledMeanwhile = true, resolverStoppedMeanwhile = false;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            looked = true;
            enabledMeanwhile = m_frame->IsEnabled();
            resolverStoppedMeanwhile = timeline().getItemResolver()->isStopped();
        });
        look.StartOnce(250);
        m_frame->Enable(!disabledBefore);
        ASSERT_TRUE(m_frame->saveProject(wxFileName(wxString::FromUTF8(project)), false));
        ASSERT_TRUE(looked);
        EXPECT_FALSE(enabledMeanwhile) << disabledBefore;
        EXPECT_TRUE(resolverStoppedMeanwhile) << disabledBefore;
        // Afterwards both are as they were: a window a dialog disabled stays so.
        EXPECT_EQ(m_frame->IsEnabled(), !disabledBefore);
        EXPECT_FALSE(timeline().getItemResolver()->isStopped()) << disabledBefore;
        EXPECT_EQ(lumi_test::runTool("xmlstarlet sel -t -v "
                                     "'count(/movieeditor/tracks/picture)' '" +
                                     project + "'")
                      .output,
                  "3");
    }
    unsetenv("LUMI_TEST_SAVE_DELAY_MS");
    m_frame->Enable();
    timeline().getItemResolver()->stop();
}

TEST_F(CFrameProjectTest, AnAutosaveDueWhileADialogHoldsTheWindowWaitsUntilItIsFree) {
    const std::string autosave = getMovieEditorApp()->getAutosavePath().GetFullPath().utf8_string();
    addPictures(2);
    setenv("LUMI_TEST_AUTOSAVE_MS", "50", 1);
    m_frame->restartAutosaveTimer();
    unsetenv("LUMI_TEST_AUTOSAVE_MS");

    // Many ticks fall due while the real settings dialog is open (the toolkit
    // holds the input for it); then it is cancelled.
    bool seen = false, writtenMeanwhile = true;
    wxTimer closer;
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            seen = true;
            writtenMeanwhile = fs::exists(autosave);
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        closer.StartOnce(100);
    });
    closer.StartOnce(800);
    command(kCommonSettings);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(writtenMeanwhile);
    // Once the window is free the autosave comes.
    EXPECT_TRUE(peru::testing::pumpUntil([&] { return fs::exists(autosave); }));
    EXPECT_FALSE(m_frame->isAutosavePending());
    EXPECT_EQ(lumi_test::runTool("xmllint --noout '" + autosave + "'").exitCode, 0);

    // The editor's own busy dialogs disable the window: it stays disabled
    // while ticks fall due, and the autosave follows once it is enabled again.
    fs::remove(autosave);
    m_frame->markModified();
    m_frame->Disable();
    peru::testing::pumpUntil([] { return false; }, 1);
    EXPECT_FALSE(m_frame->IsEnabled());
    EXPECT_FALSE(fs::exists(autosave));
    m_frame->Enable();
    EXPECT_TRUE(peru::testing::pumpUntil([&] { return fs::exists(autosave); }));
    m_frame->getAutosaveTimer()->Stop();
    EXPECT_TRUE(m_frame->IsEnabled());
}

TEST_F(CFrameProjectTest, TheStartOffersAnAutosaveYoungerThanSixHours) {
    CMovieEditorApp& app = *getMovieEditorApp();
    addPictures(2);
    tick();
    const std::string autosave = app.getAutosavePath().GetFullPath().utf8_string();
    ASSERT_TRUE(fs::exists(autosave));
    const std::string saved = bytesOf(autosave);
    newProjectAnsweringNo();
    int wizardRuns = 0;
    answerWizard(*m_frame, [&wizardRuns](bool, bool) {
        ++wizardRuns;
        return SNewProjectChoice();
    });
    auto age = [&](const char* ago) {
        lumi_test::writeBytes(autosave, saved);
        ASSERT_EQ(lumi_test::runTool("touch -d '" + std::string(ago) + "' '" + autosave + "'")
                      .exitCode,
                  0);
    };

    // Six hours to the nanosecond, at the turn of a second: neither offered nor deleted.
    lumi_test::writeBytes(autosave, saved);
    {
        CDialogAnswers answers({wxID_YES});
        dateExactlyAgo(autosave, std::chrono::hours(6));
        EXPECT_TRUE(m_frame->startProject(true, false, wxString()));
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_TRUE(fs::exists(autosave));
        EXPECT_EQ(wizardRuns, 1);
    }
    // 5 h 59 min and No: deleted, and the start goes on to the wizard.
    age("5 hours 59 minutes ago");
    {
        CDialogAnswers answers({wxID_NO});
        EXPECT_TRUE(m_frame->startProject(true, false, wxString()));
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_FALSE(fs::exists(autosave));
        EXPECT_EQ(wizardRuns, 2);
    }
    // Yes loads it without a project file, as a show with unsaved changes.
    age("5 hours 59 minutes ago");
    {
        CDialogAnswers answers({wxID_YES});
        EXPECT_TRUE(m_frame->startProject(true, false, wxString()));
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(timeline().countPictures(), 2);
        EXPECT_FALSE(m_frame->getProjectFile().IsOk());
        EXPECT_TRUE(m_frame->isModified());
        EXPECT_EQ(wizardRuns, 2);
    }
    // A corrupt one is refused with its message, and what is open stays.
    lumi_test::writeBytes(autosave, saved.substr(0, saved.size() / 2));
    {
        CDialogAnswers answers({wxID_YES, wxID_OK});
        EXPECT_TRUE(m_frame->startProject(true, false, wxString()));
        EXPECT_EQ(answers.messages.size(), 2u);
        EXPECT_EQ(timeline().countPictures(), 2);
        EXPECT_FALSE(m_frame->getProjectFile().IsOk());
    }
}

TEST_F(CFrameProjectTest, TheCommandLineProjectIsOpenedOnlyWhenItExistsAndEndsInSedprj) {
    addPictures(2);
    const std::string project = m_folder.path("Show.sedprj");
    saveAs(project);
    lumi_test::writeBytes(m_folder.path("Show.SEDPRJ"), bytesOf(project));
    newProjectAnsweringNo();

    int wizardRuns = 0;
    answerWizard(*m_frame, [&wizardRuns](bool, bool) {
        ++wizardRuns;
        return SNewProjectChoice();
    });
    for (const std::string& path : {m_folder.path("Show.SEDPRJ"), m_folder.path("Gone.sedprj")}) {
        EXPECT_TRUE(m_frame->startProject(false, false, wxString::FromUTF8(path)) == false);
        peru::testing::pump();
        EXPECT_EQ(timeline().countPictures(), 0) << path;
    }
    EXPECT_EQ(wizardRuns, 2);

    EXPECT_TRUE(m_frame->startProject(true, false, wxString::FromUTF8(project)));
    EXPECT_TRUE(peru::testing::pumpUntil([this] { return timeline().countPictures() == 2; }));
    EXPECT_EQ(m_frame->getProjectFile().GetFullPath().utf8_string(), project);
    EXPECT_EQ(wizardRuns, 2);
}

TEST_F(CFrameProjectTest, NewFollowsTheWizardsAnswer) {
    CMovieEditorApp& app = *getMovieEditorApp();
    const int aspect = app.getAspectRatio();
    addPictures(2);
    const std::string project = m_folder.path("Show.sedprj");
    saveAs(project);

    SNewProjectChoice choice;
    std::vector<std::pair<bool, bool>> flags;
    answerWizard(*m_frame, [&](bool checkAutosave, bool newProjectPage) {
        flags.emplace_back(checkAutosave, newProjectPage);
        return choice;
    });
    CSlideDuration& settings = *m_frame->getSlideshowSettings();

    // Unsaved changes and No to the question: nothing happens.
    m_frame->markModified();
    {
        CDialogAnswers answers({wxID_NO});
        command(kNew);
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(flags.empty());
    }
    // Cancel in the wizard keeps the project and its settings.
    settings.setPictureDuration(7.5);
    {
        CDialogAnswers answers({wxID_YES});
        command(kNew);
        EXPECT_EQ(flags, (std::vector<std::pair<bool, bool>>{{false, true}}));
        EXPECT_EQ(timeline().countPictures(), 2);
        EXPECT_DOUBLE_EQ(settings.getPictureDuration(), 7.5);
    }
    // 1: a new project with the aspect choice (No to adding files now).
    m_frame->setModified(false);
    choice.result = 1;
    choice.aspectRatio = 2;
    {
        CDialogAnswers answers({wxID_NO});
        command(kNew);
        EXPECT_EQ(app.getAspectRatio(), 2);
        EXPECT_EQ(timeline().countPictures(), 0);
        EXPECT_FALSE(m_frame->getProjectFile().IsOk());
        EXPECT_NE(settings.getPictureDuration(), 7.5);
    }
    // 2: the chosen project.
    choice.result = 2;
    choice.projectPath = wxString::FromUTF8(project);
    command(kNew);
    EXPECT_EQ(timeline().countPictures(), 2);
    EXPECT_EQ(m_frame->getProjectFile().GetFullPath().utf8_string(), project);
    app.setAspectRatio(aspect);
}

}  // namespace
}  // namespace med
