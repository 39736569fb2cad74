// peru/referencable.h: the reference count shared by every object. It stands
// alone; `CObject` joins it to `IBase`.
#pragma once

#include <atomic>
#include <cstdint>

#include "peru_export.h"

namespace peru {

/// The count of a reference-counted object: 1 after construction (that
/// reference belongs to the creator), also for a copy. The release that
/// reaches zero parks the count far below zero and deletes the object, so a
/// destructor that briefly takes a reference to its own object cannot
/// destroy it twice. Counting is lock-free and safe from any thread.
class PERU_EXPORT CReferencable {
public:
    /// The value stored in the count while the object is being destroyed.
    static constexpr int32_t kDestroyingCount = static_cast<int32_t>(0xFFF0BDC0u);

    CReferencable() noexcept : m_count(1) {}
    CReferencable(const CReferencable&) noexcept : m_count(1) {}
    CReferencable& operator=(const CReferencable&) noexcept { return *this; }
    virtual ~CReferencable();

    virtual void addRef();
    virtual void release();
    /// Deletes the object; only `release` calls it.
    virtual void destroy();

    int32_t getReferenceCountForTesting() const { return m_count.load(); }

private:
    std::atomic<int32_t> m_count;
};

}  // namespace peru
