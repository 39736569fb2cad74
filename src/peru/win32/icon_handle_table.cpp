// peru/win32/icon_handle_table.cpp: keys of live icons.
#include "peru/win32/icon_handle_table.h"

#include "peru/global_obj_factory.h"

namespace peru::win32 {

namespace {

uint64_t keyOf(HICON handle) { return uint64_t(reinterpret_cast<uintptr_t>(handle)); }
HICON handleOf(uint64_t key) { return reinterpret_cast<HICON>(uintptr_t(key)); }

P<CIconHandleTable> createIconHandleTable() { return newObject<CIconHandleTable>(); }

}  // namespace

CIconHandleTable::CIconHandleTable() = default;

CIconHandleTable::~CIconHandleTable() = default;

HICON CIconHandleTable::createIcon(std::shared_ptr<const SIconPixels> pixels) {
    std::lock_guard<std::mutex> lock(m_lock);
    const uint64_t key = m_nextKey++;
    m_icons.emplace(key, std::move(pixels));
    return handleOf(key);
}

bool CIconHandleTable::destroyIcon(HICON handle) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_icons.erase(keyOf(handle)) != 0;
}

std::shared_ptr<const SIconPixels> CIconHandleTable::find(HICON handle) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_icons.find(keyOf(handle));
    return found != m_icons.end() ? found->second : nullptr;
}

HICON CIconHandleTable::findKey(uint64_t key) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_icons.count(key) != 0 ? handleOf(key) : nullptr;
}

const P<CIconHandleTable>& getIconHandleTable() {
    static char key;
    return getGlobalObject<CIconHandleTable>(&key, &createIconHandleTable);
}

}  // namespace peru::win32
