// med/shell/own_file_dialog.cpp: the editor's open-file dialog in the system's own
// form.
#include "med/shell/own_file_dialog.h"

#include <memory>

#include <wx/toplevel.h>

#include "common/dialog/wx/i_file_folders_ctrl_dialog.h"
#include "peru/array.h"
#include "peru/i_icon_factory.h"
#include "peru/localize.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

constexpr int32_t kOneFile = 0;
constexpr int32_t kSeveralFiles = common::dialog::wx::kFileDialogMultipleSelection;
constexpr int32_t kSeveralFilesWithPreview =
    kSeveralFiles | common::dialog::wx::kFileDialogPreviewForPictureFilters;
constexpr int32_t kEndOk = 5100;

}  // namespace

peru::P<peru::IArray> showOwnFileDialog(wxWindow* parent, const wxString& title,
                                        const wxString& wildcard, bool multiple,
                                        const wxString& purpose, wxFileName* remembered,
                                        const TOwnFileDialogRunner& runner) {
    peru::P<peru::IArray> chosen;
    peru::newArray(chosen);
    const int32_t flags = !multiple              ? kOneFile
                          : purpose == "addFile" ? kSeveralFilesWithPreview
                                                 : kSeveralFiles;
    std::unique_ptr<common::dialog::wx::IFileFoldersCtrlDialog> dialog(
        common::dialog::wx::createFileFoldersCtrlDialog(parent, flags));
    if (!dialog)
        return chosen;
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(dialog.get()))
        frame->SetTitle(title);
    dialog->addFileSystem(peru::localize(peru::String(u"med.CMovieEditorApp.filesystem.windows"),
                                         peru::String(u"Windows")),
                          peru::newObject<peru::win32::CFileSystem>(), peru::getIconFactory(),
                          false, 0);
    dialog->setWildcard(wxutil::fromWxString(wildcard));
    if (remembered && remembered->IsOk())
        dialog->setStartFolder(
            peru::win32::toFileURI(remembered->GetPath().utf8_string(), true).get());
    const int32_t answer = runner ? runner(*dialog) : dialog->showModal();
    if (answer != kEndOk)
        return chosen;
    chosen = dialog->getSelectedURIs();
    if (remembered) {
        peru::P<peru::IURI> folder = dialog->getCurrentFolder();
        if (folder && folder->isScheme(peru::String(u"file")))
            *remembered =
                wxFileName::DirName(wxString::FromUTF8(peru::win32::toLocalPath(folder.get())));
    }
    return chosen;
}

}  // namespace med
