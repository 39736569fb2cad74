// The editor program as a person starts it: under an X server of its own,
// with a fresh home, an ALSA configuration with a silent device and a short
// splash. xdotool finds and drives the windows; the log, the trace lines,
// the settings hive, the problem-report outbox (unzip) and the crash report
// show what the program did.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/pinned_home.h"
#include "support/private_x_server.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Tolmerra Lumivista 3";

/// A program folder under `root` of links to the built one, with the editor
/// itself copied (it finds its folder through its own path).
std::string mirrorProgramFolder(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path built = lumi_test::programFolder();
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        const fs::path target = fs::path(root) / entry.path().filename();
        if (entry.path().filename() == "lumivista")
            fs::copy_file(entry.path(), target);
        else
            fs::create_directory_symlink(entry.path(), target);
    }
    return root + "/lumivista";
}

/// Makes `relative` inside a mirrored folder its own: every folder on the way
/// becomes a real folder of links, and the entry itself is removed.
void detachFromMirror(const std::string& root, const std::string& relative) {
    namespace fs = std::filesystem;
    fs::path at = root;
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        if (!fs::is_symlink(at))
            continue;
        const fs::path original = fs::read_symlink(at);
        fs::remove(at);
        if (at == fs::path(root) / relative)
            return;
        fs::create_directory(at);
        for (const fs::directory_entry& entry : fs::directory_iterator(original))
            fs::create_directory_symlink(entry.path(), at / entry.path().filename());
    }
}

/// One run of `lumivista`, its standard output and error in files; killed
/// and reaped by the destructor when still running.
class CEditorRun {
public:
    /// `program`: another copy of the editor than the built one.
    CEditorRun(const std::string& outputFolder, const std::vector<std::string>& arguments = {},
               const std::string& program = lumi_test::programFolder() + "/lumivista") {
        static int runs = 0;
        const std::string stem = outputFolder + "/run" + std::to_string(++runs);
        m_stdout = stem + ".out";
        m_stderr = stem + ".err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, m_stdout.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, m_stderr.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string path = program;
        std::vector<char*> argv = {path.data()};
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CEditorRun() {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return m_pid; }
    /// Reaps the run once it has ended; never waits.
    bool hasEnded() { return waitForEnd(0ms); }
    /// Waits up to `limit` for the end; true when it ended.
    bool waitForEnd(std::chrono::milliseconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int status = 0;
            if (!m_ended && waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_ended = true;
                m_status = status;
            }
            if (m_ended || std::chrono::steady_clock::now() >= deadline)
                return m_ended;
            std::this_thread::sleep_for(20ms);
        }
    }
    int exitCode() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }
    int signal() const { return WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0; }
    std::string errorText() const { return lumi_test::readBytes(m_stderr); }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    std::string m_stdout, m_stderr;
};

class LumivistaTest : public ::testing::Test {
protected:
    LumivistaTest() : m_server("1280x1024x24") {
        std::filesystem::create_directories(m_home.path("run"));
        std::filesystem::permissions(m_home.path("run"), std::filesystem::perms::owner_all);
        std::filesystem::create_directories(m_home.path("tmp"));
        m_environment.set("DISPLAY", m_server.display());
        m_environment.unset("WAYLAND_DISPLAY");
        m_environment.set("XDG_RUNTIME_DIR", m_home.path("run"));
        m_environment.set("TMPDIR", m_home.path("tmp"));
        m_environment.set("LUMI_SPLASH_MS", "50");
        m_environment.set("LUMI_WX_LOG_TO_STDERR", "1");
        m_environment.set("PERU_TRACE", "1");
        m_environment.set("NO_AT_BRIDGE", "1");
        m_environment.set("JACK_NO_START_SERVER", "1");
        m_environment.set("LUMI_TEST_UI_MAP", m_home.path("ui-map.json"));
        m_environment.unset("LUMI_TEST_THROW");
        m_environment.unset("LUMI_TEST_PROBLEM_REPORT_ANSWER");
        useAlsaConfiguration("pcm.!default { type null }\n");
    }

    void useAlsaConfiguration(const std::string& text) {
        std::ofstream(m_home.home(".asoundrc")) << text;
    }

