// platform/twain/cancel_guard.cpp: SANE backends end their reader threads by
// asynchronous cancellation (sanei_thread asks for it as each reader starts). Such a
// cancel may strike anywhere, also inside the C library while it holds a lock: a reader
// cancelled in strerror's message lookup dies holding the locale lock for reading, and
// the next setlocale, newlocale or freelocale of the process (the TLS library's at exit)
// waits for ever. Linked into each program that may load the scanner stand-in, this
// definition comes before the C library's: a thread that asks for asynchronous
// cancellation gets deferred cancellation, which takes it at its next cancellation
// point (the reader's blocking write to the frontend's pipe, its sleeps).
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>

extern "C" __attribute__((visibility("default"))) int pthread_setcanceltype(int type, int* old) {
    using Setter = int (*)(int, int*);
    static const Setter library =
        reinterpret_cast<Setter>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    if (!library)
        return ENOSYS;
    return library(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, old);
}
