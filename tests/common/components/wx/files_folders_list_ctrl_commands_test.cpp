// Tests of the file list's commands over real folders: new folders with
// free names, Enter on an empty name, a click that confirms, names that are
// taken or would leave the folder, the extension question of a rename, and
// a folder where nothing can be created.
#include "common/components/wx/files_folders_list_ctrl.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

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
#include "support/temp_folder.h"

namespace common::components::wx {
namespace files_folders_list_ctrl_commands_test {
namespace {

namespace fs = std::filesystem;
using peru::IURI;
using peru::P;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Drives the list's create and rename commands in a real frame, with real key and pointer input
// over directories in a temporary folder, and compares what is on disk, which rows show and what
// the listener heard. The fixture replaces the list's message box with one that records the text
// and answers at once, so a refusal does not hold up the test. A typical test shows a folder,
// starts a command, types into the in-place editor and confirms. Input and refills run through the
// event loop, so the helpers wait for them before rows or files are read.
std::string commandTextOf(const IURI* uri) {
    return uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>";
}

// Keeps one text per call in order of arrival, such as "selected:1:" followed by the URI's text.
// Entering a folder and opening a file leave no trace here, so calls.back() is the latest
// selection, creation or renaming.
class CCommandListener : public IFilesFoldersListCtrlListener {
public:
    void folderEntered(IURI*) override {}
    void entrySelected(int32_t state, IURI* uri) override {
        calls.push_back("selected:" + std::to_string(state) + ":" + commandTextOf(uri));
    }
    void folderCreated(IURI* uri) override { calls.push_back("created:" + commandTextOf(uri)); }
    void entryRenamed(IURI* from, IURI* to) override {
        calls.push_back("renamed:" + commandTextOf(from) + ">" + commandTextOf(to));
    }
    void fileOpened(IURI*) override {}
    bool allowContextMenu(int32_t, int32_t, peru::IArray*) override { return true; }
    std::vector<std::string> calls;
};

class CFilesFoldersListCtrlCommandsTest : public lumi_test::CGuiTest {
protected:
    // The frame owns the list as its child window, so both are plain pointers. They are set before
    // the assertion because TearDown uses them and still runs when SetUp fails.
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(700, 400));
        list = new CFilesFoldersListCtrl(m_frame, wxID_ANY);
        // A question with Yes and No buttons gets the fixture's current answer, and a plain notice
        // gets wxOK. A test can therefore change its reply halfway by setting the field.
        list->setMessageBox([this](const wxString& message, const wxString& caption, long style) {
            messages.push_back(caption.utf8_string() + ": " + message.utf8_string());
            return (style & wxYES_NO) ? answer : wxOK;
        });
        list->setShowFolders(true);
        list->addListener(&listener);
        list->fileSystemChanged(fileSystem.get(), peru::getIconFactory().get());
        m_frame->Show();
        ASSERT_TRUE(runMainLoopUntil([this] { return m_frame->IsShownOnScreen(); }));
        fs::create_directories(temp.path("here"));
    }
    void TearDown() override {
        // The frame goes at the next idle time; the listener goes now.
        list->removeListener(&listener);
        m_frame->Destroy();
        // Destroy() on a frame only queues the deletion. Running the loop briefly lets it happen
        // while the fixture still exists; otherwise the list could outlive the object that its
        // message box lambda captured as this.
        runMainLoopFor(std::chrono::milliseconds(20));
    }
    void show(const std::string& path) {
        list->folderSelected(peru::win32::toFileURI(path, true).get());
        settle();
    }
    void settle() {
        // A command's refill may start from a queued event.
        runMainLoopFor(std::chrono::milliseconds(30));
        list_testing::waitForFill(*list);
    }
    // Finds the in-place editor by type, first among the grandchildren of the list and then among
    // its children, since the text control may sit inside an inner window of the list. A null
    // result means that no editor is open, and callers poll for that.
    wxTextCtrl* editor() {
        for (wxWindow* child : list->GetChildren()) {
            for (wxWindow* inner : child->GetChildren()) {
                if (auto* text = dynamic_cast<wxTextCtrl*>(inner))
                    return text;
            }
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                return text;
        }
        return nullptr;
    }
    /// Types `name` into the open editor and presses Return.
    void typeAndConfirm(const std::string& name) {
        // A failed assertion in this helper leaves the helper, not the test that called it. The
        // test then goes on to its own checks, so one missing editor can show up as several
        // failures.
        ASSERT_TRUE(runMainLoopUntil([&] { return editor() != nullptr; }));
        wxTextCtrl* text = editor();
        // Without a window manager the keyboard goes where the pointer is, and a busy machine
        // shows the editor later than it is made (focus given before is lost): the pointer
        // rests on the frame, and Return waits until the editor has the focus.
        wxUIActionSimulator input;
        const wxRect frame = m_frame->GetScreenRect();
        // Twenty pixels in from the lower right corner: for a frame at (0, 0) of 700 by 400 this
        // is (680, 380).
        input.MouseMove(frame.x + frame.width - 20, frame.y + frame.height - 20);
        ASSERT_TRUE(runMainLoopUntil([&] {
            text->SetFocus();
            return text->HasFocus();
        }));
        // ChangeValue sends no text event, and the list sees the name when Return ends the edit.
        text->ChangeValue(wxString::FromUTF8(name));
        text->SetInsertionPointEnd();
        input.Char(WXK_RETURN);
        // The key reaches the editor through the X server: on a slow machine
        // later than any fixed pause. Return ends this editor (a refused name
        // then offers a new one).
        EXPECT_TRUE(runMainLoopUntil([&] { return editor() != text; }));
        settle();
    }
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (long row = 0; row < list->GetItemCount(); ++row)
            shown.push_back(list->GetItemText(row).utf8_string());
        return shown;
    }
    // Counts from the temporary root and not from "here", so that an entry which slipped out into
    // a sibling folder is noticed too.
    size_t entriesBelowTemp() {
        size_t count = 0;
        for (auto it = fs::recursive_directory_iterator(temp.path()); it != fs::end(it); ++it)
            ++count;
        return count;
    }

