// peru/p_frail.h: a reference that owns its object or not, decided per
// reference; the entries of listener lists.
#pragma once

#include "peru/p.h"

namespace peru {

/// While `owns` is set the reference holds one count; while it is clear the
/// object may die under it, and whoever added it must remove it first.
/// A default-constructed frail reference is null and owning.
template <class T>
class PFrail {
public:
    PFrail() noexcept = default;
    PFrail(T* object, bool owns) : m_p(object), m_owns(owns) {
        if (m_p && m_owns)
            detail::basePart(m_p)->addRef();
    }
    PFrail(const PFrail& other) : PFrail(other.m_p, other.m_owns) {}
    PFrail& operator=(const PFrail& other) {
        if (other.m_p && other.m_owns)
            detail::basePart(other.m_p)->addRef();
        T* old = m_p;
        bool oldOwned = m_owns;
        m_p = other.m_p;
        m_owns = other.m_owns;
        if (old && oldOwned)
            detail::basePart(old)->release();
        return *this;
    }
    ~PFrail() { reset(); }

    /// Releases the object when owned; the flag keeps its value.
    void reset() {
        T* old = m_p;
        m_p = nullptr;
        if (old && m_owns)
            detail::basePart(old)->release();
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    bool owns() const noexcept { return m_owns; }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    bool operator==(const PFrail& other) const noexcept { return m_p == other.m_p; }
    bool operator!=(const PFrail& other) const noexcept { return m_p != other.m_p; }

private:
    T* m_p = nullptr;
    bool m_owns = true;
};

}  // namespace peru
