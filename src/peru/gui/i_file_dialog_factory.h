// peru/gui/i_file_dialog_factory.h: the window system's maker of file
// dialogs, registered under "peru.gui.FileDialogFactory".
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru {
class IURI;
}

namespace peru::gui {

class IFileDialog;

/// Registered by the platform window system; GUI thread only.
class PERU_GUI_EXPORT IFileDialogFactory : public virtual IBase {
public:
    /// A new dialog: `mode` 1 Save As, else Open; `flags` bit 0 no overwrite
    /// question, bit 1 several files. `file` and `folder` (each may be null)
    /// are copied; an empty `defaultExtension` means none.
    virtual P<IFileDialog> create(int32_t mode, int32_t flags, IURI* file,
                                  const String& defaultExtension, IURI* folder) = 0;
};

}  // namespace peru::gui