    lumi_test::CTempFolder temp;
    P<peru::IFileSystem> fileSystem = peru::newObject<peru::win32::CFileSystem>();
    wxFrame* m_frame = nullptr;
    CFilesFoldersListCtrl* list = nullptr;
    CCommandListener listener;
    std::vector<std::string> messages;
    int answer = wxYES;
};

TEST_F(CFilesFoldersListCtrlCommandsTest, NewFoldersTakeTheNextFreeName) {
    fs::create_directories(temp.path("here/New folder"));
    fs::create_directories(temp.path("here/New folder (1)"));
    show(temp.path("here"));
    list->newFolder();
    ASSERT_TRUE(list->isEditing());
    ASSERT_NE(nullptr, editor());
    // The plain name and number 1 are taken, so the first free number is 2.
    EXPECT_EQ("New folder (2)", editor()->GetValue().utf8_string());
    typeAndConfirm("New folder (2)");
    EXPECT_TRUE(fs::is_directory(temp.path("here/New folder (2)")));
    EXPECT_EQ("created:" + commandTextOf(peru::win32::toFileURI(temp.path("here/New folder (2)"),
                                                                true)
                                             .get()),
              listener.calls.back());
    EXPECT_FALSE(list->isEditing());
    // The two folders made above and the new one, with no leftover row from the editing.
    EXPECT_EQ(3, list->GetItemCount());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CFilesFoldersListCtrlCommandsTest, EnterOnAnEmptyNameCancelsAndAClickConfirms) {
    show(temp.path("here"));
    list->newFolder();
    typeAndConfirm("");
    EXPECT_FALSE(list->isEditing());
    // Cancelling has to take away the row that was being edited as well as leave the disk
    // untouched.
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_TRUE(fs::is_empty(temp.path("here")));

    list->newFolder();
    ASSERT_TRUE(runMainLoopUntil([&] { return editor() != nullptr; }));
    editor()->ChangeValue("clicked");
    wxUIActionSimulator input;
    // The point lies inside the list but well below its single row, so the click lands on empty
    // space. No Return is sent in this part: leaving the editor is what confirms the name.
    input.MouseMove(list->ClientToScreen(wxPoint(300, 300)));
    input.MouseClick();
    settle();
    EXPECT_TRUE(fs::is_directory(temp.path("here/clicked")));
    EXPECT_EQ(std::vector<std::string>{"clicked"}, names());
}

