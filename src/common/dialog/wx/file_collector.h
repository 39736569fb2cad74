// common/dialog/wx/file_collector.h: turns a choice of files and folders into
// a flat list of files, searching the folders on a worker thread while a
// progress dialog offers Cancel.
#pragma once

#include <wx/arrstr.h>

#include "common_dialog_wx_export.h"
#include "peru/i_array.h"
#include "peru/p.h"

class wxWindow;

namespace common::dialog::wx {

/// Made on the stack or with `new` over the caller's window, `collect` run
/// once, then destroyed; its progress dialog stays on screen until then.
/// Main thread only. `collect` raises `peru::CException` with the search's
/// error.
class COMMON_DIALOG_WX_EXPORT CFileCollector {
public:
    class CFileCollectorDialog;
    class CFileCollectorDialogThread;

    explicit CFileCollector(wxWindow* parent);
    /// Waits for a search thread still running, then destroys the dialog.
    ~CFileCollector();
    CFileCollector(const CFileCollector&) = delete;
    CFileCollector& operator=(const CFileCollector&) = delete;

    /// Fills `result` (cleared first) with the files of `chosen` (URIs)
    /// and, for every folder URI (path ending in "/"), the files below it
    /// whose lower-case extension (".jpg") is in `extensions`; every file
    /// when `extensions` is empty. Found files come first, depth-first from
    /// the last folder, then the chosen files in order. Cancel leaves
    /// `result` empty. A folder that cannot be listed is passed and named
    /// by `getUnreadableFolders`; what the other folders hold is collected.
    /// Raises only when the search could not run or failed outside the file
    /// system, `result` then left empty.
    void collect(peru::IArray* chosen, const wxArrayString& extensions, peru::IArray* result);

    /// The folder URIs the last `collect` could not list, in the order met;
    /// empty after a Cancel.
    peru::P<peru::IArray> getUnreadableFolders() const;

    /// The progress dialog, for tests.
    CFileCollectorDialog* getDialogForTesting() const { return m_dialog; }

private:
    CFileCollectorDialog* m_dialog;
    peru::P<peru::IArray> m_directFiles;
    peru::P<peru::IArray> m_folders;
    wxArrayString m_extensions;
    bool m_started = false;  // a search thread was started
};

}  // namespace common::dialog::wx
