// peru/win32/simple_thread_local_storage_factory.cpp: a slot is one pthread
// key.
#include "peru/win32/simple_thread_local_storage_factory.h"

#include "peru/win32/creators.h"
#include "peru/win32/os/thread_key.h"

namespace peru::win32 {

namespace {

// Keeps one pthread key per object, so a value stored through it is seen only by the storing
// thread, and the factory below hands such objects out with or without a function for the key to
// call at thread end.
class CSimpleThreadLocalStorage : public CObject, public virtual ISimpleThreadLocalStorage {
public:
    explicit CSimpleThreadLocalStorage(void (*onThreadEnd)(void*) = nullptr) : m_key(onThreadEnd) {}
    void set(void* value) override { m_key.set(value); }
    void* get() override { return m_key.get(); }

private:
    os::CThreadKey m_key;
};

}  // namespace

// The constructor's default applies here, so the key gets no thread-end function.
P<ISimpleThreadLocalStorage> CSimpleThreadLocalStorageFactory::create() {
    return newObject<CSimpleThreadLocalStorage>();
}

P<ISimpleThreadLocalStorage> CSimpleThreadLocalStorageFactory::createWithThreadEnd(
    void (*onThreadEnd)(void* value)) {
    return newObject<CSimpleThreadLocalStorage>(onThreadEnd);
}

P<ISimpleThreadLocalStorageFactory> createThreadLocalStorageFactory() {
    return newObject<CSimpleThreadLocalStorageFactory>();
}

}  // namespace peru::win32