    std::string tempFolder() const {
        return m_home.path("tmp") + "/lumivista-" + std::to_string(getuid()) + "/tlm_tmp";
    }
    std::string tempFile(const std::string& name) const { return tempFolder() + "/" + name; }
    /// Makes the private temporary folder as the editor would (0700), so
    /// that a test can leave files of an earlier run there.
    void makeTempFolder() const {
        std::filesystem::create_directories(tempFolder());
        for (const std::string& folder : {tempFolder().substr(0, tempFolder().rfind('/')),
                                          tempFolder()})
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    std::string userFolder() const { return m_home.dataHome() + "/Tolmerra Lumivista 3"; }
    std::string hivePath() const { return m_home.configHome() + "/lumivista/registry/HKCU.xml"; }

    /// Moves the pointer to (`x`, `y`) in window `id`, waits until it is there
    /// and runs the xdotool commands `then`. xdotool waits for the pointer to
    /// leave where it stood, for 15 s when it already stood at the target, as
    /// it does when a test's second editor puts its window where the first's
    /// was: a move to the screen's corner first makes every move a real one.
    void movePointer(const std::string& id, int x, int y, const std::string& then = "") {
        lumi_test::runTool("xdotool mousemove 0 0 mousemove --sync --window " + id + " " +
                           std::to_string(x) + " " + std::to_string(y) + then);
    }

    /// The ids of the visible windows whose title is `title`, waiting up to
    /// `limit` for one.
    std::string waitForWindow(const std::string& title, std::chrono::milliseconds limit = 60s,
                              CEditorRun* run = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        do {
            if (run && run->hasEnded())
                return std::string();
            lumi_test::SToolResult found =
                lumi_test::runTool("xdotool search --onlyvisible --name '^" + title + "$'");
            if (found.exitCode == 0 && !found.output.empty())
                return found.output;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return std::string();
    }

    /// The main window once the start's new-project wizard made a new 16:9
    /// project (its "New project" tile clicked, then Return on the aspect page)
    /// and the add-files dialog that follows was cancelled.
    std::string waitForMainWindow(CEditorRun& run) {
        const std::string window = waitForWindow(kTitle, 60s, &run);
        const std::string wizard = waitForWindow("New project", 60s, &run);
        if (window.empty() || wizard.empty())
            return std::string();
        const std::string id = wizard.substr(0, wizard.find('\n'));
        // A click that comes before the window manager placed the wizard lands beside the
        // tile: it is clicked again until the map shows the aspect page.
        const std::string aspectPage =
            "jq -e '[.controls[] | select(.top == \"New project\" and .label == \"16:9\")]"
            " | length > 0' '" + m_home.path("ui-map.json") + "' >/dev/null 2>&1";
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (int click = 0; click < 5 && lumi_test::runTool(aspectPage).exitCode != 0; ++click) {
            movePointer(id, 108, 164, " click 1");
            const auto shown = std::chrono::steady_clock::now() + 5s;
            while (lumi_test::runTool(aspectPage).exitCode != 0 &&
                   std::chrono::steady_clock::now() < shown)
                std::this_thread::sleep_for(100ms);
        }
        do {
            lumi_test::runTool("xdotool windowfocus --sync " + id + " key Return");
            std::this_thread::sleep_for(300ms);
            if (waitForWindow("New project", 0ms, &run).empty())
                break;
        } while (std::chrono::steady_clock::now() < deadline);
        const std::string adding = waitForWindow("Add files", 60s, &run);
        if (adding.empty())
            return std::string();
        const std::string addingId = adding.substr(0, adding.find('\n'));
        do {
            lumi_test::runTool("xdotool windowfocus --sync " + addingId + " key Escape");
            std::this_thread::sleep_for(300ms);
            if (waitForWindow("Add files", 0ms, &run).empty())
                return window;
        } while (std::chrono::steady_clock::now() < deadline + 30s);
        return std::string();
    }

    /// Opens the File menu of `window` by its key and waits until it shows, as the
    /// editors' UI maps tell (one in the home, or one in each runtime folder when two
    /// editors run): keys pressed before go to the window under it.
    void openFileMenu(const std::string& window) {
        const std::string id = window.substr(0, window.find('\n'));
        const std::string maps = "'" + m_home.path() + "'/ui-map.json '" + m_home.path() +
                                 "'/*/ui-map.json";
        const auto open = [&maps] {
            return lumi_test::runTool("cat " + maps +
                                      " 2>/dev/null | jq -n -e "
                                      "'[inputs.menus[0].open] | any' >/dev/null")
                       .exitCode == 0;
        };
        // A key that comes while the window is kept from input (a project
        // still loading, a save) is lost: it is pressed again while the menu
        // stays shut, after a wait long enough for a busy editor to open it
        // (a second press would shut it again). An editor writes its map
        // anew when it changes, as the menu's opening does.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        bool opened = false;
        while (!opened && std::chrono::steady_clock::now() < deadline) {
            lumi_test::runTool("rm -f " + maps);
            lumi_test::runTool("xdotool windowfocus --sync " + id + " key --delay 100 alt+f");
            const auto attempt = std::chrono::steady_clock::now() + 15s;
            while (!(opened = open()) && std::chrono::steady_clock::now() < attempt)
                std::this_thread::sleep_for(50ms);
        }
        EXPECT_TRUE(opened) << "the File menu did not open";
    }

    /// File > Exit, by keys, as a person would.
    void chooseFileExit(const std::string& window) {
        openFileMenu(window);
        // Quit is the File menu's last item and has no mnemonic: Up wraps to it.
        lumi_test::runTool("xdotool key --delay 100 Up Return");
    }

    /// Return in a dialog: its default button.
    void pressReturnIn(const std::string& window) {
        const std::string id = window.substr(0, window.find('\n'));
        lumi_test::runTool("xdotool windowfocus --sync " + id + " key --delay 100 Return");
    }

    /// A project file `name` in the home of `pictures` pictures, each its own
    /// copy of the test picture, with no movement and no background, so that
    /// its saved form does not depend on the thumbnails.
    std::string writePictureProject(const std::string& name, int pictures) {
        std::string tracks;
        std::filesystem::create_directories(m_home.path("pictures"));
        for (int i = 0; i < pictures; ++i) {
            const std::string picture = m_home.path("pictures/p" + std::to_string(i) + ".png");
            std::filesystem::copy_file(LUMI_MED_DATA_DIR "/projects/picture.png", picture,
                                       std::filesystem::copy_options::overwrite_existing);
            tracks += "<picture filename=\"file://" + picture + "\"/>";
        }
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<movieeditor slideshow=\"true\" version=\"2\">\n <tracks>" +
            tracks +
            "</tracks>\n"
            " <settings><setting key=\"kenburnseffect\" value=\"false\"/></settings>\n"
            " <effects/>\n <musicitems></musicitems>\n <subtitles></subtitles>\n"
            " <display-system norm=\"pal\" aspect-ratio=\"16:9\"/>\n"
            " <title default=\"\" name=\"Show\"/>\n</movieeditor>\n";
        const std::string project = m_home.path(name);
        lumi_test::writeBytes(project, text);
        return project;
    }

    /// The number of pictures in a project file.
    static std::string picturesIn(const std::string& file) {
        return lumi_test::runTool("xmlstarlet sel -t -v 'count(/movieeditor/tracks/picture)' '" +
                                  file + "'")
            .output;
    }

    /// Selects the timeline's first slide (in the default 1100x760 window) and
    /// presses Delete with the pointer away from the slide editor.
    void deleteFirstSlide(const std::string& window) {
        const std::string id = window.substr(0, window.find('\n'));
        movePointer(id, 45, 520, " click 1");
        movePointer(id, 5, 5);
        lumi_test::runTool("xdotool windowfocus --sync " + id + " key --delay 100 Delete");
    }

    /// File > Save project, by keys: the menu opens on New; down past Load.
    void chooseFileSave(const std::string& window) {
        openFileMenu(window);
        lumi_test::runTool("xdotool key --delay 100 Down Down Return");
    }

    /// Waits until `text` occurs `count` times in the run's standard error.
    bool waitForErrorText(CEditorRun& run, const std::string& text, int count = 1,
                          std::chrono::milliseconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const std::string errors = run.errorText();
            int found = 0;
            for (size_t at = errors.find(text); at != std::string::npos;
                 at = errors.find(text, at + 1))
                ++found;
            if (found >= count)
                return true;
            if (std::chrono::steady_clock::now() >= deadline || run.hasEnded())
                return false;
            std::this_thread::sleep_for(50ms);
        }
    }

    /// Clicks the middle of `window`.
    void clickInside(const std::string& window) {
        const std::string id = window.substr(0, window.find('\n'));
        movePointer(id, 200, 200, " click 1");
    }

    lumi_test::CPinnedHome m_home;
    lumi_test::CPrivateXServer m_server;
    lumi_test::CPinnedEnvironment m_environment;
};

TEST_F(LumivistaTest, WithoutADisplayItSaysSoInOneLineAndEnds) {
    m_environment.unset("DISPLAY");
    CEditorRun editor(m_home.path());
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_EQ(1, editor.exitCode());
    EXPECT_EQ("lumivista: no graphical display found (DISPLAY is not set)\n", editor.errorText());
}

TEST_F(LumivistaTest, StartsOnceShowsItsWindowAndEndsThroughFileExit) {
    makeTempFolder();
    lumi_test::writeBytes(tempFile("med.log"), "the last run\r\n");
    CEditorRun editor(m_home.path());
    const std::string window = waitForMainWindow(editor);
    ASSERT_FALSE(window.empty()) << editor.errorText();

    // A second start hands over to the first: no window, no log, status 0.
    const std::string log = lumi_test::readBytes(tempFile("med.log"));
    CEditorRun second(m_home.path());
    ASSERT_TRUE(second.waitForEnd(20s));
    EXPECT_EQ(0, second.exitCode());
    EXPECT_EQ("", second.errorText());
    EXPECT_EQ(window, waitForWindow(std::string(kTitle) + " - .*"));

    chooseFileExit(window);
    ASSERT_TRUE(editor.waitForEnd()) << "File > Exit did not end the editor";
    EXPECT_EQ(0, editor.exitCode()) << editor.errorText();

    EXPECT_EQ("the last run\r\n", lumi_test::readBytes(tempFile("med.1.log")));
    // Every line has the log's form; the editor's own come under "med".
    std::ifstream lines(tempFile("med.log"));
    const std::regex format(
        "^[0-9]{2}:[0-9]{2}:[0-9]{2} \\[(DEBUG|INFO|WARNING|ERROR)\\] [A-Za-z0-9_:]+: .*\r");
    const std::regex editorLine("^[0-9]{2}:[0-9]{2}:[0-9]{2} \\[(DEBUG|INFO|WARNING|ERROR)\\] med: ");
    int editorLines = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, format)) << line;
        editorLines += std::regex_search(line, editorLine) ? 1 : 0;
    }
    EXPECT_GT(editorLines, 10);

    // The start-up and shut-down steps, in their order.
    const std::string trace = editor.errorText();
    size_t at = 0;
    for (const char* step :
         {"initializing global app object", "starting application", "initializing logmanager",
          "pApp->onInit()", "loading settings from registry", "create decodeinfostore",
          "create frame", "create splash", "loading encodingprofiles",
          "starting the video manager", "initializing tlminetmanager", "show the mainframe"}) {
        const size_t found = trace.find(std::string(step) + "\n", at);
        EXPECT_NE(std::string::npos, found) << step << " missing or out of order in\n" << trace;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_EQ(std::string::npos, trace.find("throw in StartWxApp"));

    // The window's size went into the hive; nothing asks for a report next time.
    lumi_test::SToolResult width = lumi_test::runTool(
        "xmllint --xpath 'string(//*[@name=\"med.lastwindowsize.x\"]/@value)' '" + hivePath() +
        "' 2>/dev/null || grep -o 'med.lastwindowsize.x[^/]*' '" + hivePath() + "'");
    EXPECT_NE("", width.output) << lumi_test::readBytes(hivePath());
    EXPECT_FALSE(std::filesystem::exists(tempFile("med_crashlog.log")));
    EXPECT_TRUE(std::filesystem::exists(userFolder() + "/autosave"));
}

