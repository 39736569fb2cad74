// platform/dskb/handle_table.h: the interface's 32-bit handles, one table
// for every kind of object, each entry counting its references.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/dskb/error.h"

namespace dskb2 {

/// Base of every object a handle names; kept alive by its table entry and by
/// the objects that use it (shared_ptr).
class CObject {
public:
    virtual ~CObject() = default;
};

/// Maps handles to objects. Ids are never reused, so a released handle
/// cannot reach a newer object. Any thread; guarded by m_lock.
class CHandleTable {
public:
    /// A new handle with one reference.
    uint32_t add(std::shared_ptr<CObject> object);
    /// Throws "no such object" (5) for an unknown handle.
    void addRef(uint32_t handle);
    void release(uint32_t handle);
    /// The object as T; "no such object" (5) when unknown or of another kind.
    template <class T> std::shared_ptr<T> find(uint32_t handle) {
        std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(findObject(handle));
        if (!object)
            throw CError(5, "no such object");
        return object;
    }

private:
    struct SEntry {
        std::shared_ptr<CObject> object;
        int64_t references = 0;
    };
    std::shared_ptr<CObject> findObject(uint32_t handle);

    std::mutex m_lock;  // guards m_entries and m_nextId
    std::map<uint32_t, SEntry> m_entries;
    uint32_t m_nextId = 1;
};

/// The process's one table.
CHandleTable& handles();

}  // namespace dskb2
