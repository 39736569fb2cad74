// win32ui/wx/host_dialogs.h: the common dialogs under the wx host: GTK's
// file chooser (wxFileDialog, wxDirDialog) and wxMessageDialog, modal to
// the owner's frame when it has one. Save As asks before replacing the file
// its default extension completes a typed name to.
#pragma once

#include "win32ui_dialogs.h"

namespace win32ui::wx {

/// Installed by `startHost`; main thread.
class CHostDialogResponder : public IDialogResponder {
public:
    SFileDialogAnswer answerFileDialog(const SFileDialogRequest& request) override;
    std::optional<std::string> answerFolderDialog(const SFolderDialogRequest& request) override;
    int answerMessageBox(const SMessageBoxRequest& request) override;
};

}  // namespace win32ui::wx
