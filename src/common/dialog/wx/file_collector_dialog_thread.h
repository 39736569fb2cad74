// common/dialog/wx/file_collector_dialog_thread.h: the file collector's
// search thread.
#pragma once

#include <memory>

#include <wx/arrstr.h>
#include <wx/thread.h>

#include "common/dialog/wx/file_collector.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace common::dialog::wx {

class CFileSearch;

/// A detached toolkit thread made with `new` and `Run` by `collect`; it
/// deletes itself when it ends. It runs the search over the dialog's folder
/// stack until the stack is empty or the cancel signal is set (a folder
/// that cannot be listed is noted in the dialog and passed), and sets the finished signal last:
/// after that it touches neither the dialog nor the collector. Errors are stored in the dialog,
/// never raised.
class CFileCollector::CFileCollectorDialogThread : public wxThread {
public:
    CFileCollectorDialogThread(CFileCollectorDialog* dialog, const wxArrayString& extensions);
    ~CFileCollectorDialogThread() override;

protected:
    ExitCode Entry() override;

private:
    CFileCollectorDialog* m_dialog;
    std::unique_ptr<CFileSearch> m_search;
    // Own references: the dialog may go as soon as finished is set.
    peru::P<peru::ISignal> m_cancel;
    peru::P<peru::ISignal> m_finished;
};

}  // namespace common::dialog::wx
