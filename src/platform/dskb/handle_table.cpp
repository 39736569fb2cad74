// platform/dskb/handle_table.cpp: handles and their reference counts.
#include "platform/dskb/handle_table.h"

namespace dskb2 {

uint32_t CHandleTable::add(std::shared_ptr<CObject> object) {
    std::lock_guard<std::mutex> locked(m_lock);
    if (m_nextId == 0)
        throw CError(3, "no handle ids left");
    const uint32_t handle = m_nextId++;
    m_entries[handle] = SEntry{std::move(object), 1};
    return handle;
}

void CHandleTable::addRef(uint32_t handle) {
    std::lock_guard<std::mutex> locked(m_lock);
    auto entry = m_entries.find(handle);
    if (entry == m_entries.end())
        throw CError(5, "no such object");
    ++entry->second.references;
}

void CHandleTable::release(uint32_t handle) {
    std::shared_ptr<CObject> last;  // destroyed outside the lock
    std::lock_guard<std::mutex> locked(m_lock);
    auto entry = m_entries.find(handle);
    if (entry == m_entries.end())
        throw CError(5, "no such object");
    if (--entry->second.references == 0) {
        last = std::move(entry->second.object);
        m_entries.erase(entry);
    }
}

std::shared_ptr<CObject> CHandleTable::findObject(uint32_t handle) {
    std::lock_guard<std::mutex> locked(m_lock);
    auto entry = m_entries.find(handle);
    return entry == m_entries.end() ? nullptr : entry->second.object;
}

CHandleTable& handles() {
    static CHandleTable* table = new CHandleTable;  // lives to the end; no exit-time order
    return *table;
}

}  // namespace dskb2
