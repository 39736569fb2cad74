// peru/gui/win32/file_dialog.h: `CFileDialog`, the file chooser over the
// stand-in's GetOpenFileNameW and GetSaveFileNameW, and its plain create
// function for the window system's factory.
#pragma once

#include <cstdint>

#include "peru/array.h"
#include "peru/gui/i_file_dialog.h"
#include "peru/gui/win32/dialog_parent.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made with `newObject` or `createFileDialog`; GUI thread only. After a
/// successful `show` it keeps folder, file, files and filter index; a
/// cancel or failure changes nothing. Raises nothing of its own.
class PERU_GUI_WIN32_EXPORT CFileDialog : public CObject, public virtual IFileDialog {
public:
    /// Paths have at most this many characters, the terminator included.
    static constexpr int32_t kBufferLength = 32768;

    /// Given URIs are copied (null: empty); an empty extension is not stored.
    CFileDialog(int32_t mode, int32_t flags, const IURI* file, const String& defaultExtension,
                const IURI* folder);
    CFileDialog() : CFileDialog(0, 0, nullptr, String(), nullptr) {}

    void setParentWindow(IWindow* window) override { m_parent.set(window); }
    void setOwnedParentWindow(IWindow* window) override { m_parent.setOwned(window); }
    P<IWindow> getParentWindow() override { return m_parent.get(); }
    void setMode(int32_t mode) override { m_mode = mode; }
    int32_t getMode() override { return m_mode; }
    void setFlags(int32_t flags) override { m_flags = flags; }
    int32_t getFlags() override { return m_flags; }
    void addFilter(IFileDialogFilter* filter) override;
    void insertFilter(int32_t index, IFileDialogFilter* filter) override;
    bool removeFilter(IFileDialogFilter* filter) override;
    void removeFilterAt(int32_t index) override;
    void removeAllFilters() override;
    int32_t getFilterCount() override;
    P<IFileDialogFilter> getFilter(int32_t index) override;
    P<IConstEnum> getFilterEnum() override;
    void setFilterIndex(int32_t index) override { m_filterIndex = index; }
    int32_t getFilterIndex() override { return m_filterIndex; }
    void setDefaultExtension(const String& extension) override { m_defaultExtension = extension; }
    String getDefaultExtension() override { return m_defaultExtension; }
    void setFolder(const IURI* folder) override { m_folder->assignFrom(folder); }
    P<IURI> getFolder() override { return m_folder; }
    void setFile(const IURI* file) override { m_file->assignFrom(file); }
    P<IURI> getFile() override { return m_file; }
    P<IConstEnum> getFileEnum() override;
    bool show() override;

private:
    CDialogParent m_parent;
    int32_t m_mode;
    int32_t m_flags;
    int32_t m_filterIndex = 0;
    P<CArray> m_filters;
    String m_defaultExtension;
    P<CURI> m_folder;
    P<CURI> m_file;
    P<CArray> m_files;
};

/// A new file dialog, as the window system's factory makes it.
PERU_GUI_WIN32_EXPORT P<IFileDialog> createFileDialog(int32_t mode, int32_t flags,
                                                      const IURI* file,
                                                      const String& defaultExtension,
                                                      const IURI* folder);

}  // namespace peru::gui::win32
