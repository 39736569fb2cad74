/*
 * Forwards each report to the target while one is set, and drops it silently once `detach` has
 * cleared the pointer. Each method takes `m_lock` before it looks at `m_target`, so the null test
 * and the call after it act on the same pointer.
 */
#include "common/components/wx/files_folders_list_ctrl_thread_listener_bridge.h"

namespace common::components::wx {

// The list's reports are short (a queued event at most), so holding the lock
// across them keeps `detach` from returning while one runs.

void CFilesFoldersListCtrlThreadListenerBridge::detach() {
    std::lock_guard<std::mutex> lock(m_lock);
    // A report that was waiting for the lock finds null here and returns without touching the
    // target. The mutex is not recursive, so `detach` must not be called from inside a report.
    m_target = nullptr;
}

void CFilesFoldersListCtrlThreadListenerBridge::itemFetched(
    const peru::P<CFilesFoldersListCtrlThreadItem>& item) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_target)
        m_target->itemFetched(item);
}

void CFilesFoldersListCtrlThreadListenerBridge::fetchCancelled(int64_t generation) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_target)
        m_target->fetchCancelled(generation);
}

void CFilesFoldersListCtrlThreadListenerBridge::fetchFinished(int64_t generation) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_target)
        m_target->fetchFinished(generation);
}

void CFilesFoldersListCtrlThreadListenerBridge::fetchFailed(const peru::CException& error,
                                                            int64_t generation,
                                                            bool deliverGathered) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_target)
        m_target->fetchFailed(error, generation, deliverGathered);
}

}  // namespace common::components::wx
