// peru/global_obj_factory.cpp: the registry's instance, lookups and release.
#include "peru/global_obj_factory.h"

#include <cstdio>
#include <stdexcept>

#include "peru/mutex_factory.h"
#include "peru/win32/creators.h"

namespace peru {

namespace {

constexpr uintptr_t kTombstoneKey = 1;  // no key object lives at address 1

void reportMisuse(const char* what) {
    std::fprintf(stderr, "peru: misuse of the global object registry: %s\n", what);
}

}  // namespace

CGlobalObjFactory::SInstanceHolder::SInstanceHolder() {
    factory.attach(new CGlobalObjFactory());
    constructionMarker = kConstructed;
}

CGlobalObjFactory::SInstanceHolder::~SInstanceHolder() {
    // Objects released here may still look up older ones, so release them
    // while the registry still counts as ready.
    factory->releaseAll();
    constructionMarker = 0;
    destructionMarker = kDestroyed;
    factory = nullptr;
}

CGlobalObjFactory::SInstanceHolder& CGlobalObjFactory::getInstance() {
    // A function-local static is built once even when threads race for it;
    // latecomers wait until its constructor has finished.
    static SInstanceHolder holder;
    if (holder.destructionMarker == SInstanceHolder::kDestroyed) {
        const char* what = "a global object was requested after the registry was destroyed";
        reportMisuse(what);
        throw std::logic_error(what);
    }
    return holder;
}

CGlobalObjFactory::CGlobalObjFactory()
    : m_mutexFactory(win32::createMutexFactory()),
      m_creationLock(m_mutexFactory->create()),
      m_mapLock(m_mutexFactory->create()) {}

CGlobalObjFactory::~CGlobalObjFactory() {
    releaseAll();
}

void CGlobalObjFactory::publish(uintptr_t key, void* cell) {
    size_t slot = firstSlotOf(key);
    for (size_t probe = 0; probe < kPublishedSlots; ++probe) {
        uintptr_t found = m_publishedKeys[slot].load(std::memory_order_relaxed);
        if (found == 0 || found == kTombstoneKey) {
            m_publishedCells[slot].store(cell, std::memory_order_relaxed);
            m_publishedKeys[slot].store(key, std::memory_order_release);
            return;
        }
        slot = (slot + 1) % kPublishedSlots;
    }
    // A full table only costs speed: such keys are found in the map.
}

void CGlobalObjFactory::unpublish(uintptr_t key) {
    size_t slot = firstSlotOf(key);
    for (size_t probe = 0; probe < kPublishedSlots; ++probe) {
        uintptr_t found = m_publishedKeys[slot].load(std::memory_order_relaxed);
        if (found == key) {
            m_publishedKeys[slot].store(kTombstoneKey, std::memory_order_release);
            m_publishedCells[slot].store(nullptr, std::memory_order_relaxed);
            return;
        }
        if (found == 0)
            return;
        slot = (slot + 1) % kPublishedSlots;
    }
}

void* CGlobalObjFactory::lookUp(const void* key) {
    if (void* cell = findPublished(reinterpret_cast<uintptr_t>(key)))
        return cell;
    CMutexLocker locked(m_mapLock);
    auto found = m_holders.find(reinterpret_cast<uintptr_t>(key));
    return found == m_holders.end() ? nullptr : found->second->get();
}

void CGlobalObjFactory::enter(const void* key, IPtrHolder* holder) {
    CMutexLocker locked(m_mapLock);
    m_created.push_back({reinterpret_cast<uintptr_t>(key), holder});
    m_holders[reinterpret_cast<uintptr_t>(key)] = holder;
    publish(reinterpret_cast<uintptr_t>(key), holder->get());
}

void CGlobalObjFactory::releaseAll() {
    m_releasing = true;
    for (;;) {
        SEntry newest;
        {
            CMutexLocker locked(m_mapLock);
            if (m_created.empty())
                break;
            newest = m_created.back();
            m_created.pop_back();
            m_holders.erase(newest.key);
            unpublish(newest.key);
        }
        // Released outside the lock: the object's destructor may look up
        // the older objects it still needs.
        newest.holder->destroy();
    }
    m_releasing = false;
}

void CGlobalObjFactory::reportLateRequest() {
    reportMisuse("an object that was not made yet was requested while all objects are released");
}

size_t CGlobalObjFactory::getObjectCountForTesting() {
    CMutexLocker locked(m_mapLock);
    return m_created.size();
}

}  // namespace peru