TEST_F(LumivistaTest, AKilledEditorDoesNotBlockTheNextStart) {
    {
        CEditorRun editor(m_home.path());
        ASSERT_FALSE(waitForWindow(kTitle, 60s, &editor).empty()) << editor.errorText();
        kill(editor.pid(), SIGKILL);
        ASSERT_TRUE(editor.waitForEnd());
    }
    // An autosave file is left: the next start offers it; this one is refused
    // (an error box), the editor starts empty, and the next orderly end removes
    // its folder.
    lumi_test::writeBytes(userFolder() + "/autosave/autosave.tmp", "<movieeditor/>");
    CEditorRun next(m_home.path());
    const std::string question = waitForWindow("Found an autosave file", 60s, &next);
    ASSERT_FALSE(question.empty()) << next.errorText();
    pressReturnIn(question);
    const std::string error = waitForWindow("Error", 60s, &next);
    ASSERT_FALSE(error.empty()) << next.errorText();
    pressReturnIn(error);
    const std::string window = waitForWindow(std::string(kTitle) + ".*", 60s, &next);
    ASSERT_FALSE(window.empty()) << next.errorText();
    chooseFileExit(window);
    ASSERT_TRUE(next.waitForEnd());
    EXPECT_EQ(0, next.exitCode()) << next.errorText();
    EXPECT_FALSE(std::filesystem::exists(userFolder() + "/autosave"));
}

