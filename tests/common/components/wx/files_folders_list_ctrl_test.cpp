// Tests of the file list over real folders made by each test: the four-way
// sort, the row texts (dates in two locales, sizes), filters, check-box
// mode, the keys as a person presses them, selecting an entry, unreadable
// folders, names that are not UTF-8, links, and the real message box.
#include "common/components/wx/files_folders_list_ctrl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_icon_factory.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "list_fill_wait.h"
#include "support/answer_box.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace common::components::wx {
namespace files_folders_list_ctrl_test {
namespace {

namespace fs = std::filesystem;
using peru::IURI;
using peru::P;
using peru::String;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Runs the file list in a real frame over folders that each test builds, and checks its rows, its
// listener calls and its messages. The fixture hands the list a file system that can be told to
// fail for chosen paths, a listener that writes down calls, and a message box that records text
// and returns wxOK. Tests create files, show the folder, and wait until the fill has ended before
// they read columns or press keys. Header clicks are sent as events straight to the list, while
// keys and box clicks go through simulated input and need the event loop to arrive.
std::string listTextOf(const IURI* uri) {
    return uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>";
}

/// The platform's file system; listing the folders named in `failing`
/// raises, as a file system that cannot read them.
class CFailingFileSystem : public peru::win32::CFileSystem {
public:
    // Compared as exact text with the local path of the requested folder, so entries should come
    // from temp.path(). The list is looked at on each call, which lets a test add a path after the
    // control is already in use.
    std::vector<std::string> failing;
    P<peru::IFileObjectCursor> createShellFolderCursor(const IURI* uri) override {
        for (const std::string& path : failing) {
            if (peru::win32::toLocalPath(uri) == path)
                throw peru::CError(String(u"cannot list this folder"));
        }
        // Folders that are not named above are listed for real.
        return CFileSystem::createShellFolderCursor(uri);
    }
};

/// Writes down what the list tells its listeners, one line per call.
class CRecordingListListener : public IFilesFoldersListCtrlListener {
public:
    void folderEntered(IURI* uri) override { calls.push_back("entered:" + listTextOf(uri)); }
    void entrySelected(int32_t state, IURI* uri) override {
        calls.push_back("selected:" + std::to_string(state) + ":" + listTextOf(uri));
    }
    void folderCreated(IURI* uri) override { calls.push_back("created:" + listTextOf(uri)); }
    // Both URIs are dropped here, so a renaming leaves just the one word.
    void entryRenamed(IURI*, IURI*) override { calls.push_back("renamed"); }
    void fileOpened(IURI* uri) override { calls.push_back("opened:" + listTextOf(uri)); }
    bool allowContextMenu(int32_t, int32_t, peru::IArray*) override { return true; }
    std::vector<std::string> calls;
};

// Turns away files and folders alike, as it does not look at the object.
class CRefuseAll : public IFilesFoldersFilter {
public:
    bool accept(peru::IFileObject*) override { return false; }
};

class CFilesFoldersListCtrlTest : public lumi_test::CGuiTest {
protected:
    // The list and the frame exist before the assertion at the end, because TearDown uses both
    // even when that assertion fails. The message box is replaced before the file system is handed
    // over, so that an early error would be recorded and not shown in a real box.
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(700, 400));
        list = new CFilesFoldersListCtrl(m_frame, wxID_ANY);
        list->setMessageBox([this](const wxString& message, const wxString& caption, long) {
            messages.push_back(caption.utf8_string() + ": " + message.utf8_string());
            return wxOK;
        });
        list->setShowFolders(true);
        list->addListener(&listener);
        list->fileSystemChanged(fileSystem.get(), peru::getIconFactory().get());
        m_frame->Show();
        ASSERT_TRUE(runMainLoopUntil([this] { return m_frame->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // The frame goes at the next idle time; the listener goes now.
        list->removeListener(&listener);
        m_frame->Destroy();
        // Lets the queued deletion of the frame run while the fixture's members, which the list
        // was given, are still there.
        runMainLoopFor(std::chrono::milliseconds(20));
    }
    // Creates the folder as well as naming it. Calling it for a folder that already exists is
    // harmless, and the key test does so to get the text of "k/inner".
    P<IURI> folderURI(const std::string& name) {
        fs::create_directories(temp.path(name));
        return peru::win32::toFileURI(temp.path(name), true);
    }
    /// Shows the folder and waits until its rows are in.
    void show(const IURI* folder) {
        // The cast is there because folderSelected takes a pointer to a non-const URI, while this
        // helper also accepts const ones.
        list->folderSelected(const_cast<IURI*>(folder));
        settle();
    }
    void settle() {
        list_testing::waitForFill(*list);
    }
    // Fills the file with the given number of "x" bytes. An mtime of 0 means "leave the time of
    // writing", so a file dated to the epoch itself cannot be made this way.
    void file(const std::string& name, size_t size = 0, time_t mtime = 0) {
        temp.write(name, std::string(size, 'x'));
        if (mtime != 0) {
            // The first entry is the access time and the second the modification time, both in
            // whole seconds.
            const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
            ASSERT_EQ(0, utimensat(AT_FDCWD, temp.path(name).c_str(), times, 0));
        }
    }
    std::vector<std::string> column(int index) {
        std::vector<std::string> texts;
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row, index).utf8_string());
        return texts;
    }
    // Processes the event directly, so the handler has run by the time this returns. The sort test
    // reads the columns right afterwards without waiting, which requires the list to sort within
    // the handler.
    void clickHeader(int index) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
        event.SetEventObject(list);
        event.m_col = index;
        list->GetEventHandler()->ProcessEvent(event);
    }
    /// The centre of a row on the screen.
    wxPoint rowPoint(long row, int x) {
        wxRect rect;
        // The rectangle is in client coordinates. A row at y 20 with height 18 gives y 29, which
        // is then turned into a screen position for the pointer.
        list->GetItemRect(row, rect);
        return list->ClientToScreen(wxPoint(x, rect.y + rect.height / 2));
    }
    void press(int key, int modifiers = wxMOD_NONE) {
        list->SetFocus();
        wxUIActionSimulator input;
        input.Char(key, modifiers);
        // The key arrives through the event loop, and a refill can start only after that. The
        // pause therefore comes before the wait for the fill.
        runMainLoopFor(std::chrono::milliseconds(50));
        settle();
    }

