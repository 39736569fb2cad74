// med/shell/own_file_dialog.h: the editor's open-file dialog in the system's own
// form (the file and folder dialog), chosen by the setting
// "med.applicationfiledialog"; the toolkit's dialog is in
// movie_editor_app_dialogs.cpp.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"
#include "peru/i_array.h"
#include "peru/p.h"

class wxWindow;

namespace common::dialog::wx {
class IFileFoldersCtrlDialog;
}

namespace med {

/// Runs the configured dialog and answers its end code; tests drive it.
using TOwnFileDialogRunner =
    std::function<int32_t(common::dialog::wx::IFileFoldersCtrlDialog& dialog)>;

/// Shows the file and folder dialog, centred on `parent` (may be null), over
/// the platform's file system with
/// the wildcard, one file or several (with the picture preview for the
/// purpose "addFile"), starting in `remembered` when it names a folder.
/// Answers the chosen "file" URIs, empty when it was cancelled or could not
/// be made; after OK `remembered` (may be null) becomes the folder that was
/// current. GUI thread only; raises the file collector's errors.
MED_EXPORT peru::P<peru::IArray> showOwnFileDialog(wxWindow* parent, const wxString& title,
                                                   const wxString& wildcard, bool multiple,
                                                   const wxString& purpose, wxFileName* remembered,
                                                   const TOwnFileDialogRunner& runner = {});

}  // namespace med
