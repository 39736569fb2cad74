// The system dialogs as real GTK dialogs under Xvfb with openbox, answered
// by xdotool from a child process while `show` runs the modal loop: the
// chosen files and folder come back through the Win32 layouts, a saved name
// gets the default extension, GTK asks before replacing a file unless told
// not to (and we ask about the name the extension completes a typed one to),
// and each dialog is transient for its owner's frame.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "dialog_fixture.h"
#include "window_manager_wait.h"
#include "peru/gui/win32/file_dialog.h"
#include "peru/gui/win32/folder_dialog.h"
#include "peru/gui/win32/message_box.h"
#include "peru/uri_to_path.h"
#include "platform/win32ui/wx/host.h"
#include "support/child_process.h"
#include "support/window_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace peru::gui::win32 {
namespace {

using testing::textOf;

std::string fileURIText(const std::string& path) {
    return textOf(pathToURIViaSystem(peru::win32::fromUTF8Bytes(path)));
}

class CSystemDialogsHostTest : public testing::CFrameWindowFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(lumi_test::startTestApp());
        // One window manager for the suite: a restarted one leaves the old
        // one's check window on the root while it takes over.
        windowManager = new lumi_test::CWindowManager();
    }
    static void TearDownTestSuite() {
        delete windowManager;
        windowManager = nullptr;
    }
    void SetUp() override {
        CFrameWindowFixture::SetUp();
        win32ui::wx::startHost();
        files = temp.path() + "/files";
        std::filesystem::create_directory(files);
        std::ofstream(files + "/a.txt") << "a";
        std::ofstream(files + "/b.txt") << "b";
    }
    void TearDown() override {
        CFrameWindowFixture::TearDown();
        win32ui::wx::stopHost();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }

    /// A shown owner frame, once the window manager maps it.
    P<CFrameWindow> showOwner() {
        EXPECT_TRUE(testing::waitForWindowManager(*windowManager));
        P<CFrameWindow> frame = makeFrame();
        frame->setText(String("Lumi dialog owner"));
        frame->setRect(CRect{40, 40, 500, 400});
        frame->setVisible(true);
        bool mapped = peru::testing::runMainLoopUntilThrottled(
            [&] {
                wxTheApp->ProcessPendingEvents();
                pump();
                ownerId = lumi_test::runTool(
                              "xdotool search --onlyvisible --name '^Lumi dialog owner$'")
                              .output;
                return !ownerId.empty();
            },
            std::chrono::milliseconds(100), std::chrono::seconds(30));
        EXPECT_TRUE(mapped);
        ownerId = ownerId.substr(0, ownerId.find('\n'));
        return frame;
    }

    /// Starts a shell script (written by the test) that waits for the
    /// dialog titled by the regular expression `title` and then answers it;
    /// "$W" is the dialog's window, "$1" `argument`. The dialog's
    /// WM_TRANSIENT_FOR goes to the file `transientFile()`.
    void answer(const std::string& title, const std::string& keys,
                const std::string& argument = {}) {
        // A search that meets a window being destroyed fails (BadWindow): it is asked again.
        std::string script = "for i in $(seq 400); do W=$(xdotool search --onlyvisible --name '" +
                             title + "' 2>/dev/null | head -n 1); [ -n \"$W\" ] && break; "
                             "sleep 0.1; done; [ -n \"$W\" ] || exit 1; xprop -id $W " +
                             "WM_TRANSIENT_FOR > '" + transientFile() + "'; " +
                             "xdotool windowactivate --sync $W; " + keys;
        answerer = std::make_unique<lumi_test::CChildProcess>(
            std::vector<std::string>{"sh", "-c", script, "sh", argument});
        ASSERT_TRUE(answerer->isStarted());
    }
    /// Shell text that presses Return in the dialog "$W" until it closes or
    /// a window of ours transient for it shows: GTK's overwrite prompt, which
    /// has no title to search by. The prompt's WM_TRANSIENT_FOR goes to
    /// `promptFile()` and Return answers it (Replace). Return is pressed
    /// again when nothing happens: the save chooser drops a Return that
    /// follows typed text too closely.
    std::string returnUntilClosed() const {
        return "T=$(printf '0x%x' $W); for i in $(seq 10); do xdotool key Return; "
               "for j in $(seq 10); do xdotool getwindowname $W >/dev/null 2>&1 || exit 0; "
               "for C in $(xdotool search --onlyvisible --classname '^lumi_gui_tests$' "
               "2>/dev/null); do xprop -id $C WM_TRANSIENT_FOR 2>/dev/null | "
               "grep -q \"$T\\$\" && P=$C && break 3; done; sleep 0.1; done; done; "
               "[ -n \"$P\" ] || exit 1; xprop -id $P WM_TRANSIENT_FOR > '" +
               promptFile() + "'; xdotool windowactivate --sync $P; "
               "xdotool key --delay 200 Return";
    }
    /// Shell text that presses `key` in the window titled `title` until it has
    /// gone (a key that comes before the window takes keys is lost, and the
    /// modal loop would wait for good); nothing when it is not there.
    static std::string keyWhileShown(const std::string& title, const std::string& key) {
        return "for i in $(seq 30); do V=$(xdotool search --onlyvisible --name '^" + title +
               "$' 2>/dev/null | head -n 1); [ -z \"$V\" ] && break; timeout 10 xdotool "
               "windowactivate --sync $V; xdotool key " + key + "; sleep 2; done; ";
    }
    std::string promptFile() const { return temp.path() + "/prompt.txt"; }
    std::string transientFile() const { return temp.path() + "/transient.txt"; }
    /// Whether the dialog (or the window whose hint went to `file`) was
    /// transient for the owner frame.
    bool wasTransientForOwner(const std::string& file = {}) {
        std::ifstream in(file.empty() ? transientFile() : file);
        std::string hint((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        char expected[32];
        std::snprintf(expected, sizeof(expected), "0x%lx",
                      std::strtoul(ownerId.c_str(), nullptr, 10));
        return hint.find(expected) != std::string::npos;
    }

    static inline lumi_test::CWindowManager* windowManager = nullptr;
    lumi_test::CTempFolder temp;
    std::unique_ptr<lumi_test::CChildProcess> answerer;
    std::string ownerId;
    /// The chosen files' folder, holding a.txt and b.txt.
    std::string files;
};

TEST_F(CSystemDialogsHostTest, TheOpenDialogAnswersATypedPath) {
    P<CFrameWindow> owner = showOwner();
    P<IFileDialog> dialog = createFileDialog(0, 0, nullptr, String(), nullptr);
    dialog->setParentWindow(owner.get());
    answer("^Open$", "xdotool key --delay 100 ctrl+l; xdotool type --delay 30 \"$1\"; "
                     "xdotool key --delay 100 Return",
           files + "/b.txt");
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ(fileURIText(files + "/b.txt"), textOf(dialog->getFile()));
    EXPECT_EQ(fileURIText(files + "/"), textOf(dialog->getFolder()));
    EXPECT_TRUE(wasTransientForOwner());
}

TEST_F(CSystemDialogsHostTest, SeveralFilesComeBackInOrder) {
    P<CFrameWindow> owner = showOwner();
    P<IURI> folder = pathToURIViaSystem(peru::win32::fromUTF8Bytes(files + "/"));
    P<IFileDialog> dialog = createFileDialog(0, 2, nullptr, String(), folder.get());
    dialog->setParentWindow(owner.get());
    answer("^Open$", "xdotool key --delay 300 ctrl+a; xdotool key --delay 300 Return");
    ASSERT_TRUE(dialog->show());
    std::vector<std::string> chosen;
    P<IConstEnum> all = dialog->getFileEnum();
    while (all->hasNext()) {
        PC<IBase> element;
        all->next(element);
        chosen.push_back(textOf(P<IURI>(query<IURI>(const_cast<IBase*>(element.get())))));
    }
    EXPECT_EQ((std::vector<std::string>{fileURIText(files + "/a.txt"),
                                        fileURIText(files + "/b.txt")}),
              chosen);
}

TEST_F(CSystemDialogsHostTest, SaveAsAppendsTheDefaultExtensionToATypedName) {
    P<CFrameWindow> owner = showOwner();
    P<IURI> folder = pathToURIViaSystem(peru::win32::fromUTF8Bytes(files + "/"));
    P<IFileDialog> dialog = createFileDialog(1, 0, nullptr, String(".txt"), folder.get());
    dialog->setParentWindow(owner.get());
    // The save chooser opens in its name field: no location bar to open.
    answer("^Save As$", "xdotool type --delay 30 out; " + returnUntilClosed());
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ(fileURIText(files + "/out.txt"), textOf(dialog->getFile()));
    EXPECT_EQ(fileURIText(files + "/"), textOf(dialog->getFolder()));
    EXPECT_FALSE(std::filesystem::exists(promptFile()));
    EXPECT_TRUE(wasTransientForOwner());
}

TEST_F(CSystemDialogsHostTest, SaveAsAsksBeforeReplacingAnExistingFile) {
    P<CFrameWindow> owner = showOwner();
    P<IURI> start = pathToURIViaSystem(peru::win32::fromUTF8Bytes(files + "/a.txt"));
    struct {
        int32_t flags;
        bool prompted;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& each : cases) {
        std::filesystem::remove(promptFile());
        P<IFileDialog> dialog = createFileDialog(1, each.flags, start.get(), String(), nullptr);
        dialog->setParentWindow(owner.get());
        answer("^Save As$", returnUntilClosed());
        ASSERT_TRUE(dialog->show()) << each.flags;
        EXPECT_EQ(fileURIText(files + "/a.txt"), textOf(dialog->getFile())) << each.flags;
        EXPECT_EQ(each.prompted, std::filesystem::exists(promptFile())) << each.flags;
    }
}

TEST_F(CSystemDialogsHostTest, SaveAsAsksBeforeReplacingTheFileTheExtensionCompletesTo) {
    P<CFrameWindow> owner = showOwner();
    P<IURI> folder = pathToURIViaSystem(peru::win32::fromUTF8Bytes(files + "/"));
    // GTK checks only "a"; "a.txt" exists. Return is pressed again while
    // the chooser stays up (it drops one that follows typed text too
    // closely), never once it has closed: that one would answer the question.
    const std::string untilAsked =
        "xdotool type --delay 30 a; for i in $(seq 200); do Q=$(xdotool search --onlyvisible "
        "--name '^Confirm Save As$' 2>/dev/null | head -n 1); [ -n \"$Q\" ] && break; "
        "[ $((i % 5)) = 1 ] && xwininfo -id $W 2>/dev/null | grep -q IsViewable && "
        "xdotool key Return; sleep 0.1; done; [ -n \"$Q\" ] || exit 1; "
        "xprop -id $Q WM_TRANSIENT_FOR > '" + promptFile() + "'; "
        "xdotool windowactivate --sync $Q; ";
    struct {
        const char* name;
        std::string reply;
        bool chosen;
    } cases[] = {
        // No shows the chooser again, which Escape then cancels.
        {"No", keyWhileShown("Confirm Save As", "alt+n") + keyWhileShown("Save As", "Escape"),
         false},
        {"Yes", keyWhileShown("Confirm Save As", "alt+y"), true},
    };
    for (const auto& each : cases) {
        std::filesystem::remove(promptFile());
        P<IFileDialog> dialog = createFileDialog(1, 0, nullptr, String(".txt"), folder.get());
        dialog->setParentWindow(owner.get());
        answer("^Save As$", untilAsked + each.reply);
        EXPECT_EQ(each.chosen, dialog->show()) << each.name;
        EXPECT_EQ(each.chosen ? fileURIText(files + "/a.txt") : std::string(""),
                  textOf(dialog->getFile()))
            << each.name;
        EXPECT_TRUE(wasTransientForOwner(promptFile())) << each.name;
        std::ifstream in(files + "/a.txt");
        EXPECT_EQ("a", std::string(std::istreambuf_iterator<char>(in), {})) << each.name;
    }
}

TEST_F(CSystemDialogsHostTest, TheFolderDialogOpensAtTheStartFolder) {
    P<CFrameWindow> owner = showOwner();
    P<IFolderDialog> dialog = createFolderDialog(String("Lumi pick folder"));
    dialog->setParentWindow(owner.get());
    P<IURI> start = pathToURIViaSystem(peru::win32::fromUTF8Bytes(files + "/"));
    dialog->setFolder(start.get());
    answer("^Lumi pick folder$", "xdotool key --delay 200 Return");
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ(textOf(start), textOf(dialog->getFolder()));
    EXPECT_TRUE(wasTransientForOwner());
}

TEST_F(CSystemDialogsHostTest, AYesNoCancelBoxAnswersEscapeAndReturn) {
    P<CFrameWindow> owner = showOwner();
    struct {
        const char* key;
        int32_t result;
    } cases[] = {{"Escape", 1}, {"Return", 2}};
    for (const auto& each : cases) {
        P<IMessageBox> box = createMessageBox(String("Lumi question"), String("Go on?"), 1, 3);
        box->setParentWindow(owner.get());
        answer("^Lumi question$", std::string("xdotool key --delay 200 ") + each.key);
        EXPECT_EQ(each.result, box->show()) << each.key;
        EXPECT_TRUE(wasTransientForOwner()) << each.key;
    }
}

}  // namespace
}  // namespace peru::gui::win32
