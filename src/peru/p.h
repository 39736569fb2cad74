// peru/p.h: the owning smart pointers `P<T>` and `PC<T>` (to a constant
// object) over add-reference and release.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "peru/i_base.h"

namespace peru {

namespace detail {
template <class T>
inline IBase* basePart(T* object) {
    return const_cast<IBase*>(static_cast<const IBase*>(object));
}
}  // namespace detail

/// A strong reference. `T` must be complete where a `P<T>` is copied or
/// destroyed, because the reference is released through the `IBase` part.
/// One pointer has one owner at a time; counts change atomically.
template <class T>
class P {
public:
    P() noexcept = default;
    P(std::nullptr_t) noexcept {}
    P(T* object) : m_p(object) { addRefTo(m_p); }
    P(const P& other) : m_p(other.m_p) { addRefTo(m_p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    P(const P<U>& other) : m_p(other.get()) {
        addRefTo(m_p);
    }
    P(P&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    P(P<U>&& other) noexcept : m_p(other.detach()) {}
    ~P() { releaseOf(m_p); }

    /// Adds a reference to the new object first, so self-assignment is safe.
    P& operator=(T* object) {
        addRefTo(object);
        T* old = m_p;
        m_p = object;
        releaseOf(old);
        return *this;
    }
    P& operator=(const P& other) { return *this = other.m_p; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    P& operator=(const P<U>& other) {
        return *this = static_cast<T*>(other.get());
    }
    P& operator=(P&& other) noexcept {
        if (this != &other) {
            T* old = m_p;
            m_p = other.m_p;
            other.m_p = nullptr;
            releaseOf(old);
        }
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    P& operator=(P<U>&& other) noexcept {
        T* old = m_p;
        m_p = other.detach();
        releaseOf(old);
        return *this;
    }

    /// Takes over a reference the caller already holds (a new object's
    /// first one) without adding another; releases the old object.
    void attach(T* object) {
        T* old = m_p;
        m_p = object;
        releaseOf(old);
    }
    /// Hands the reference to the caller and clears the pointer.
    [[nodiscard]] T* detach() noexcept {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    operator T*() const noexcept { return m_p; }

private:
    static void addRefTo(T* object) {
        if (object)
            detail::basePart(object)->addRef();
    }
    static void releaseOf(T* object) {
        if (object)
            detail::basePart(object)->release();
    }

    T* m_p = nullptr;
};

/// A strong reference to a constant object; the same rules as `P<T>`.
template <class T>
using PC = P<const T>;

/// Makes a new object and attaches its first reference to a strong pointer.
template <class T, class... Args>
P<T> newObject(Args&&... args) {
    P<T> result;
    result.attach(new T(std::forward<Args>(args)...));
    return result;
}

}  // namespace peru
