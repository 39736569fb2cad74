// med/app/single_instance_guard.cpp: the lock, kept in a function-local
// static for the rest of the process.
#include "med/app/single_instance_guard.h"

#include <cstdio>

#include "peru/exception.h"
#include "peru/i_mutex.h"
#include "peru/mutex_factory.h"
#include "peru/win32/utf8_text.h"

namespace med {

namespace {

// Holds this process's claim to be the only editor: the guard function keeps one static object of
// this type, makes its mutex and tries to lock it, and the destructor unlocks at exit only if that
// succeeded.
struct SSingleInstanceLock {
    bool locked = false;
    peru::P<peru::IMutex> mutex;

    ~SSingleInstanceLock() {
        if (locked)
            mutex->unlock();
    }
};

}  // namespace

bool singleInstanceGuard() {
    static SSingleInstanceLock lock;
    if (!lock.mutex) {
        try {
            lock.mutex = peru::createGlobalMutex(peru::String(kSingleInstanceMutexName));
        } catch (const peru::CException& error) {
            std::fprintf(stderr, "lumivista: %s; running without the single-instance check\n",
                         peru::win32::toUTF8Bytes(error.getText()).c_str());
            // The editor goes on as if it had the lock; `locked` stays false, so the destructor
            // leaves the null mutex alone.
            return false;
        }
    }
    lock.locked = lock.mutex->tryLock();
    return !lock.locked;
}

}  // namespace med