TEST_F(LumivistaTest, AKillDuringASaveLeavesTheOldProjectFileAsItWasAndOffersTheAutosave) {
    const std::string picture = m_home.path("picture.png");
    std::filesystem::copy_file(LUMI_MED_DATA_DIR "/projects/picture.png", picture);
    const std::string project = m_home.path("Show.sedprj");
    const std::string old =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<movieeditor slideshow=\"true\" version=\"2\">\n"
        " <tracks><picture filename=\"file://" + picture + "\"/></tracks>\n"
        " <settings></settings>\n <effects/>\n <musicitems></musicitems>\n"
        " <subtitles></subtitles>\n <display-system norm=\"pal\" aspect-ratio=\"16:9\"/>\n"
        " <title default=\"\" name=\"Show\"/>\n</movieeditor>\n";
    lumi_test::writeBytes(project, old);
    const std::string opened = std::string(kTitle) + " - .*Show.sedprj.*";
    const std::string autosave = userFolder() + "/autosave/autosave.tmp";

    // The picture is removed after the last save, the autosave keeps that
    // state, and the next save stops once its temporary file is written; the
    // editor dies there.
    m_environment.set("LUMI_TEST_PAUSE_SAVE", "1");
    m_environment.set("LUMI_TEST_AUTOSAVE_MS", "200");
    {
        CEditorRun editor(m_home.path(), {"-open", project});
        const std::string window = waitForWindow(opened, 60s, &editor);
        ASSERT_FALSE(window.empty()) << editor.errorText();
        deleteFirstSlide(window);
        const auto written = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(autosave) && std::chrono::steady_clock::now() < written &&
               !editor.hasEnded())
            std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(std::filesystem::exists(autosave)) << editor.errorText();
        EXPECT_EQ("0", picturesIn(autosave));

        // File > Save project: up from Quit past Save as (Produce is off for
        // an empty show).
        openFileMenu(window);
        lumi_test::runTool("xdotool key --delay 100 Up Up Up Return");
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (editor.errorText().find("save paused after writing") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline && !editor.hasEnded())
            std::this_thread::sleep_for(50ms);
        ASSERT_NE(editor.errorText().find("save paused after writing"), std::string::npos)
            << editor.errorText();
        kill(editor.pid(), SIGKILL);
        ASSERT_TRUE(editor.waitForEnd());
    }
    EXPECT_EQ(lumi_test::readBytes(project), old);
    int temporary = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_home.path()))
        temporary += entry.path().filename().string().rfind("Show.sedprj.", 0) == 0 ? 1 : 0;
    EXPECT_EQ(temporary, 1);
    m_environment.unset("LUMI_TEST_PAUSE_SAVE");
    m_environment.unset("LUMI_TEST_AUTOSAVE_MS");

    // The next start offers the autosave before the named project; Yes loads
    // it as a show without a file, which Save project then writes elsewhere.
    const std::string recovered = m_home.path("Recovered.sedprj");
    {
        CEditorRun next(m_home.path(), {"-open", project});
        const std::string question = waitForWindow("Found an autosave file", 60s, &next);
        ASSERT_FALSE(question.empty()) << next.errorText();
        pressReturnIn(question);
        const std::string window = waitForWindow(std::string(kTitle) + ".*", 60s, &next);
        ASSERT_FALSE(window.empty()) << next.errorText();
        EXPECT_EQ("", waitForWindow(opened, 0ms));
        openFileMenu(window);
        lumi_test::runTool("xdotool key --delay 100 Up Up Up Return");
        const std::string dialog = waitForWindow("Save project", 60s, &next);
        ASSERT_FALSE(dialog.empty()) << next.errorText();
        lumi_test::runTool("xdotool windowfocus --sync " + dialog.substr(0, dialog.find('\n')) +
                           " key --delay 50 ctrl+a type --delay 20 '" + recovered + "'");
        lumi_test::runTool("xdotool key --delay 100 Return");
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (waitForWindow(std::string(kTitle) + " - .*Recovered.sedprj.*", 0ms).empty() &&
               std::chrono::steady_clock::now() < deadline && !next.hasEnded())
            std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(std::filesystem::exists(recovered)) << next.errorText();
        EXPECT_EQ("0", picturesIn(recovered));
        chooseFileExit(waitForWindow(std::string(kTitle) + ".*", 60s, &next));
        ASSERT_TRUE(next.waitForEnd());
        EXPECT_EQ(0, next.exitCode()) << next.errorText();
    }

    // Then the named project opens as it was; the stray file is not read.
    CEditorRun last(m_home.path(), {"-open", project});
    const std::string window = waitForWindow(opened, 60s, &last);
    ASSERT_FALSE(window.empty()) << last.errorText();
    chooseFileExit(window);
    ASSERT_TRUE(last.waitForEnd());
    EXPECT_EQ(0, last.exitCode()) << last.errorText();
    EXPECT_EQ(lumi_test::readBytes(project), old);
}

