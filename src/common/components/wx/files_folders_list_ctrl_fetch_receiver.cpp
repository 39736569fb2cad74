/*
 * Turns the reports of one numbered fill into queued events and an end signal. beginFill sets the
 * number and marks the fetch as running; itemFetched then collects entries, and one of the three
 * end reports clears the mark. Each report takes what it needs under the lock and posts after
 * releasing it, with the signal set last.
 */
#include "common/components/wx/files_folders_list_ctrl_fetch_receiver.h"

#include <utility>

#include "peru/mutex_factory.h"

namespace common::components::wx {

CFilesFoldersListCtrlFetchReceiver::CFilesFoldersListCtrlFetchReceiver(wxEvtHandler* target)
    : m_target(target), m_fetchDone(peru::createSignal()) {}

void CFilesFoldersListCtrlFetchReceiver::beginFill(int64_t generation) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_generation = generation;
        m_pending.clear();
        m_fetching = true;
    }
    m_fetchDone->reset();
}

bool CFilesFoldersListCtrlFetchReceiver::waitForEnd(int64_t timeoutMs) {
    // The flag is tested first so that a call with no fetch running returns true at once instead
    // of waiting for a signal nobody will set.
    return !isFetching() || m_fetchDone->wait(timeoutMs);
}

bool CFilesFoldersListCtrlFetchReceiver::isFetching() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_fetching;
}

int64_t CFilesFoldersListCtrlFetchReceiver::getGeneration() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_generation;
}

void CFilesFoldersListCtrlFetchReceiver::itemFetched(
    const peru::P<CFilesFoldersListCtrlThreadItem>& item) {
    CFilesFoldersListCtrlItems batch;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (item->getGeneration() != m_generation)
            return;
        m_pending.push_back(item);
        if (m_pending.size() < kBatchSize)
            return;
        // The swap empties m_pending for the next batch. With 200 entries, two batches of 76 leave
        // here and fetchFinished sends the other 48.
        batch.swap(m_pending);
    }
    wxQueueEvent(m_target,
                 new CFilesFoldersListCtrlAddEvent(std::move(batch), false, item->getGeneration()));
}

void CFilesFoldersListCtrlFetchReceiver::fetchFinished(int64_t generation) {
    CFilesFoldersListCtrlItems batch;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (generation != m_generation || !m_fetching)
            return;
        // The batch may be empty, as after exactly 152 entries; it is still posted, because its
        // last mark tells the list that the fill is complete.
        batch.swap(m_pending);
        m_fetching = false;
    }
    wxQueueEvent(m_target, new CFilesFoldersListCtrlAddEvent(std::move(batch), true, generation));
    m_fetchDone->set();
}

void CFilesFoldersListCtrlFetchReceiver::fetchCancelled(int64_t generation) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (generation != m_generation || !m_fetching)
            return;
        // A cancelled fill posts nothing, so the list sees no last batch for it; only the signal
        // tells of the end.
        m_pending.clear();
        m_fetching = false;
    }
    m_fetchDone->set();
}

void CFilesFoldersListCtrlFetchReceiver::fetchFailed(const peru::CException& error,
                                                     int64_t generation) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // After an error of the base library the fetch has ended already
        // (its entries went as the last batch); the error still shows.
        if (generation != m_generation)
            return;
        m_pending.clear();
        m_fetching = false;
    }
    wxQueueEvent(m_target, new CFilesFoldersListCtrlErrorEvent(error, generation));
    m_fetchDone->set();
}

}  // namespace common::components::wx
