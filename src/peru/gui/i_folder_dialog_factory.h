// peru/gui/i_folder_dialog_factory.h: the window system's maker of folder
// dialogs, registered under "peru.gui.FolderDialogFactory".
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFolderDialog;

/// Registered by the platform window system; GUI thread only.
class PERU_GUI_EXPORT IFolderDialogFactory : public virtual IBase {
public:
    /// A new dialog showing `title` above its folder tree.
    virtual P<IFolderDialog> create(const String& title) = 0;
};

}  // namespace peru::gui
