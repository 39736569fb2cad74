// The file and folder dialog's tests share this: a dialog over the
// platform's file system rooted at a temporary folder, shown modally while
// each test's steps run inside its loop, and helpers that read the list and
// drive the controls as a person would.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/components/wx/files_folders_tree_ctrl.h"
#include "common/components/wx/folder_tree_fixture.h"
#include "common/components/wx/list_fill_wait.h"
#include "common/dialog/wx/file_folders_ctrl_dialog.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace common::dialog::wx::dialog_testing {

inline std::string uriText(const peru::IURI* uri) {
    return uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>";
}

using common::components::wx::tree_testing::CRootedFileSystem;

class CFileDialogTest : public lumi_test::CGuiTest {
protected:
    void TearDown() override {
        delete m_dialog;
        m_dialog = nullptr;
        peru::testing::drainMainLoop();
        wxTheApp->ProcessIdle();
    }

    /// Makes the dialog with `flags` over a file system rooted at the
    /// temporary folder.
    CFileFoldersCtrlDialog* make(int32_t flags) {
        m_dialog = dynamic_cast<CFileFoldersCtrlDialog*>(createFileFoldersCtrlDialog(nullptr, flags));
        fileSystem = peru::newObject<CRootedFileSystem>(std::vector<std::string>{temp.path()});
        m_dialog->addFileSystem(peru::String(u"Local"), fileSystem, peru::getIconFactory(), false, 0);
        return m_dialog;
    }
    /// Shows the dialog and runs `steps` inside its modal loop; ends it
    /// with 4242 unless the steps ended it. Answers the end code.
    int32_t show(const std::function<void()>& steps) {
        m_dialog->CallAfter([this, steps] {
            steps();
            const auto& run = m_dialog->getModalData();
            if (m_dialog->IsModal() && run && !run->isEnded())
                m_dialog->EndModal(4242);
        });
        return m_dialog->showModal();
    }
    std::string folder(const std::string& name) {
        std::filesystem::create_directories(temp.path(name));
        return temp.path(name);
    }
    void file(const std::string& name, const std::string& bytes = "x") { temp.write(name, bytes); }
    peru::P<peru::IURI> uri(const std::string& name, bool asFolder) {
        return peru::win32::toFileURI(temp.path(name), asFolder);
    }
    /// Waits until the list shows `folder` fully filled.
    bool listShows(const std::string& name) {
        const std::string wanted = uriText(uri(name, true).get());
        return peru::testing::runMainLoopUntil(
            [&] {
                const peru::P<peru::IURI>& shown = list()->getFolder();
                return shown && uriText(shown.get()) == wanted && !list()->isFetching();
            },
            std::chrono::seconds(20));
    }
    /// The names in the list's rows, in order.
    std::vector<std::string> rows() {
        common::components::wx::list_testing::waitForFill(*list());
        std::vector<std::string> names;
        for (long row = 0; row < list()->GetItemCount(); ++row)
            names.push_back(list()->GetItemText(row).utf8_string());
        return names;
    }
    /// Opens `name` (a folder below the root) in the tree and the list.
    void open(const std::string& name) {
        m_dialog->getTree()->selectURI(uri(name, true).get());
        ASSERT_TRUE(listShows(name));
        rows();
    }
    common::components::wx::CFilesFoldersListCtrl* list() { return m_dialog->getList(); }
    /// Runs an xdotool command line on its own thread while the dialog's
    /// loop goes on, until it ends.
    void xdotool(const std::string& command) {
        bool done = false;
        std::thread tool([&] {
            lumi_test::runTool("timeout 10 xdotool " + command);
            done = true;
        });
        peru::testing::runMainLoopUntil([&] { return done; }, std::chrono::seconds(12));
        tool.join();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
    }
    /// The middle of `window` on the screen, once it is shown there and holds
    /// still: steps run as soon as the dialog's loop starts, and on a busy
    /// machine a click sent before the dialog is mapped and laid out lands on
    /// nothing.
    static std::string centreOf(wxWindow* window) {
        wxRect rect;
        int still = 0;
        peru::testing::runMainLoopUntil(
            [&] {
                const wxRect now = window->GetScreenRect();
                still = window->IsShownOnScreen() && now == rect ? still + 1 : 0;
                rect = now;
                return still >= 25;  // about 50 ms unchanged
            },
            std::chrono::seconds(10));
        return std::to_string(rect.x + rect.width / 2) + " " +
               std::to_string(rect.y + rect.height / 2);
    }
    /// Clicks into the file-name field, types `text` and presses Enter.
    void typeIntoFileName(const std::string& text, bool enter) {
        wxTextCtrl* field = m_dialog->getFileNameFieldForTesting();
        xdotool("mousemove " + centreOf(field) + " click 1 type --delay 20 '" + text + "'" +
                (enter ? " && timeout 10 xdotool key Return" : ""));
    }
    void clickOk() { xdotool("mousemove " + centreOf(m_dialog->getOkButtonForTesting()) + " click 1"); }
    /// Tells the dialog that `control` got the focus, as the toolkit does.
    void focus(wxWindow* control) {
        wxFocusEvent event(wxEVT_SET_FOCUS, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }

    lumi_test::CTempFolder temp;
    peru::P<CRootedFileSystem> fileSystem;
    CFileFoldersCtrlDialog* m_dialog = nullptr;
};

}  // namespace common::dialog::wx::dialog_testing
