// peru/win32/os/thread_key.cpp: pthread_key_create and its relatives.
#include "peru/win32/os/thread_key.h"

#include <pthread.h>
#include <type_traits>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

// The header declares m_key as unsigned int without including pthread.h; the build stops where the
// two types differ.
static_assert(std::is_same_v<pthread_key_t, unsigned int>, "pthread_key_t changed");

CThreadKey::CThreadKey(void (*onThreadEnd)(void* value)) {
    int error = pthread_key_create(&m_key, onThreadEnd);
    if (error != 0)
        raiseErrno("cannot make a thread-local storage slot", error);
}

// Deleting the key does not run onThreadEnd for values still stored, so their owner must free
// them.
CThreadKey::~CThreadKey() {
    pthread_key_delete(m_key);
}

void CThreadKey::set(void* value) {
    int error = pthread_setspecific(m_key, value);
    if (error != 0)
        raiseErrno("cannot store a thread-local value", error);
}

// Null in a thread that has not stored a value.
void* CThreadKey::get() const {
    return pthread_getspecific(m_key);
}

}  // namespace peru::win32::os
