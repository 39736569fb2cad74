// peru/gui/i_folder_dialog.h: the toolkit's folder chooser.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Made by the window system's folder dialog factory. GUI thread only.
class PERU_GUI_EXPORT IFolderDialog : public virtual IBase {
public:
    /// Held without a reference.
    virtual void setParentWindow(IWindow* window) = 0;
    /// Held with a reference.
    virtual void setOwnedParentWindow(IWindow* window) = 0;
    virtual P<IWindow> getParentWindow() = 0;
    /// The text shown above the folder tree.
    virtual void setTitle(const String& title) = 0;
    virtual String getTitle() = 0;
    /// Stores a copy; null clears it.
    virtual void setFolder(const IURI* folder) = 0;
    /// The start folder, then the folder chosen; null when none.
    virtual P<IURI> getFolder() = 0;
    /// Runs the modal dialog; true when a folder was chosen, false (folder
    /// kept) for a cancel or a failure.
    virtual bool show() = 0;
};

}  // namespace peru::gui
