// The editor's open-file dialog in the system's own form: the dialog's
// flags, title and file types per purpose, the chosen file as a "file" URI
// and the remembered folder.
#include "med/shell/own_file_dialog.h"

#include <gtest/gtest.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/dialog/wx/file_folders_ctrl_dialog.h"
#include "peru/cast.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using common::dialog::wx::CFileFoldersCtrlDialog;

class COwnFileDialogTest : public lumi_test::CGuiTest {
protected:
    lumi_test::CTempFolder temp;
};

TEST_F(COwnFileDialogTest, PurposesGiveTheirFlagsAndTheChosenFileComesBack) {
    temp.write("a.jpg", "x");
    wxFileName remembered = wxFileName::DirName(wxString::FromUTF8(temp.path()));
    std::string title;
    bool singleSelection = false;
    size_t fileTypes = 0;
    // Plays the user for the first dialog. It reads the flags while the dialog is built but not
    // yet shown, and the reference cast throws if some other dialog class is handed over.
    auto chooseFirstRow = [&](common::dialog::wx::IFileFoldersCtrlDialog& shown) {
        auto& dialog = dynamic_cast<CFileFoldersCtrlDialog&>(shown);
        title = dialog.GetTitle().utf8_string();
        singleSelection = dialog.getList()->HasFlag(wxLC_SINGLE_SEL);
        fileTypes = dialog.getFilters().size();
        // Queued before showModal blocks, so the choice is made inside the modal loop; code placed
        // after showModal would run too late to pick anything.
        dialog.CallAfter([&dialog, this] {
            auto* list = dialog.getList();
            list->folderSelected(peru::win32::toFileURI(temp.path(), true).get());
            // The list fetches its rows while the main loop runs, so selecting row 0 at once could
            // find no row. The folder holds just a.jpg, hence the count of one.
            peru::testing::runMainLoopUntil(
                [list] { return !list->isFetching() && list->GetItemCount() == 1; });
            list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            dialog.EndModal(CFileFoldersCtrlDialog::kEndOk);
        });
        return dialog.showModal();
    };
    // Two label and pattern pairs make two file types, and the false asks for a single selection.
    peru::P<peru::IArray> chosen =
        showOwnFileDialog(nullptr, "Open music", "Pictures|*.jpg|Text|*.txt", false, "openMusic",
                          &remembered, chooseFirstRow);
    EXPECT_EQ(title, "Open music");
    EXPECT_TRUE(singleSelection);
    EXPECT_EQ(fileTypes, 2u);
    ASSERT_EQ(chosen->getCount(), 1);
    // The chosen entry is a URI object, so it is turned back into a local path before comparing.
    EXPECT_EQ(peru::win32::toLocalPath(peru::cast<peru::IURI>(chosen->get(0))), temp.path("a.jpg"));

    showOwnFileDialog(nullptr, "Add", "*.jpg|*.jpg", true, "addFile", nullptr,
                      [&](common::dialog::wx::IFileFoldersCtrlDialog& shown) {
                          // Only the selection flag matters here, so the dialog is cancelled
                          // without being shown. This call also passes null for the remembered
                          // folder.
                          auto& dialog = dynamic_cast<CFileFoldersCtrlDialog&>(shown);
                          singleSelection = dialog.getList()->HasFlag(wxLC_SINGLE_SEL);
                          return CFileFoldersCtrlDialog::kEndCancel;
                      });
    EXPECT_FALSE(singleSelection) << "adding files chooses several";
}

}  // namespace
}  // namespace med
