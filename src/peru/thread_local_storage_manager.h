// peru/thread_local_storage_manager.h: the one manager behind every
// thread-local storage slot: slot indexes and one record of entries per
// thread, found through a single raw per-thread slot of the platform.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_mutex.h"
#include "peru/i_simple_thread_local_storage.h"
#include "peru/i_thread_manager.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Hands out slot indexes and keeps, for every thread that stored
/// something, a record with one {value, object} entry per index. The global
/// manager is reached through `getThreadLocalStorageManager`; storages hold
/// it with `P<>`.
///
/// Threads: any thread may call everything. Reads take no lock, because a
/// thread reads only its own record; every change of shared state (slot
/// count, free marks, the list of records, the growth of a record) takes
/// m_mutex. Objects are released after m_mutex is let go, so their
/// destructors may use thread-local storage again.
///
/// A thread's record goes when the thread ends: threads made by
/// `createThread` call `removeThread`, and for other threads the raw slot's
/// thread-end hook drops it. Storing raises `std::bad_alloc` when memory runs
/// out and `CInvalidArgError` for an index that was not handed out.
class PERU_EXPORT CThreadLocalStorageManager : public CObject {
public:
    /// The thread id that `removeThread` reads as the calling thread.
    static constexpr uint64_t kCallingThread = ~uint64_t{0};

    CThreadLocalStorageManager();
    ~CThreadLocalStorageManager() override;

    /// The lowest index above every index in use.
    int32_t allocateSlot();
    /// Clears the index's entry on every thread (releasing the objects) and
    /// gives the index back; indexes below the top are reused once the
    /// count has come down to them. An index not handed out is ignored.
    void freeSlot(int32_t index);

    void setValue(int32_t index, int32_t value);
    /// 0 when the calling thread never stored at `index`.
    int32_t getValue(int32_t index);
    /// Keeps a reference to `object` (may be null), releasing the old one.
    void setObject(int32_t index, IBase* object);
    /// Null when the calling thread holds no object at `index`; no reference
    /// is added.
    IBase* getObject(int32_t index);

    /// Drops the record of thread `threadId` (`kCallingThread`: the calling
    /// thread) and releases its objects. Only the calling thread or a thread
    /// that has ended may be named.
    void removeThread(uint64_t threadId);

    int32_t getSlotCountForTesting();
    int32_t getRecordCountForTesting();

private:
    struct SThreadRecord;

    /// The calling thread's record, grown to hold `index`.
    SThreadRecord* getRecordForStoring(int32_t index);
    SThreadRecord* getOwnRecord(int32_t index);
    /// Unlinks `record` when it is still listed; true when it was.
    bool unlinkRecord(SThreadRecord* record);
    static void freeRecord(SThreadRecord* record);
    /// The raw slot's hook: the ending thread's record.
    static void onThreadEnd(void* record);

    P<ISimpleThreadLocalStorage> m_rawSlot;
    P<IMutex> m_mutex;
    P<IThreadManager> m_threadManager;
    SThreadRecord* m_firstRecord = nullptr;  // guarded by m_mutex
    int32_t m_slotCount = 0;                 // guarded by m_mutex
    // guarded by m_mutex: 1 marks an index given back below the top; an
    // index at or above m_slotCount is never marked.
    std::vector<uint8_t> m_freeMarks;
};

/// The global manager (a global object of the registry).
PERU_EXPORT const P<CThreadLocalStorageManager>& getThreadLocalStorageManager();

}  // namespace peru