TEST_F(LumivistaTest, TwoEditorsOfOneUserKeepTheRecordingsOfTheirProjectsApart) {
    // Projects A and B, each with its recording "slideshow.mp3" of its own
    // tone in the folder the editor made beside it.
    const std::string picture = m_home.path("picture.png");
    std::filesystem::copy_file(LUMI_MED_DATA_DIR "/projects/picture.png", picture);
    for (const auto& [name, frequency] : {std::pair<std::string, int>{"A", 440}, {"B", 880}}) {
        std::filesystem::create_directories(m_home.path(name));
        lumi_test::writeBytes(m_home.path(name + "/.lumivista-recordings"), "");
        ASSERT_EQ(lumi_test::runTool("ffmpeg -v error -y -f lavfi -i sine=frequency=" +
                                     std::to_string(frequency) + ":duration=1 -ac 2 -ar 44100 '" +
                                     m_home.path(name + "-tone.mp3") + "'")
                      .exitCode,
                  0);
        std::filesystem::copy_file(m_home.path(name + "-tone.mp3"),
                                   m_home.path(name + "/slideshow.mp3"));
        lumi_test::writeBytes(
            m_home.path(name + ".sedprj"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<movieeditor slideshow=\"true\" version=\"2\">\n"
            " <tracks><picture filename=\"file://" + picture + "\" duration=\"5\"/></tracks>\n"
            " <settings></settings>\n <effects/>\n"
            " <musicitems><recording filename=\"slideshow.mp3\" fromposition=\"0\" "
            "duration=\"1\" volumeFactor=\"1\"/></musicitems>\n"
            " <subtitles></subtitles>\n <display-system norm=\"pal\" aspect-ratio=\"16:9\"/>\n"
            " <title default=\"\" name=\"" + name + "\"/>\n</movieeditor>\n");
    }
    const auto cmp = [this](const std::string& one, const std::string& other) {
        return lumi_test::runTool("cmp '" + m_home.path(one) + "' '" + m_home.path(other) + "'")
            .exitCode;
    };
    // File > Save project: up from Quit past Produce and Save as.
    const auto save = [this](const std::string& window, const std::string& project,
                             CEditorRun& editor) {
        const std::string before = lumi_test::readBytes(m_home.path(project));
        openFileMenu(window);
        lumi_test::runTool("xdotool key --delay 100 Up Up Up Up Return");
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (lumi_test::readBytes(m_home.path(project)) == before &&
               std::chrono::steady_clock::now() < deadline && !editor.hasEnded())
            std::this_thread::sleep_for(100ms);
        return lumi_test::readBytes(m_home.path(project)) != before;
    };

    // Two sessions of the same user: one temporary folder, a runtime folder
    // (and so a single-instance lock) each. B opens while A is open.
    for (const char* run : {"run1", "run2"}) {
        std::filesystem::create_directories(m_home.path(run));
        std::filesystem::permissions(m_home.path(run), std::filesystem::perms::owner_all);
    }
    m_environment.set("XDG_RUNTIME_DIR", m_home.path("run1"));
    m_environment.set("LUMI_TEST_UI_MAP", m_home.path("run1/ui-map.json"));
    CEditorRun first(m_home.path(), {"-open", m_home.path("A.sedprj")});
    const std::string windowA = waitForWindow(std::string(kTitle) + " - .*A.sedprj.*", 60s, &first);
    ASSERT_FALSE(windowA.empty()) << first.errorText();
    m_environment.set("XDG_RUNTIME_DIR", m_home.path("run2"));
    m_environment.set("LUMI_TEST_UI_MAP", m_home.path("run2/ui-map.json"));
    CEditorRun second(m_home.path(), {"-open", m_home.path("B.sedprj")});
    const std::string windowB =
        waitForWindow(std::string(kTitle) + " - .*B.sedprj.*", 60s, &second);
    ASSERT_FALSE(windowB.empty()) << second.errorText();

    ASSERT_TRUE(save(windowB, "B.sedprj", second)) << second.errorText();
    EXPECT_EQ(0, cmp("B/slideshow.mp3", "B-tone.mp3"));
    ASSERT_TRUE(save(windowA, "A.sedprj", first)) << first.errorText();
    EXPECT_EQ(0, cmp("A/slideshow.mp3", "A-tone.mp3"));
    EXPECT_EQ(0, cmp("B/slideshow.mp3", "B-tone.mp3"));

    // Each editor takes its own copies with it; nothing of them stays.
    for (const auto& [window, editor] : {std::pair<std::string, CEditorRun*>{windowA, &first},
                                         {windowB, &second}}) {
        chooseFileExit(window);
        ASSERT_TRUE(editor->waitForEnd());
        EXPECT_EQ(0, editor->exitCode()) << editor->errorText();
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(tempFile("Recording"), error))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(LumivistaTest, ALayoutWithoutAControlOrAMissingCatalogueEndsWithTheErrorLogged) {
    struct SCase {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* logged;
    };
    const SCase cases[] = {
        {"layout",
         [](const std::string& root) {
             const std::string xrc = root + "/skins/default/med.xrc";
             std::string text = lumi_test::readBytes(lumi_test::programFolder() +
                                                     "/skins/default/med.xrc");
             detachFromMirror(root, "skins/default/med.xrc");
             const std::string control = "name=\"VideoPanel\"";
             const size_t at = text.find(control);
             ASSERT_NE(std::string::npos, at);
             text.replace(at, control.size(), "name=\"VideoPane\"");
             lumi_test::writeBytes(xrc, text);
         },
         "med.xrc: VideoPanel"},
        {"catalogue",
         [](const std::string& root) {
             for (const char* folder : {"animations", "filter"}) {
                 detachFromMirror(root, folder);
                 std::filesystem::create_directory(root + "/" + folder);
             }
         },
         "CPluginManager could not load some of the needed plugins"},
    };
    for (const SCase& c : cases) {
        const std::string root = m_home.path(std::string("program-") + c.name);
        const std::string program = mirrorProgramFolder(root);
        c.damage(root);
        CEditorRun editor(m_home.path(), {}, program);
        ASSERT_TRUE(editor.waitForEnd()) << c.name;
        EXPECT_EQ(0, editor.signal()) << c.name;
        EXPECT_NE(std::string::npos, lumi_test::readBytes(tempFile("med.log")).find(c.logged))
            << c.name << "\n" << editor.errorText();
        EXPECT_EQ(std::string::npos, editor.errorText().find("show the mainframe")) << c.name;
    }
}

TEST_F(LumivistaTest, MissingWindowArtIsLoggedAndTheWindowStillShows) {
    const std::string root = m_home.path("program");
    const std::string program = mirrorProgramFolder(root);
    for (const char* name : {"title_fixed.png", "title.png", "moviebutton_blue_normal.png"})
        detachFromMirror(root, std::string("skins/default/") + name);
    CEditorRun editor(m_home.path(), {}, program);
    const std::string window = waitForMainWindow(editor);
    ASSERT_FALSE(window.empty()) << editor.errorText();
    chooseFileExit(window);
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_EQ(0, editor.exitCode()) << editor.errorText();
    const std::string log = lumi_test::readBytes(tempFile("med.log"));
    for (const char* name : {"title_fixed.png", "title.png", "moviebutton_blue_normal.png"})
        EXPECT_NE(std::string::npos,
                  log.find(std::string("skins/default/") + name + "\" is missing; a drawn stand-in"))
            << name;
}

TEST_F(LumivistaTest, WithoutAnAudioOutputItSaysSoAndEndsWith255) {
    // A configuration that names no device at all.
    useAlsaConfiguration("pcm.!default { type empty slave.pcm \"nowhere\" }\n");
    m_environment.set("ALSA_CONFIG_PATH", m_home.home(".asoundrc"));
    CEditorRun editor(m_home.path());
    const std::string box = waitForWindow("No audio device found", 60s, &editor);
    ASSERT_FALSE(box.empty()) << editor.errorText();
    EXPECT_EQ("", waitForWindow(kTitle, 200ms));
    lumi_test::runTool("xdotool windowfocus --sync " + box.substr(0, box.find('\n')) +
                       " key Return");
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_EQ(255, editor.exitCode()) << editor.errorText();
}

TEST_F(LumivistaTest, AnEarlierCrashLeadsToTheProblemReportQuestion) {
    const std::string outbox = m_home.dataHome() + "/lumivista/problem_reports";
    for (const char* answer : {"no", "yes"}) {
        makeTempFolder();
        lumi_test::writeBytes(tempFile("med_crashlog.log"), "\n");
        m_environment.set("LUMI_TEST_PROBLEM_REPORT_ANSWER", answer);
        CEditorRun editor(m_home.path());
        const std::string window = waitForMainWindow(editor);
        ASSERT_FALSE(window.empty()) << editor.errorText();
        chooseFileExit(window);
        ASSERT_TRUE(editor.waitForEnd());
        EXPECT_EQ(0, editor.exitCode()) << answer;
        // The run that offered the report ended normally.
        EXPECT_FALSE(std::filesystem::exists(tempFile("med_crashlog.log"))) << answer;
    }
    // Only the "yes" run sent a report; it holds the crash report and the logs.
    std::vector<std::string> reports;
    if (std::filesystem::exists(outbox))
        for (const auto& entry : std::filesystem::directory_iterator(outbox))
            reports.push_back(entry.path().string());
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ(0, lumi_test::run("unzip -tq '" + reports[0] + "' >/dev/null"));
    lumi_test::SToolResult listing = lumi_test::runTool("unzip -Z1 '" + reports[0] + "'");
    EXPECT_NE(std::string::npos, listing.output.find("med_crashlog.log")) << listing.output;
    EXPECT_NE(std::string::npos, listing.output.find("med.log")) << listing.output;
}

TEST_F(LumivistaTest, AnExceptionFromAnEventHandlerIsLoggedAndEndsTheRunInOrder) {
    // Every family's entries are the handlers' own test; here the way out of
    // the event loop, the crash report's mark and the settings.
    struct SCase {
        const char* family;
        const char* logged;
        const char* crashReport;  // null: no report left
    };
    const SCase cases[] = {
        {"med-error-7", "[ERROR] med: med::IError", "\n"},
        {"med-error-12", "[ERROR] med: med::IError", nullptr},
        {"int", "[ERROR] med: unknown exception", "\n"},
    };
    for (const SCase& c : cases) {
        std::filesystem::remove(tempFile("med_crashlog.log"));
        std::filesystem::remove(hivePath());
        m_environment.set("LUMI_TEST_THROW", c.family);
        m_environment.set("LUMI_TEST_PROBLEM_REPORT_ANSWER", "no");
        CEditorRun editor(m_home.path());
        const std::string window = waitForMainWindow(editor);
        ASSERT_FALSE(window.empty()) << editor.errorText();
        clickInside(window);
        ASSERT_TRUE(editor.waitForEnd()) << c.family;
        // An end by a signal shows what the editor wrote last.
        EXPECT_EQ(0, editor.exitCode())
            << c.family << ", signal " << editor.signal() << ":\n" << editor.errorText();
        EXPECT_NE(std::string::npos, lumi_test::readBytes(tempFile("med.log")).find(c.logged))
            << c.family;
        EXPECT_NE(std::string::npos, editor.errorText().find("throw in StartWxApp")) << c.family;
        if (c.crashReport)
            EXPECT_EQ(c.crashReport, lumi_test::readBytes(tempFile("med_crashlog.log")))
                << c.family;
        else
            EXPECT_FALSE(std::filesystem::exists(tempFile("med_crashlog.log"))) << c.family;
        // The settings were still written.
        EXPECT_TRUE(std::filesystem::exists(hivePath())) << c.family;
    }
}

TEST_F(LumivistaTest, AFaultWritesTheCrashReportAndTheNextStartOffersIt) {
    m_environment.set("LUMI_TEST_THROW", "fault");
    CEditorRun editor(m_home.path());
    const std::string window = waitForMainWindow(editor);
    ASSERT_FALSE(window.empty()) << editor.errorText();
    clickInside(window);
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_EQ(SIGSEGV, editor.signal());
    const std::string report = lumi_test::readBytes(tempFile("med_crashlog.log"));
    EXPECT_EQ(0u, report.find("Tolmerra Lumivista 3 3.0.6\r\n")) << report.substr(0, 200);
    EXPECT_NE(std::string::npos, report.find("Fatal Exception at 0x"));
    EXPECT_NE(std::string::npos, report.find("Attempted to read/write at 0x0000000000000000"));
    EXPECT_NE(std::string::npos, report.find("Stack Dump:"));
}

TEST_F(LumivistaTest, ASaveWhileThePersonEditsAndTheThumbnailsComeWritesTheShowAsItWas) {
    const std::string project = writePictureProject("Show.sedprj", 300);
    const std::string opened = std::string(kTitle) + " - .*Show.sedprj.*";
    // The save holds its thread for 3 s; meanwhile the thumbnails of 300
    // pictures are still being made and the person clicks and presses Delete.
    m_environment.set("LUMI_TEST_SAVE_DELAY_MS", "3000");
    CEditorRun editor(m_home.path(), {"-open", project});
    const std::string window = waitForWindow(opened, 60s, &editor);
    ASSERT_FALSE(window.empty()) << editor.errorText();
    chooseFileSave(window);
    ASSERT_TRUE(waitForErrorText(editor, "save delayed")) << editor.errorText();
    for (int i = 0; i < 3; ++i)
        deleteFirstSlide(window);
    ASSERT_TRUE(waitForErrorText(editor, "save delay over")) << editor.errorText();
    std::this_thread::sleep_for(1s);
    const std::string first = lumi_test::readBytes(project);
    EXPECT_EQ("300", picturesIn(project));

    // Once the thumbnails are all there, the same show saves to the same bytes.
    std::this_thread::sleep_for(5s);
    chooseFileSave(window);
    ASSERT_TRUE(waitForErrorText(editor, "save delay over", 2)) << editor.errorText();
    std::this_thread::sleep_for(1s);
    const std::string copy = m_home.path("first.sedprj");
    lumi_test::writeBytes(copy, first);
    EXPECT_EQ(0, lumi_test::run("cmp '" + copy + "' '" + project + "'"));
    chooseFileExit(window);
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_EQ(0, editor.exitCode()) << editor.errorText();
}

TEST_F(LumivistaTest, ARecoveredAutosaveIsKeptUntilThePersonGivesItUp) {
    const std::string autosave = userFolder() + "/autosave/autosave.tmp";
    std::filesystem::create_directories(userFolder() + "/autosave");
    std::filesystem::copy_file(writePictureProject("Show.sedprj", 1), autosave);
    const std::string closing = "Close window[?]";
    {
        CEditorRun editor(m_home.path());
        const std::string question = waitForWindow("Found an autosave file", 60s, &editor);
        ASSERT_FALSE(question.empty()) << editor.errorText();
        pressReturnIn(question);
        const std::string window = waitForWindow(std::string(kTitle) + ".*", 60s, &editor);
        ASSERT_FALSE(window.empty()) << editor.errorText();

        // Closing asks; Escape keeps the window and the autosave.
        chooseFileExit(window);
        const std::string asked = waitForWindow(closing, 20s, &editor);
        ASSERT_FALSE(asked.empty()) << "closing a recovered show did not ask";
        lumi_test::runTool("xdotool windowfocus --sync " + asked.substr(0, asked.find('\n')) +
                           " key Escape");
        EXPECT_FALSE(editor.waitForEnd(2s));
        EXPECT_TRUE(std::filesystem::exists(autosave));

        // Yes gives the show up: the program ends and the autosave goes.
        chooseFileExit(window);
        const std::string again = waitForWindow(closing, 20s, &editor);
        ASSERT_FALSE(again.empty()) << editor.errorText();
        pressReturnIn(again);
        ASSERT_TRUE(editor.waitForEnd());
        EXPECT_EQ(0, editor.exitCode()) << editor.errorText();
        EXPECT_FALSE(std::filesystem::exists(userFolder() + "/autosave"));
    }
    // The next start offers nothing and goes to the wizard.
    CEditorRun next(m_home.path());
    ASSERT_FALSE(waitForWindow("New project", 60s, &next).empty()) << next.errorText();
    EXPECT_EQ("", waitForWindow("Found an autosave file", 0ms));
}

TEST_F(LumivistaTest, AnErrorNoCommandCatchesKeepsTheUnsavedShowForTheNextStart) {
    const std::string project = writePictureProject("Show.sedprj", 1);
    const std::string autosave = userFolder() + "/autosave/autosave.tmp";
    // The slide is deleted (an unsaved change the autosave has not seen yet),
    // then File > Exit fails as an error no command catches.
    m_environment.set("LUMI_TEST_THROW_IN_COMMAND", "onQuit");
    {
        CEditorRun editor(m_home.path(), {"-open", project});
        const std::string window =
            waitForWindow(std::string(kTitle) + " - .*Show.sedprj.*", 60s, &editor);
        ASSERT_FALSE(window.empty()) << editor.errorText();
        deleteFirstSlide(window);
        std::this_thread::sleep_for(500ms);
        ASSERT_FALSE(std::filesystem::exists(autosave));
        chooseFileExit(window);
        ASSERT_TRUE(editor.waitForEnd());
        EXPECT_EQ(0, editor.exitCode()) << editor.errorText();
        EXPECT_NE(std::string::npos,
                  lumi_test::readBytes(tempFile("med.log")).find("thrown for testing in onQuit"));
    }
    ASSERT_TRUE(std::filesystem::exists(autosave));
    EXPECT_EQ("0", picturesIn(autosave));
    EXPECT_EQ("\n", lumi_test::readBytes(tempFile("med_crashlog.log")));
    EXPECT_EQ("1", picturesIn(project));

    // The next start offers the problem report, then the show.
    m_environment.unset("LUMI_TEST_THROW_IN_COMMAND");
    CEditorRun next(m_home.path());
    const std::string report = waitForWindow("An error occured", 60s, &next);
    ASSERT_FALSE(report.empty()) << next.errorText();
    pressReturnIn(report);
    const std::string question = waitForWindow("Found an autosave file", 60s, &next);
    ASSERT_FALSE(question.empty()) << next.errorText();
}

TEST_F(LumivistaTest, AnErrorAfterEverythingWasSavedLeavesNoAutosaveToOffer) {
    const std::string project = writePictureProject("Show.sedprj", 1);
    const std::string autosave = userFolder() + "/autosave/autosave.tmp";
    m_environment.set("LUMI_TEST_THROW_IN_COMMAND", "onQuit");
    m_environment.set("LUMI_TEST_AUTOSAVE_MS", "200");
    CEditorRun editor(m_home.path(), {"-open", project});
    const std::string window =
        waitForWindow(std::string(kTitle) + " - .*Show.sedprj.*", 60s, &editor);
    ASSERT_FALSE(window.empty()) << editor.errorText();
    // A change the autosave takes, then saved: the autosave is out of date.
    deleteFirstSlide(window);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!std::filesystem::exists(autosave) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(std::filesystem::exists(autosave)) << editor.errorText();
    chooseFileSave(window);
    while (picturesIn(project) != "0" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    ASSERT_EQ("0", picturesIn(project));
    chooseFileExit(window);
    ASSERT_TRUE(editor.waitForEnd());
    EXPECT_NE(std::string::npos,
              lumi_test::readBytes(tempFile("med.log")).find("thrown for testing in onQuit"));
    EXPECT_FALSE(std::filesystem::exists(userFolder() + "/autosave"));
}

}  // namespace
