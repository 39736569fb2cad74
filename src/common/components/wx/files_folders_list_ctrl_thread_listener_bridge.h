// common/components/wx/files_folders_list_ctrl_thread_listener_bridge.h: the
// shared go-between of the file list and its fetch threads, which the list
// cuts off before it goes.
#pragma once

#include <cstdint>
#include <mutex>

#include "common/components/wx/i_files_folders_list_ctrl_thread_listener.h"
#include "common_components_wx_export.h"
#include "peru/object.h"

namespace common::components::wx {

/// Passes a fetch thread's reports on to the list until the list detaches
/// it. Made by the list (`peru::newObject`) and shared with every fetch
/// thread it starts, so a thread that outlives the list (a folder read that
/// hangs on a stalled mount) reaches only this object. Any thread: reports
/// and `detach` are serialised by `m_lock`, which is taken before the
/// list's own fetch lock; once `detach` returns, no report is running and
/// none reaches the list.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrlThreadListenerBridge
    : public peru::CObject,
      public IFilesFoldersListCtrlThreadListener {
public:
    /// `target` is not owned; it stays valid until `detach`.
    explicit CFilesFoldersListCtrlThreadListenerBridge(IFilesFoldersListCtrlThreadListener* target)
        : m_target(target) {}
    void detach();

    void itemFetched(const peru::P<CFilesFoldersListCtrlThreadItem>& item) override;
    void fetchCancelled(int64_t generation) override;
    void fetchFinished(int64_t generation) override;
    void fetchFailed(const peru::CException& error, int64_t generation,
                     bool deliverGathered) override;

private:
    std::mutex m_lock;                              // guards m_target
    IFilesFoldersListCtrlThreadListener* m_target;  // null once detached
};

}  // namespace common::components::wx