TEST_F(CFilesFoldersListCtrlCommandsTest, TakenAndHostileNamesAreRefused) {
    fs::create_directories(temp.path("here/taken"));
    show(temp.path("here"));
    list->newFolder();
    typeAndConfirm("taken");
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("Could not create folder: Could not create folder. A folder with this name already "
              "exist.",
              messages[0]);
    // The editor is offered again with the typed name.
    ASSERT_TRUE(runMainLoopUntil([&] { return editor() != nullptr; }));
    EXPECT_EQ("taken", editor()->GetValue().utf8_string());
    // The argument true cancels the edit. The editor that was offered again has to be closed
    // before the next command opens its own.
    list->EndEditLabel(true);
    settle();

    // At this point "here" and "here/taken" exist, so the count is 2 and must still be 2 after all
    // four names. A name such as "../x" would otherwise create an entry beside "here", which the
    // last check looks for by path.
    const size_t before = entriesBelowTemp();
    for (const char* hostile : {"../x", "a/b", ".", ".."}) {
        SCOPED_TRACE(hostile);
        // Cleared in each round, so that the size check below counts the messages of this name
        // alone.
        messages.clear();
        list->newFolder();
        typeAndConfirm(hostile);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ("Could not create folder: The folder could not be created.", messages[0]);
        ASSERT_TRUE(runMainLoopUntil([&] { return editor() != nullptr; }));
        list->EndEditLabel(true);
        settle();
    }
    EXPECT_EQ(before, entriesBelowTemp());
    EXPECT_FALSE(fs::exists(temp.path("x")));
}

TEST_F(CFilesFoldersListCtrlCommandsTest, ChangingTheExtensionAsksFirst) {
    temp.write("here/a.txt", "text");
    show(temp.path("here"));
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // With No as the answer, the rename has to leave both the file and its row as they were.
    answer = wxNO;
    list->startRename();
    ASSERT_NE(nullptr, editor());
    long from = 0, to = 0;
    editor()->GetSelection(&from, &to);
    EXPECT_EQ(0, from);
    EXPECT_EQ(1, to);  // the name without its extension
    typeAndConfirm("a.doc");
    ASSERT_EQ(1u, messages.size());
    // A result of 0 means that the message begins with this text; the rest of the wording is left
    // open.
    EXPECT_EQ(0u, messages[0].find("Change file extension?: You are trying"));
    EXPECT_TRUE(fs::exists(temp.path("here/a.txt")));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, names());

    answer = wxYES;
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->startRename();
    typeAndConfirm("a.doc");
    EXPECT_TRUE(fs::exists(temp.path("here/a.doc")));
    EXPECT_FALSE(fs::exists(temp.path("here/a.txt")));
    EXPECT_EQ(std::vector<std::string>{"a.doc"}, names());
    const std::string renamed = commandTextOf(temp.uri("here/a.doc").get());
    // The renamed entry is reported as selected, under its new URI, after the rename itself.
    EXPECT_EQ("selected:1:" + renamed, listener.calls.back());

    // Never over an existing file.
    temp.write("here/b.doc", "other");
    // The file b.doc was written straight to disk and the test asked for no refresh. Row 0 is
    // a.doc either way, because it sorts before b.doc.
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    messages.clear();
    list->startRename();
    typeAndConfirm("b.doc");
    ASSERT_FALSE(messages.empty());
    // This is the first message, so no extension question came before it: a.doc and b.doc share
    // their extension.
    EXPECT_EQ("Could not rename file: Could not rename file. A file with this name already exist.",
              messages[0]);
    EXPECT_EQ("other", temp.read("here/b.doc"));
    // Both contents are read back, since a rename that replaced the target would leave "text" in
    // b.doc.
    EXPECT_EQ("text", temp.read("here/a.doc"));
    ASSERT_TRUE(runMainLoopUntil([&] { return editor() != nullptr; }));
    list->EndEditLabel(true);
    settle();
}

