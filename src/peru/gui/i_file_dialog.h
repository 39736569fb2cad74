// peru/gui/i_file_dialog.h: the toolkit's file chooser (Open or Save As):
// configured, shown, and read back as URIs.
#pragma once

#include <cstdint>

#include "peru/gui/i_file_dialog_filter.h"
#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Made by the window system's file dialog factory. GUI thread only.
class PERU_GUI_EXPORT IFileDialog : public virtual IBase {
public:
    /// Held without a reference.
    virtual void setParentWindow(IWindow* window) = 0;
    /// Held with a reference.
    virtual void setOwnedParentWindow(IWindow* window) = 0;
    virtual P<IWindow> getParentWindow() = 0;
    /// 1 Save As, any other value Open.
    virtual void setMode(int32_t mode) = 0;
    virtual int32_t getMode() = 0;
    /// Bit 0: do not ask before overwriting; bit 1: several files may be chosen.
    virtual void setFlags(int32_t flags) = 0;
    virtual int32_t getFlags() = 0;
    virtual void addFilter(IFileDialogFilter* filter) = 0;
    /// -1 appends.
    virtual void insertFilter(int32_t index, IFileDialogFilter* filter) = 0;
    virtual bool removeFilter(IFileDialogFilter* filter) = 0;
    virtual void removeFilterAt(int32_t index) = 0;
    virtual void removeAllFilters() = 0;
    virtual int32_t getFilterCount() = 0;
    virtual P<IFileDialogFilter> getFilter(int32_t index) = 0;
    virtual P<IConstEnum> getFilterEnum() = 0;
    /// Zero-based; -1 after a run without filters.
    virtual void setFilterIndex(int32_t index) = 0;
    virtual int32_t getFilterIndex() = 0;
    /// Appended to a saved name without a dot; carries its own dot.
    virtual void setDefaultExtension(const String& extension) = 0;
    virtual String getDefaultExtension() = 0;
    virtual void setFolder(const IURI* folder) = 0;
    /// The dialog's own URI object.
    virtual P<IURI> getFolder() = 0;
    virtual void setFile(const IURI* file) = 0;
    /// The first chosen file after a run; the dialog's own URI object.
    virtual P<IURI> getFile() = 0;
    /// The chosen files (`IURI`), in the order the dialog gave them.
    virtual P<IConstEnum> getFileEnum() = 0;
    /// Runs the modal dialog; true when the user chose. False (nothing
    /// changed) for a cancel or a failure.
    virtual bool show() = 0;
};

}  // namespace peru::gui
