// platform/twain/sane_session.cpp
#include "platform/twain/sane_session.h"

#include <pthread.h>

#include <mutex>

#include <sane/sane.h>

#include "platform/twain/twain_error.h"
#include "twain_32.h"

namespace twain {

namespace {

struct SSession {
    std::mutex lock;  // guards openings
    int openings = 0;
};

SSession& session() {
    static SSession instance;
    return instance;
}

/// The C library loads its unwinder under the loader's lock when a thread of
/// the process ends for the first time. Backends cancel their reader threads
/// asynchronously, at any point: a reader cancelled while it is the first to
/// end dies holding that lock, and the next library load or unload (the
/// backend's own, at sane_exit) waits forever. One thread ended here first
/// keeps every reader out of that path.
void endOneThreadFirst() {
    static std::once_flag once;
    std::call_once(once, [] {
        pthread_t thread;
        if (pthread_create(
                &thread, nullptr, [](void*) -> void* { pthread_exit(nullptr); }, nullptr) == 0)
            pthread_join(thread, nullptr);
    });
}

}  // namespace

void openSaneSession() {
    SSession& state = session();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.openings == 0) {
        endOneThreadFirst();
        SANE_Int version = 0;
        if (sane_init(&version, nullptr) != SANE_STATUS_GOOD)
            throw CTwainError(TWAIN32_E_UNAVAILABLE);
    }
    ++state.openings;
}

void closeSaneSession() {
    SSession& state = session();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.openings > 0 && --state.openings == 0)
        sane_exit();
}

int codeOfSaneStatus(int status) {
    switch (status) {
    case SANE_STATUS_GOOD:
    case SANE_STATUS_EOF:
        return TWAIN32_OK;
    case SANE_STATUS_CANCELLED:
        return TWAIN32_E_CANCELLED;
    case SANE_STATUS_NO_MEM:
        return TWAIN32_E_NO_MEMORY;
    case SANE_STATUS_INVAL:
        return TWAIN32_E_INVALID_ARG;
    case SANE_STATUS_UNSUPPORTED:
        return TWAIN32_E_UNSUPPORTED;
    case SANE_STATUS_DEVICE_BUSY:
        return TWAIN32_E_STATE;
    default:
        return TWAIN32_E_DEVICE;
    }
}

}  // namespace twain
