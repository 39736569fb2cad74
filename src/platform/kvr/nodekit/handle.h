// kvr/nodekit/handle.h: owning wrapper of one framework reference, for node code in
// plug-in modules (which see the framework through its C interface only).
#pragma once

#include <utility>

#include "tlm_kvr.h"

namespace kvr::nodekit {

/// Holds one reference of a handle and releases it.
template <class H>
class Handle {
public:
    Handle() = default;
    /// Adopts a reference (the result of a new.../clone/remove call).
    explicit Handle(H h) : m_h(h) {}
    Handle(const Handle &o) : m_h(o.m_h) { if (m_h) kvr_addRef(m_h); }
    Handle(Handle &&o) noexcept : m_h(std::exchange(o.m_h, nullptr)) {}
    Handle &operator=(Handle o) noexcept { std::swap(m_h, o.m_h); return *this; }
    ~Handle() { if (m_h) kvr_release(m_h); }
    /// Takes a new reference on a borrowed handle.
    static Handle share(H h) { if (h) kvr_addRef(h); return Handle(h); }
    H get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    H m_h = nullptr;
};

using TableHandle = Handle<kvr_table>;
using ValueHandle = Handle<kvr_value>;
using ListHandle = Handle<kvr_list>;

/// A value taken from a queue, seen as a table (null table when it is none).
inline TableHandle asTableHandle(ValueHandle v) {
    kvr_table t = kvr_asTable(v.get());
    return t ? TableHandle::share(t) : TableHandle();
}

}  // namespace kvr::nodekit
