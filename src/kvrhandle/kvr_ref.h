// kvrhandle/kvr_ref.h: the owning wrapper of one media graph framework
// reference, for the system's code that drives the framework through its C
// interface; and the text of a framework string.
#pragma once

#include <string>
#include <utility>

#include "tlm_kvr.h"

namespace kvrhandle {

/// Holds one reference of a framework handle and releases it. Made from a
/// call that hands over a reference (new..., find..., ...ToXMLString,
/// listRemoveFirst, ...GetQueue) with `adopt`, or from a borrowed handle with
/// `share`. Confined to the thread that uses the handle's context.
template <class H> class CKvrRef {
public:
    CKvrRef() = default;
    CKvrRef(const CKvrRef& other) : m_handle(other.m_handle) {
        if (m_handle)
            kvr_addRef(m_handle);
    }
    CKvrRef(CKvrRef&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    CKvrRef& operator=(CKvrRef other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~CKvrRef() { reset(); }

    static CKvrRef adopt(H handle) {
        CKvrRef ref;
        ref.m_handle = handle;
        return ref;
    }
    static CKvrRef share(H handle) {
        if (handle)
            kvr_addRef(handle);
        return adopt(handle);
    }

    void reset() {
        if (m_handle)
            kvr_release(std::exchange(m_handle, nullptr));
    }
    /// Hands the reference to the caller.
    [[nodiscard]] H detach() { return std::exchange(m_handle, nullptr); }
    H get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    H m_handle = nullptr;
};

/// The text of a string handed over by the framework, which is released;
/// empty for null.
inline std::string takeText(kvr_string text) {
    CKvrRef<kvr_string> owned = CKvrRef<kvr_string>::adopt(text);
    const char* value = owned ? kvr_stringGetValue(owned.get()) : nullptr;
    return value ? std::string(value) : std::string();
}

}  // namespace kvrhandle