    lumi_test::CTempFolder temp;
    P<CFailingFileSystem> fileSystem = peru::newObject<CFailingFileSystem>();
    wxFrame* m_frame = nullptr;
    CFilesFoldersListCtrl* list = nullptr;
    CRecordingListListener listener;
    std::vector<std::string> messages;
};

TEST_F(CFilesFoldersListCtrlTest, SortsFourWaysAndAClickReverses) {
    P<IURI> folder = folderURI("s");
    fs::create_directories(temp.path("s/zeta"));
    fs::create_directories(temp.path("s/alpha"));
    file("s/file10.txt", 2000, 1700000000);
    file("s/file2.png", 10, 1600000000);
    file("s/empty.TXT", 0, 1800000000);
    show(folder.get());
    // Folders come first, and digits are compared as numbers: file2 stands before file10, whereas
    // a comparison by character would put file10 first.
    const std::vector<std::string> byName = {"alpha", "zeta", "empty.TXT", "file2.png",
                                             "file10.txt"};
    EXPECT_EQ(byName, column(0));

    clickHeader(0);  // descending: folders still first
    EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "file10.txt", "file2.png", "empty.TXT"}),
              column(0));

    // A click on another column starts in ascending order again. The two folders share one key, so
    // their order is left open and the check begins at the third row.
    clickHeader(1);  // folders have no time (0), then oldest first
    std::vector<std::string> byDate = column(0);
    EXPECT_EQ((std::vector<std::string>{"file2.png", "file10.txt", "empty.TXT"}),
              std::vector<std::string>(byDate.begin() + 2, byDate.end()));

    clickHeader(3);  // folders (-1) before the 0-byte file
    std::vector<std::string> bySize = column(0);
    EXPECT_EQ((std::vector<std::string>{"empty.TXT", "file2.png", "file10.txt"}),
              std::vector<std::string>(bySize.begin() + 2, bySize.end()));
    // Folders do not stay on top in this order: their -1 is the smallest size, so reversing gives
    // 2000, 10 and 0 bytes and then the folders.
    clickHeader(3);
    bySize = column(0);
    EXPECT_EQ((std::vector<std::string>{"file10.txt", "file2.png", "empty.TXT"}),
              std::vector<std::string>(bySize.begin(), bySize.begin() + 3));

    // The type texts depend on the system, so the test checks their order and not their wording.
    // Neighbours may be equal, as the two folders are.
    clickHeader(2);  // case-sensitive type texts
    const std::vector<std::string> types = column(2);
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_LE(types[i - 1], types[i]) << i;
}