TEST_F(CFilesFoldersListCtrlCommandsTest, RealQuestionBoxIsAnsweredWithTheKeyboard) {
    // Zero is not a result of wxMessageBox, so any other value shows that the box has been closed.
    int answered = 0;
    list->setMessageBox([&](const wxString& message, const wxString& caption, long style) {
        answered = wxMessageBox(message, caption, style, list);
        return answered;
    });
    temp.write("here/photo.png", "x");
    show(temp.path("here"));
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->startRename();
    // A person presses Return once the question shows: Yes is its default.
    const lumi_test::CWindowAnswerer question("^Change file extension\\?$", "Return");
    ASSERT_TRUE(question.started());
    typeAndConfirm("photo.jpg");
    ASSERT_TRUE(runMainLoopUntil([&] { return answered != 0; }, std::chrono::seconds(25)));
    settle();
    EXPECT_EQ(wxYES, answered);
    EXPECT_TRUE(fs::exists(temp.path("here/photo.jpg")));
}

TEST_F(CFilesFoldersListCtrlCommandsTest, TheNameSearchEndsAfterTenThousandTries) {
    fs::create_directories(temp.path("full/New folder"));
    // Together with the plain name this takes 10001 names. Number 10001 is still free, so the
    // error below shows that the search gives up and not that it found nothing.
    for (int i = 1; i <= 10000; ++i)
        fs::create_directory(temp.path("full/New folder (" + std::to_string(i) + ")"));
    P<IURI> full = peru::win32::toFileURI(temp.path("full"), true);
    try {
        CFilesFoldersListCtrl::freeFolderName(full.get(), "New folder");
        // Reached only when no exception came; without this line the test would pass silently in
        // that case.
        ADD_FAILURE() << "no error";
    } catch (const peru::CError& error) {
        EXPECT_EQ(0u, peru::win32::toUTF8Bytes(error.getText())
                          .find("could not create foldername for uri file://"));
    }
    list->folderSelected(full.get());
    settle();
    // Taken before the command, so that the comparison at the end shows that no half-made row was
    // left behind.
    const int rows = list->GetItemCount();
    list->newFolder();
    EXPECT_FALSE(list->isEditing());
    EXPECT_EQ(std::vector<std::string>{"Could not create folder: No folder can be created here."},
              messages);
    EXPECT_EQ(rows, list->GetItemCount());
}

TEST_F(CFilesFoldersListCtrlCommandsTest, NoFolderCanBeCreatedWhereWritingFails) {
    // Not even root may make folders here.
    show("/proc/sys/kernel");
    const int rows = list->GetItemCount();
    list->newFolder();
    EXPECT_FALSE(list->isEditing());
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("Could not create folder: No folder can be created here.", messages[0]);
    EXPECT_EQ(rows, list->GetItemCount());
    // Looks at the folder itself, because a test for write access must not leave an entry behind
    // either.
    for (const auto& entry : fs::directory_iterator("/proc/sys/kernel"))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("accesstest"));
}

}  // namespace
}  // namespace files_folders_list_ctrl_commands_test
}  // namespace common::components::wx
