// kvr/core/api_guard.h: the one wrapper around every exported function. Nothing thrown
// inside crosses the C interface: errors become the failure result, the context's last
// error and a log line.
#pragma once

#include <cerrno>
#include <exception>
#include <new>

#include "platform/kvr/core/context.h"
#include "platform/kvr/core/handles.h"

namespace kvr {

/// The context of a handle when the handle is valid, else null.
inline Context *contextOf(const void *handle) noexcept {
    auto *o = static_cast<const Object *>(handle);
    return Object::isObject(o) ? o->context() : nullptr;
}

/// Runs body; on an exception records it in the handle's context and gives
/// failValue (or, with codeResult, the error's code).
template <class R, class F>
R guarded(const void *handle, R failValue, bool codeResult, F &&body) noexcept {
    int code = KVR_E_INTERNAL;
    const char *what = "unknown exception";
    try {
        return body();
    } catch (const Error &e) {
        code = e.code();
        if (Context *c = contextOf(handle))
            c->fail(code, e.what());
    } catch (const std::bad_alloc &) {
        code = -ENOMEM;
        if (Context *c = contextOf(handle))
            c->fail(code, "out of memory");
    } catch (const std::exception &e) {
        what = e.what();
        if (Context *c = contextOf(handle))
            c->fail(code, what);
    } catch (...) {
        // Foreign exception of unknown type: reported as an internal error below.
        if (Context *c = contextOf(handle))
            c->fail(code, what);
    }
    if constexpr (std::is_integral_v<R>) {
        if (codeResult)
            return static_cast<R>(code);
    }
    return failValue;
}

/// For calls returning 0 or a negative code.
template <class F>
int guardedCode(const void *handle, F &&body) noexcept {
    return guarded<int>(handle, KVR_E_INTERNAL, true, [&] { body(); return 0; });
}

/// For calls returning a value, failValue on error.
template <class R, class F>
R guardedValue(const void *handle, R failValue, F &&body) noexcept {
    return guarded<R>(handle, failValue, false, std::forward<F>(body));
}

}  // namespace kvr