TEST_F(CFilesFoldersListCtrlTest, RowsShowLocalDatesAndSizes) {
    P<IURI> folder = folderURI("d");
    // 2026-12-17 14:05:00 UTC, 15:05 in the pinned zone.
    file("d/a", 1024, 1797516300);
    // One byte more than 1024, and in the next line one more than 1024 times 1024. The expected
    // texts put the change of unit just above the limit: 1024 is still shown in bytes, while 1025
    // becomes 1 KB.
    file("d/b", 1025, 1797516300);
    file("d/c", 1048577, 1797516300);
    show(folder.get());
    const struct {
        const char* locale;
        const char* date;
    } cases[] = {{"de_DE.UTF-8", "17.12.2026 15:05"}, {"en_US.UTF-8", "12/17/2026 03:05 PM"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.locale);
        lumi_test::CPinnedEnvironment environment;
        environment.set("LC_ALL", entry.locale);
        // In this notation the sign is reversed: CET-1 is one hour ahead of UTC. No rule for
        // summer time is given, so the offset is the same all year.
        environment.set("TZ", "CET-1");
        // The rows on show were built before this locale and zone were set, so they have to be
        // built again.
        list->reload();
        settle();
        EXPECT_EQ((std::vector<std::string>{entry.date, entry.date, entry.date}), column(1));
        EXPECT_EQ((std::vector<std::string>{"1024 Bytes", "1 KB", "1 MB"}), column(3));
    }
}

TEST_F(CFilesFoldersListCtrlTest, AFilterRefusingAllLeavesTheListEmpty) {
    P<IURI> folder = folderURI("f");
    file("f/a");
    CRefuseAll refuseAll;
    list->addFilter(&refuseAll);
    show(folder.get());
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_TRUE(messages.empty());
    // The filter is a local object, so it must be taken off the list before the test ends. The
    // file shows up after the refresh, which proves that the filter and not the folder kept the
    // list empty.
    list->removeFilter(&refuseAll);
    list->refresh();
    settle();
    EXPECT_EQ(1, list->GetItemCount());
}

TEST_F(CFilesFoldersListCtrlTest, CheckBoxesToggleAndFollowTheTree) {
    list->setCheckBoxMode(true);
    P<IURI> folder = folderURI("c");
    file("c/One.txt");
    file("c/two.txt");
    show(folder.get());
    ASSERT_EQ(2, list->GetItemCount());
    EXPECT_EQ(0, list->getSelectedURIs()->getCount());

    // A click on the box of the first row.
    wxUIActionSimulator input;
    // Six pixels from the left edge falls on the check box and not on the name.
    input.MouseMove(rowPoint(0, 6));
    input.MouseClick();
    ASSERT_TRUE(runMainLoopUntil([&] { return !listener.calls.empty(); }));
    EXPECT_EQ("selected:1:" + listTextOf(temp.uri("c/One.txt").get()), listener.calls.back());
    ASSERT_EQ(1, list->getSelectedURIs()->getCount());

    // The tree hands its states over in another letter case.
    P<peru::IArray> states;
    peru::newArray(states);
    // Names the file two.txt as TWO.TXT. The state has to reach the row all the same, so the list
    // must match these URIs without regard to letter case.
    P<IURI> shouted = peru::makeURI(
        String::fromUTF8(listTextOf(temp.uri("c/TWO.TXT").get()).c_str(), -1));
    states->add(peru::newObject<IFilesFoldersCtrlListenerBase::CItemUriSelectionState>(
                    shouted.get(), 1)
                    .get());
    list->selectionStatesChanged(states.get());
    P<peru::IArray> chosen = list->getSelectedURIs();
    ASSERT_EQ(2, chosen->getCount());
    // The chosen URI carries the spelling on disk and not the one handed over. Index 1 is the
    // second row, as One.txt is already checked.
    EXPECT_EQ(listTextOf(temp.uri("c/two.txt").get()),
              listTextOf(peru::cast<IURI>(chosen->get(1))));

    input.MouseMove(rowPoint(1, 6));
    input.MouseClick();
    // The click is handled in the event loop, so the test waits for the count to fall from 2 to 1
    // before it reads the last call.
    ASSERT_TRUE(runMainLoopUntil([&] { return list->getSelectedURIs()->getCount() == 1; }));
    EXPECT_EQ("selected:0:" + listTextOf(temp.uri("c/two.txt").get()), listener.calls.back());
}

TEST_F(CFilesFoldersListCtrlTest, SelectedURIsOutsideCheckBoxMode) {
    P<IURI> folder = folderURI("m");
    file("m/a");
    file("m/b");
    file("m/c");
    show(folder.get());
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    P<peru::IArray> chosen = list->getSelectedURIs();
    ASSERT_EQ(2, chosen->getCount());
    EXPECT_EQ(listTextOf(temp.uri("m/c").get()), listTextOf(peru::cast<IURI>(chosen->get(1))));
    // Without check boxes, selecting a row in this way is reported with state 0.
    EXPECT_EQ("selected:0:" + listTextOf(temp.uri("m/c").get()), listener.calls.back());
}

