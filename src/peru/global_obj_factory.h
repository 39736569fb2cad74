// peru/global_obj_factory.h: registry of process-wide objects, each made on its
// first request by the creator its accessor names, released newest first.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>

#include "peru/i_mutex.h"
#include "peru/i_mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// The registry. Reached through `getInstance`; any thread may request
/// objects. Creators run one at a time in the whole process (the creation
/// lock, recursive, so a creator may request other objects). Lookups of
/// existing objects take no lock: each entry is also published in a small
/// open-addressed table that readers probe with atomic loads (paint paths
/// call the accessors); the map under the map lock stays the record. Lock order: creation lock, then
/// map lock. `releaseAll` must run when no other thread
/// uses the registry. While it runs, objects not yet released can still be
/// looked up; a request for any other object is reported as a misuse on
/// stderr and made anyway, to be released before `releaseAll` returns. A
/// request after the registry was destroyed at exit is reported and raises
/// `std::logic_error` (our own errors need the registry for their texts).
class PERU_EXPORT CGlobalObjFactory : public CObject {
public:
    /// Keeps one global object's strong pointer.
    class PERU_EXPORT IPtrHolder {
    public:
        virtual ~IPtrHolder() = default;
        virtual void destroy() = 0;
        /// The address of the strong pointer the holder keeps.
        virtual void* get() = 0;
    };

    template <class T>
    class CPtrHolderImpl final : public IPtrHolder {
    public:
        explicit CPtrHolderImpl(P<T>&& object) : m_object(new P<T>(std::move(object))) {}
        ~CPtrHolderImpl() override { delete m_object; }
        void destroy() override { delete this; }
        void* get() override { return m_object; }

    private:
        P<T>* m_object;
    };

    /// The process-wide record that owns the registry.
    struct PERU_EXPORT SInstanceHolder {
        static constexpr uint64_t kConstructed = 0x73DF50893D92A405ull;
        static constexpr uint64_t kDestroyed = 0x84E0619A4EA3B516ull;

        SInstanceHolder();
        ~SInstanceHolder();

        P<CGlobalObjFactory> factory;
        uint64_t constructionMarker = 0;
        uint64_t destructionMarker = 0;
    };

    CGlobalObjFactory();
    ~CGlobalObjFactory() override;

    static SInstanceHolder& getInstance();

    /// The registry's strong pointer for `key`, made with `creator` on the
    /// first request; the same address for every later request. An error of
    /// the creator passes to the caller and registers nothing.
    template <class T>
    P<T>* getObject(const void* key, P<T> (*creator)()) {
        // Inline, so that a request for an existing object costs a few loads.
        if (void* found = findPublished(reinterpret_cast<uintptr_t>(key)))
            return static_cast<P<T>*>(found);
        if (void* found = lookUp(key))
            return static_cast<P<T>*>(found);
        CMutexLocker creating(m_creationLock);
        if (!lookUp(key)) {
            if (m_releasing)
                reportLateRequest();
            enter(key, new CPtrHolderImpl<T>(creator()));
        }
        return static_cast<P<T>*>(lookUp(key));
    }

    /// Releases every global object, newest first, and empties the registry.
    void releaseAll();

    size_t getObjectCountForTesting();

private:
    /// The holder's `get` for `key`, null when absent: the lock-free table
    /// first, then the map under the map lock.
    void* lookUp(const void* key);
    /// The slot where the probe for `key` starts. Keys are addresses of
    /// static bytes: the low bits that alignment makes alike are dropped,
    /// then the rest is mixed.
    static size_t firstSlotOf(uintptr_t key) {
        uint64_t hash = (static_cast<uint64_t>(key) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> 32) % kPublishedSlots;
    }
    /// The published cell of `key`, or null; no lock.
    void* findPublished(uintptr_t key) const {
        size_t slot = firstSlotOf(key);
        for (size_t probe = 0; probe < kPublishedSlots; ++probe) {
            uintptr_t found = m_publishedKeys[slot].load(std::memory_order_acquire);
            if (found == key)
                return m_publishedCells[slot].load(std::memory_order_relaxed);
            if (found == 0)
                return nullptr;
            slot = (slot + 1) % kPublishedSlots;
        }
        return nullptr;
    }
    void publish(uintptr_t key, void* cell);
    void unpublish(uintptr_t key);
    void enter(const void* key, IPtrHolder* holder);
    static void reportLateRequest();

    struct SEntry {
        uintptr_t key;
        IPtrHolder* holder;
    };

    std::map<uintptr_t, IPtrHolder*> m_holders;  // guarded by m_mapLock
    std::deque<SEntry> m_created;                // guarded by m_mapLock, oldest first
    P<IMutexFactory> m_mutexFactory;
    P<IMutex> m_creationLock;  // taken before m_mapLock
    P<IMutex> m_mapLock;
    std::atomic<bool> m_releasing{false};

    // The lock-free lookup table: written only under the map lock (one
    // writer at a time), read by any thread. A slot's cell is stored before
    // its key is released; a released entry leaves a tombstone key.
    static constexpr size_t kPublishedSlots = 512;
    std::atomic<uintptr_t> m_publishedKeys[kPublishedSlots] = {};
    std::atomic<void*> m_publishedCells[kPublishedSlots] = {};
};

/// The accessor pattern: the registry's pointer for `key`, made with
/// `creator` on the first request. Each accessor passes the address of a
/// function-local static byte of its own as the key.
template <class T>
const P<T>& getGlobalObject(const void* key, P<T> (*creator)()) {
    // No reference is taken: the instance holder keeps the registry until
    // exit, and a shared count would make every call contend on one line.
    CGlobalObjFactory* registry = CGlobalObjFactory::getInstance().factory.get();
    return *registry->getObject<T>(key, creator);
}

}  // namespace peru
