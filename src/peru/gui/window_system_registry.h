// peru/gui/window_system_registry.h: the global table of window toolkits by
// name (a toolkit registers itself as "default").
#pragma once

#include <cstdint>

#include "peru/gui/i_window_system.h"
#include "peru/mutex_locker.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/simple_hash_table.h"
#include "peru/string.h"

namespace peru::gui {

/// Name → window system, a chained table with load 0.8 and growth 2.0 that
/// keeps a reference to each system and releases them all when destroyed.
/// The global one is made by `createWindowSystemRegistry` on first request;
/// any thread, guarded by m_mutex. Raises only the allocator's exception.
class PERU_GUI_EXPORT CWindowSystemRegistry : public CObject {
public:
    CWindowSystemRegistry();
    ~CWindowSystemRegistry() override;

    /// Sets the system of `name`, making the entry first when it is new
    /// (the old system, if any, is released).
    void put(const String& name, IWindowSystem* system);
    /// The system of `name`, or null.
    P<IWindowSystem> find(const String& name);

    int32_t getEntryCount();
    int32_t getBucketCountForTesting();
    /// Rebuilds the table with `count` buckets, so that a test can start the
    /// growth rule anywhere.
    void setBucketCountForTesting(int32_t count);

private:
    P<IMutex> m_mutex;
    TSimpleHashTable<String, P<IWindowSystem>> m_systems{0.8, 2.0};  // guarded by m_mutex
};

/// The process-wide registry, made on first request.
PERU_GUI_EXPORT const P<CWindowSystemRegistry>& getWindowSystemRegistry();
/// The registry's creator: a new empty `CWindowSystemRegistry`.
PERU_GUI_EXPORT P<CWindowSystemRegistry> createWindowSystemRegistry();

}  // namespace peru::gui
