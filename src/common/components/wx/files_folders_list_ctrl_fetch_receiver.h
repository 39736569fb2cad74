// common/components/wx/files_folders_list_ctrl_fetch_receiver.h: the file
// list's side of its fetch thread: entries gathered into batches of 76 and
// posted to the list, fetch errors posted, and the end of each fetch
// signalled.
#pragma once

#include <cstdint>
#include <mutex>

#include <wx/event.h>

#include "common/components/wx/files_folders_list_ctrl_events.h"
#include "common/components/wx/i_files_folders_list_ctrl_thread_listener.h"
#include "common_components_wx_export.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace common::components::wx {

/// Owned by the list; the reports arrive on the fetch thread, `beginFill`
/// and `waitForEnd` are called on the GUI thread. Every fill has a number:
/// reports of another number change nothing, so a late report of an ended
/// fetch never ends the next one, and entries of one folder never reach
/// another. The lock guards the pending entries, the current number and
/// whether a fetch runs; events are queued and the signal set outside it.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrlFetchReceiver
    : public IFilesFoldersListCtrlThreadListener {
public:
    /// Entries per posted batch.
    static constexpr size_t kBatchSize = 76;

    /// `target` gets the `CFilesFoldersListCtrlAddEvent`s and
    /// `CFilesFoldersListCtrlErrorEvent`s; it must outlive the fetches.
    explicit CFilesFoldersListCtrlFetchReceiver(wxEvtHandler* target);

    /// Starts fill `generation`: drops pending entries and clears the end
    /// signal. Call after the previous fetch ended.
    void beginFill(int64_t generation);
    /// Waits for the end report of the current fetch; false when `timeoutMs`
    /// passed first.
    bool waitForEnd(int64_t timeoutMs);
    bool isFetching() const;
    int64_t getGeneration() const;

    void itemFetched(const peru::P<CFilesFoldersListCtrlThreadItem>& item) override;
    void fetchCancelled(int64_t generation) override;
    void fetchFinished(int64_t generation) override;
    void fetchFailed(const peru::CException& error, int64_t generation) override;

private:
    wxEvtHandler* m_target;
    peru::P<peru::ISignal> m_fetchDone;
    mutable std::mutex m_lock;
    CFilesFoldersListCtrlItems m_pending;  // guarded by m_lock
    int64_t m_generation = 0;              // guarded by m_lock
    bool m_fetching = false;               // guarded by m_lock
};

}  // namespace common::components::wx
