// common/dialog/wx/file_collector_dialog_thread.h: the file collector's
// search thread.
#pragma once

#include <set>
#include <string>

#include <wx/arrstr.h>
#include <wx/thread.h>

#include "common/dialog/wx/file_collector.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace common::dialog::wx {

/// A detached toolkit thread made with `new` and `Run` by `collect`; it
/// deletes itself when it ends. It searches the dialog's folder stack
/// depth-first until the stack is empty, the cancel signal is set or a
/// folder cannot be listed, and sets the finished signal last: after that
/// it touches neither the dialog nor the collector. Errors are stored in
/// the dialog, never raised.
class CFileCollector::CFileCollectorDialogThread : public wxThread {
public:
    CFileCollectorDialogThread(CFileCollectorDialog* dialog, const wxArrayString& extensions);

protected:
    ExitCode Entry() override;

private:
    void search();
    /// Lists one folder: subfolders onto the stack, matching files into
    /// the found list. A folder listed before is skipped.
    void listFolder(peru::IURI* folder);
    bool isWanted(peru::IURI* file) const;
    /// The folder's identity for the cycle check: its resolved local path,
    /// or the URI text where it has none.
    static std::string folderKey(peru::IURI* folder);

    CFileCollectorDialog* m_dialog;
    wxArrayString m_extensions;
    // Own references: the dialog may go as soon as finished is set.
    peru::P<peru::ISignal> m_cancel;
    peru::P<peru::ISignal> m_finished;
    std::set<std::string> m_listedFolders;
};

}  // namespace common::dialog::wx
