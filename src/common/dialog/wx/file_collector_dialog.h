// common/dialog/wx/file_collector_dialog.h: the file collector's progress
// dialog, which also holds the state the search thread shares with the GUI
// thread.
#pragma once

#include <wx/arrstr.h>
#include <wx/timer.h>

#include "common/dialog/wx/file_collector.h"
#include "common/dialog/wx/file_collector_dialog_base.h"
#include "common/dialog/wx/file_search.h"
#include "peru/exception.h"
#include "peru/i_mutex.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"

namespace common::dialog::wx {

/// Made with `new` by `CFileCollector`, destroyed with it (`Destroy`). The
/// folder stack, the found files, the unreadable folders and the current-folder text are shared
/// with the search thread under `m_lock`; the error is written by the
/// thread before it sets the finished signal, and read after. Everything
/// else is main-thread only. Raises nothing of its own.
class COMMON_DIALOG_WX_EXPORT CFileCollector::CFileCollectorDialog
    : public CFileCollectorDialogBase,
      public IFileSearchState {
public:
    explicit CFileCollectorDialog(wxWindow* parent);
    ~CFileCollectorDialog() override;

    /// Takes `folders` as the folder stack and starts the 100 ms refresh.
    void startSearch(peru::IArray* folders, const wxArrayString& extensions);
    /// The last folder of the stack, now the current folder; null when
    /// the stack is empty.
    peru::P<peru::IURI> popFolder() override;
    void pushFolder(peru::IURI* folder) override;
    void addFoundFile(peru::IURI* file) override;
    void addUnreadableFolder(peru::IURI* folder) override;
    void setError(const peru::CException& error);
    /// Null while the search has not failed. Read after the finished
    /// signal.
    peru::P<peru::CException> getError() const { return m_error; }
    void appendFoundFiles(peru::IArray* result);
    /// The folders the search could not list, in the order met.
    void appendUnreadableFolders(peru::IArray* result);

    const peru::P<peru::ISignal>& getCancelSignal() const { return m_cancel; }
    const peru::P<peru::ISignal>& getFinishedSignal() const { return m_finished; }

    /// Shows the searched folder and the count now, as the timer does.
    void refresh();

protected:
    void onCancel(wxCommandEvent& event) override;

private:
    void onTimer(wxTimerEvent& event);

    peru::P<peru::IMutex> m_lock;
    peru::P<peru::IArray> m_folderStack;        // guarded by m_lock
    peru::P<peru::IArray> m_foundFiles;         // guarded by m_lock
    peru::P<peru::IArray> m_unreadableFolders;  // guarded by m_lock
    wxTimer m_refreshTimer;
    wxArrayString m_extensions;
    peru::P<peru::ISignal> m_cancel;
    peru::P<peru::ISignal> m_finished;
    peru::P<peru::CException> m_error;
    wxString m_currentFolder;  // guarded by m_lock
};

}  // namespace common::dialog::wx