TEST_F(CFilesFoldersListCtrlTest, KeysGoUpEnterOpenSelectAllAndReload) {
    P<IURI> folder = folderURI("k");
    fs::create_directories(temp.path("k/inner"));
    file("k/note.txt");
    show(folder.get());

    // Row 0 is the folder "inner", since folders sort before files. It gets the focus as well as
    // the selection, so that Return has a current row to act on.
    list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Cleared so that the comparison below covers the whole list of calls: Return on a folder must
    // report exactly one entry and nothing else.
    listener.calls.clear();
    press(WXK_RETURN);
    const std::string inner = listTextOf(folderURI("k/inner").get());
    EXPECT_EQ(std::vector<std::string>{"entered:" + inner}, listener.calls);
    EXPECT_EQ(inner, listTextOf(list->getFolder().get()));

    listener.calls.clear();
    press(WXK_BACK);
    EXPECT_EQ(std::vector<std::string>{"entered:" + listTextOf(folder.get())}, listener.calls);
    ASSERT_EQ(2, list->GetItemCount());

    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    listener.calls.clear();
    press(WXK_RETURN);
    EXPECT_EQ("opened:" + listTextOf(temp.uri("k/note.txt").get()), listener.calls.back());

    // Clears the selection of the file first, so that the count of 2 has to come from Ctrl+A.
    list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    press('A', wxMOD_CONTROL);
    EXPECT_EQ(2, list->GetSelectedItemCount());

    // Written after the folder was filled; the count of 3 after F5 shows that the folder was read
    // again.
    file("k/later.txt");
    press(WXK_F5);
    EXPECT_EQ(3, list->GetItemCount());

    // At the top of the file system Backspace does nothing.
    show(peru::win32::toFileURI("/", true).get());
    listener.calls.clear();
    press(WXK_BACK);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ("file:///", listTextOf(list->getFolder().get()));
}

TEST_F(CFilesFoldersListCtrlTest, SelectEntryWaitsForItsRow) {
    P<IURI> folder = folderURI("e");
    for (int i = 0; i < 200; ++i)
        file("e/n" + std::to_string(i));
    // The folder is not shown beforehand: selectEntry has to open it itself and reports success
    // before the test has waited for the rows. With 200 files the wanted row may not be there yet,
    // so the selection is checked after the fill.
    EXPECT_TRUE(list->selectEntry(temp.uri("e/n150").get()));
    settle();
    ASSERT_EQ(1, list->GetSelectedItemCount());
    const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    EXPECT_EQ("n150", list->GetItemText(row).utf8_string());
    EXPECT_FALSE(list->selectEntry(temp.uri("e/missing").get()));
}

TEST_F(CFilesFoldersListCtrlTest, UnreadableFolderShowsTheMessageAndKeepsTheRows) {
    P<IURI> good = folderURI("good");
    file("good/a");
    show(good.get());
    P<IURI> bad = folderURI("bad");
    fileSystem->failing.push_back(temp.path("bad"));
    show(bad.get());
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("Error accessing content: An error occured"));
    EXPECT_EQ(0, list->GetItemCount());
    // The busy cursor has to be taken back when listing fails too, or it would stay on after the
    // error.
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(CFilesFoldersListCtrlTest, OddNamesAndLinks) {
    P<IURI> folder = folderURI("o");
    lumi_test::writeBytes(temp.path("o/caf\xe9.txt"), "bytes");  // Latin-1, not UTF-8
    fs::create_directories(temp.path("target"));
    fs::create_directory_symlink(temp.path("target"), temp.path("o/link"));
    show(folder.get());
    ASSERT_EQ(2, list->GetItemCount());
    // The link counts as a folder because its target is one. That puts it before the file,
    // although "caf" would come first by name.
    EXPECT_EQ("link", list->GetItemText(0).utf8_string());
    EXPECT_TRUE(list->getRowData(0)->isFolder);
    // The name shows with a replacement character.
    EXPECT_EQ("caf\xef\xbf\xbd.txt", list->GetItemText(1).utf8_string());
    EXPECT_FALSE(list->getRowData(1)->isFolder);
}

TEST_F(CFilesFoldersListCtrlTest, RealMessageBoxIsAnsweredWithTheKeyboard) {
    int answered = 0;
    list->setMessageBox([&](const wxString& message, const wxString& caption, long style) {
        answered = wxMessageBox(message, caption, style, list);
        return answered;
    });
    P<IURI> bad = folderURI("bad");
    fileSystem->failing.push_back(temp.path("bad"));
    // A person presses Return once the box shows.
    const lumi_test::CWindowAnswerer box("^Error accessing content$", "Return");
    ASSERT_TRUE(box.started());
    // Called directly and not through show(), because the test waits for the answer to the box and
    // not for rows.
    list->folderSelected(bad.get());
    ASSERT_TRUE(runMainLoopUntil([&] { return answered != 0; }, std::chrono::seconds(25)));
    EXPECT_EQ(wxOK, answered);
}

}  // namespace
}  // namespace files_folders_list_ctrl_test
}  // namespace common::components::wx
