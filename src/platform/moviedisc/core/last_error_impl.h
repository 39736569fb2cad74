// quorvane/last_error_impl.h: the template body of guarded (included by last_error.h).
#pragma once

#include <exception>
#include <new>

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane {

// An EngineError keeps its own code, while the other handlers give 2, 3 and 4. The bad_alloc one
// must stay ahead of std::exception, its base, or lack of memory would be reported as 3.
template <class R, class F> R guarded(R fallback, F body) noexcept {
    try {
        return body();
    } catch (const EngineError& e) {
        setLastError(e.code(), e.what());
    } catch (const std::bad_alloc&) {
        setLastError(2, "out of memory");
    } catch (const std::exception& e) {
        setLastError(3, e.what());
    } catch (...) {
        setLastError(4, "unknown failure");
    }
    return fallback;
}

}  // namespace quorvane
