// Files dragged from another program (a tiny GTK drag source) onto a host
// frame under Xvfb: real pointer input through xdotool, GTK's own drag
// protocol, and the window under the pointer deciding with DragAcceptFiles.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <glib.h>

#include "host_fixture.h"
#include "platform/win32ui/wx/host_drop_target.h"
#include "support/child_process.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "win32ui_ole.h"

namespace win32ui::testing {
namespace {

/// The drag source program and the lines it has reported so far.
class CDragSource {
public:
    CDragSource(const std::string& folder, const std::vector<std::string>& uris)
        : m_log(folder + "/source.log"), m_process(argumentsOf(uris), {}, m_log) {}

    bool isStarted() const { return m_process.isStarted(); }
    /// How often the source has reported `line`.
    int count(const std::string& line) const {
        std::ifstream log(m_log);
        int found = 0;
        for (std::string reported; std::getline(log, reported);)
            found += reported == line;
        return found;
    }

private:
    static std::vector<std::string> argumentsOf(const std::vector<std::string>& uris) {
        std::vector<std::string> arguments{lumi_test::programFolder() + "/file_drag_source",
                                           "Lumi drag source"};
        arguments.insert(arguments.end(), uris.begin(), uris.end());
        return arguments;
    }

    std::string m_log;
    lumi_test::CChildProcess m_process;
};

std::string fileUriOf(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri ? uri : "";
    g_free(uri);
    return text;
}

class CFileDropTest : public CHostTest {
protected:
    /// The middle of a mapped X window by its title, once the window manager
    /// has stopped placing it (the same answer three checks running).
    wxPoint settledMiddleOf(const std::string& title) {
        std::string last;
        int same = 0;
        pumpUntil([&] {
            std::string now = lumi_test::runTool("xdotool search --onlyvisible --name '^" + title +
                                                 "$' getwindowgeometry --shell 2>/dev/null")
                                  .output;
            same = !now.empty() && now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        });
        std::map<std::string, int> values;
        std::istringstream lines(last);
        for (std::string line; std::getline(lines, line);)
            if (size_t at = line.find('='); at != std::string::npos)
                values[line.substr(0, at)] = std::atoi(line.c_str() + at + 1);
        return wxPoint(values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2);
    }

    static void pointer(const std::string& action, wxPoint at = wxPoint()) {
        std::string command = "xdotool " + action;
        if (action == "mousemove")
            command += " " + std::to_string(at.x) + " " + std::to_string(at.y);
        lumi_test::runTool(command);
    }
};

TEST_F(CFileDropTest, FilesDraggedFromAnotherProgramReachTheWindowThatAcceptsThem) {
    lumi_test::CTempFolder folder;
    const std::vector<std::string> paths{folder.path() + "/drop me \xC3\xA9.txt",
                                         folder.path() + "/second.txt"};
    for (const std::string& path : paths)
        std::ofstream(path) << "dropped";
    CDragSource source(folder.path(), {fileUriOf(paths[0]), fileUriOf(paths[1])});
    ASSERT_TRUE(source.isStarted());

    // Only the child takes files; the top-level window around it does not.
    HWND window =
        CreateWindowExW(0, kRecordingClass, L"Lumi drop probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        60, 60, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND child = createChild(window, {150, 100, 350, 250});
    DragAcceptFiles(child, TRUE);
    ASSERT_FALSE(waitForFrame("Lumi drop probe").empty());
    wxPoint origin = settledOrigin(wx::getHostWindow(window));
    wxPoint from = settledMiddleOf("Lumi drag source");
    const wxPoint onChild = origin + wxPoint(210, 160);
    const wxPoint offChild = origin + wxPoint(20, 20);

    pointer("mousemove", from);
    pointer("mousedown 1");
    // GTK starts the drag once the pointer has gone past its threshold.
    for (int step = 1; step <= 10 && source.count("begin") == 0; ++step) {
        pointer("mousemove", from + wxPoint(4 * step, 4 * step));
        pumpUntil([&] { return source.count("begin") > 0; }, 1);
    }
    ASSERT_EQ(1, source.count("begin"));

    // Accepted over the child, refused beside it, accepted again. One move
    // each: the source sends a position only after the last one's answer,
    // and the drop lands where the last answered position was.
    pointer("mousemove", onChild - wxPoint(10, 10));
    EXPECT_TRUE(pumpUntil([&] { return source.count("action copy") == 1; }));
    pointer("mousemove", offChild);
    EXPECT_TRUE(pumpUntil([&] { return source.count("action none") == 1; }));
    pointer("mousemove", onChild);
    EXPECT_TRUE(pumpUntil([&] { return source.count("action copy") == 2; }));
    pointer("mouseup 1");

    ASSERT_TRUE(pumpUntil([&] {
        dispatchPending();
        return !loggedMessages({WM_DROPFILES}).empty() && source.count("end") == 1;
    }));
    EXPECT_EQ(0, source.count("failed"));
    EXPECT_EQ((std::vector<UINT>{WM_DROPFILES}), loggedMessages({WM_DROPFILES}));
    const SLogged& dropped = firstLogged(WM_DROPFILES);
    EXPECT_EQ(child, dropped.window);
    HDROP drop = reinterpret_cast<HDROP>(dropped.wParam);
    ASSERT_EQ(2u, DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0));
    for (UINT index = 0; index < 2; ++index) {
        wchar_t buffer[1024];
        UINT length = DragQueryFileW(drop, index, buffer, 1024);
        EXPECT_EQ(wxString(paths[index].c_str(), wxConvUTF8), wxString(buffer, length)) << index;
    }
    POINT at;
    EXPECT_TRUE(DragQueryPoint(drop, &at));
    EXPECT_EQ(60, at.x);
    EXPECT_EQ(60, at.y);
    DragFinish(drop);
}

TEST(CHostDropTargetTest, OnlyFileUrisOfThisHostBecomePaths) {
    struct SCase {
        std::string list;
        std::vector<std::u16string> paths;
    } const cases[] = {
        {"file:///tmp/a%20b\r\nfile:///tmp/%C3%A9\r\n", {u"/tmp/a b", u"/tmp/\u00E9"}},
        {"# a comment\r\nfile:///tmp/x", {u"/tmp/x"}},
        {"http://example.com/x\r\nfile://elsewhere/tmp/x\r\n\r\nfile:///tmp/y\n", {u"/tmp/y"}},
        {std::string("file:///tmp/z\r\n\0", 16), {u"/tmp/z"}},
        {"not a uri at all\r\n", {}},
        {"", {}},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(cases[index].paths, wx::localPathsOfUriList(cases[index].list)) << index;
    }
}

}  // namespace
}  // namespace win32ui::testing
