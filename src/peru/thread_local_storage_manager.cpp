// peru/thread_local_storage_manager.cpp: slot indexes, per-thread records and
// their clean-up.
#include "peru/thread_local_storage_manager.h"

#include <cstdio>
#include <exception>
#include <limits>
#include <memory>

#include "peru/exception.h"
#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/simple_thread_local_storage_factory.h"
#include "peru/string.h"
#include "peru/thread_manager.h"

namespace peru {

namespace {

P<CThreadLocalStorageManager> createThreadLocalStorageManager() {
    return newObject<CThreadLocalStorageManager>();
}

void releaseAll(const std::vector<IBase*>& objects) {
    for (IBase* object : objects)
        object->release();
}

}  // namespace

/// One thread's entries. Only its thread writes them, except `freeSlot`,
/// which clears an index on every thread under the manager's mutex; the
/// array is replaced only under that mutex.
struct CThreadLocalStorageManager::SThreadRecord {
    struct SSlotEntry {
        int32_t value = 0;
        IBase* object = nullptr;  // holds a reference
    };
    uint64_t threadId = 0;
    int32_t length = 0;
    SSlotEntry* slots = nullptr;
    SThreadRecord* next = nullptr;
    // For the thread-end hook, which gets only the record.
    CThreadLocalStorageManager* manager = nullptr;
};

CThreadLocalStorageManager::CThreadLocalStorageManager()
    : m_rawSlot(getSimpleThreadLocalStorageFactory()->createWithThreadEnd(&onThreadEnd)),
      m_mutex(createMutex()), m_threadManager(getThreadManager()) {}

CThreadLocalStorageManager::~CThreadLocalStorageManager() {
    // The raw slot goes first, so that no thread-end hook can reach the
    // records while they are freed.
    m_rawSlot = nullptr;
    while (m_firstRecord) {
        SThreadRecord* record = m_firstRecord;
        m_firstRecord = record->next;
        freeRecord(record);
    }
}

int32_t CThreadLocalStorageManager::allocateSlot() {
    CMutexLocker locked(m_mutex);
    if (m_slotCount == std::numeric_limits<int32_t>::max())
        throw CError("no thread-local storage slot left");
    int32_t index = m_slotCount++;
    // Marks above the count are cleared when it comes down; make sure anyway
    // that an index in use is never seen as free.
    if (static_cast<size_t>(index) < m_freeMarks.size())
        m_freeMarks[index] = 0;
    return index;
}

void CThreadLocalStorageManager::freeSlot(int32_t index) {
    std::vector<IBase*> released;
    {
        CMutexLocker locked(m_mutex);
        if (index < 0 || index >= m_slotCount ||
            (static_cast<size_t>(index) < m_freeMarks.size() && m_freeMarks[index]))
            return;
        for (SThreadRecord* record = m_firstRecord; record; record = record->next) {
            if (index < record->length) {
                SThreadRecord::SSlotEntry& entry = record->slots[index];
                if (entry.object)
                    released.push_back(entry.object);
                entry = SThreadRecord::SSlotEntry();
            }
        }
        if (index == m_slotCount - 1) {
            m_slotCount = index;
            // Come down over the indexes given back earlier, clearing their
            // marks: they will be handed out again.
            while (m_slotCount > 0 && static_cast<size_t>(m_slotCount - 1) < m_freeMarks.size() &&
                   m_freeMarks[m_slotCount - 1]) {
                --m_slotCount;
                m_freeMarks[m_slotCount] = 0;
            }
        } else {
            if (static_cast<size_t>(index) >= m_freeMarks.size())
                m_freeMarks.resize(static_cast<size_t>(m_slotCount), 0);
            m_freeMarks[index] = 1;
        }
    }
    releaseAll(released);
}

CThreadLocalStorageManager::SThreadRecord* CThreadLocalStorageManager::getOwnRecord(int32_t index) {
    auto* record = static_cast<SThreadRecord*>(m_rawSlot->get());
    if (!record || index < 0 || index >= record->length)
        return nullptr;
    return record;
}

CThreadLocalStorageManager::SThreadRecord*
CThreadLocalStorageManager::getRecordForStoring(int32_t index) {
    if (index < 0)
        throw CInvalidArgError("negative slot index", "setValue/setObject", this);
    auto* record = static_cast<SThreadRecord*>(m_rawSlot->get());
    if (!record) {
        auto fresh = std::make_unique<SThreadRecord>();
        fresh->threadId = m_threadManager->getCurrentThreadId();
        fresh->manager = this;
        // A thread that ended without telling us may have left a record
        // under the same id.
        removeThread(fresh->threadId);
        m_rawSlot->set(fresh.get());
        CMutexLocker locked(m_mutex);
        fresh->next = m_firstRecord;
        m_firstRecord = fresh.get();
        record = fresh.release();
    }
    if (index < record->length)
        return record;
    CMutexLocker locked(m_mutex);
    if (index >= m_slotCount)
        throw CInvalidArgError("slot index not handed out", "setValue/setObject", this);
    auto* slots = new SThreadRecord::SSlotEntry[static_cast<size_t>(m_slotCount)];
    for (int32_t i = 0; i < record->length; ++i)
        slots[i] = record->slots[i];
    delete[] record->slots;
    record->slots = slots;
    record->length = m_slotCount;
    return record;
}

void CThreadLocalStorageManager::setValue(int32_t index, int32_t value) {
    getRecordForStoring(index)->slots[index].value = value;
}

int32_t CThreadLocalStorageManager::getValue(int32_t index) {
    SThreadRecord* record = getOwnRecord(index);
    return record ? record->slots[index].value : 0;
}

void CThreadLocalStorageManager::setObject(int32_t index, IBase* object) {
    SThreadRecord::SSlotEntry& entry = getRecordForStoring(index)->slots[index];
    if (object)
        object->addRef();
    IBase* old = entry.object;
    entry.object = object;
    // Last: the old object's destructor may store on this thread again.
    if (old)
        old->release();
}

IBase* CThreadLocalStorageManager::getObject(int32_t index) {
    SThreadRecord* record = getOwnRecord(index);
    return record ? record->slots[index].object : nullptr;
}

void CThreadLocalStorageManager::removeThread(uint64_t threadId) {
    if (threadId == kCallingThread)
        threadId = m_threadManager->getCurrentThreadId();
    SThreadRecord* found = nullptr;
    {
        CMutexLocker locked(m_mutex);
        for (SThreadRecord** link = &m_firstRecord; *link; link = &(*link)->next) {
            if ((*link)->threadId == threadId) {
                found = *link;
                *link = found->next;
                break;
            }
        }
    }
    if (!found)
        return;
    // The calling thread forgets the record before its objects go, so that
    // their destructors start a fresh one if they store again.
    if (m_rawSlot->get() == found)
        m_rawSlot->set(nullptr);
    freeRecord(found);
}

bool CThreadLocalStorageManager::unlinkRecord(SThreadRecord* record) {
    CMutexLocker locked(m_mutex);
    for (SThreadRecord** link = &m_firstRecord; *link; link = &(*link)->next) {
        if (*link == record) {
            *link = record->next;
            return true;
        }
    }
    return false;
}

void CThreadLocalStorageManager::freeRecord(SThreadRecord* record) {
    std::vector<IBase*> released;
    for (int32_t i = 0; i < record->length; ++i) {
        if (record->slots[i].object)
            released.push_back(record->slots[i].object);
    }
    delete[] record->slots;
    delete record;
    releaseAll(released);
}

void CThreadLocalStorageManager::onThreadEnd(void* value) {
    auto* record = static_cast<SThreadRecord*>(value);
    // Nothing may leave a thread-end hook: report and keep the record.
    try {
        if (record->manager->unlinkRecord(record))
            freeRecord(record);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "peru: cannot drop an ended thread's storage: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "peru: cannot drop an ended thread's storage\n");
    }
}

int32_t CThreadLocalStorageManager::getSlotCountForTesting() {
    CMutexLocker locked(m_mutex);
    return m_slotCount;
}

int32_t CThreadLocalStorageManager::getRecordCountForTesting() {
    CMutexLocker locked(m_mutex);
    int32_t count = 0;
    for (SThreadRecord* record = m_firstRecord; record; record = record->next)
        ++count;
    return count;
}

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager() {
    static char key;
    return getGlobalObject<CThreadLocalStorageManager>(&key, &createThreadLocalStorageManager);
}

}  // namespace peru
