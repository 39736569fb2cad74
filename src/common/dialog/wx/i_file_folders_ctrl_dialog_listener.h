// common/dialog/wx/i_file_folders_ctrl_dialog_listener.h: what the file and
// folder dialog asks its listeners when OK is pressed.
#pragma once

#include "common_dialog_wx_export.h"
#include "peru/i_base.h"

namespace peru {
class IArray;
}

namespace common::dialog::wx {

/// Registered with `IFileFoldersCtrlDialog::addListener`; called on the GUI
/// thread, in registration order, while every window is disabled.
class COMMON_DIALOG_WX_EXPORT IFileFoldersCtrlDialogListener : public virtual peru::IBase {
public:
    /// `chosen` holds the result URIs (`IURI`). Clearing `accept` keeps the
    /// dialog open; setting `uncheck` clears the check marks afterwards.
    virtual void filesChosen(peru::IArray* chosen, bool& accept, bool& uncheck) = 0;
};

}  // namespace common::dialog::wx
