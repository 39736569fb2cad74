// platform/dskb/api_guard.h: the shell around every exported function:
// failures become the thread's last error and the function's failed answer.
#pragma once

#include <new>
#include <string>

#include "platform/dskb/error.h"
#include "platform/dskb/handle_table.h"
#include "platform/dskb/log.h"

namespace dskb2 {

/// Runs `body`; its result on success, else `failed` with the code of the
/// failure as the thread's last error (which success leaves alone, so that
/// it always names the last failure). Nothing thrown leaves.
template <class T, class Body> T guarded(T failed, Body body) noexcept {
    try {
        return body();
    } catch (const CError& error) {
        setLastError(error.code());
    } catch (const std::bad_alloc&) {
        setLastError(3);
    } catch (...) {
        // Every failure of ours is a CError; anything else is a fault inside.
        setLastError(1);
    }
    return failed;
}

/// Runs `body`, adding the text of a failure to `log` before passing it on.
template <class Body> auto logged(CLog& log, const char* what, Body body) {
    try {
        return body();
    } catch (const CError& error) {
        log.add(std::string(what) + " failed (" + std::to_string(error.code()) +
                "): " + error.what());
        throw;
    }
}

/// The object behind a handle, as T.
template <class T> std::shared_ptr<T> object(uint32_t handle) { return handles().find<T>(handle); }

}  // namespace dskb2
