// peru/thread_local_storage.cpp: a slot forwards to its manager with its
// index.
#include "peru/thread_local_storage.h"

#include "peru/global_obj_factory.h"

namespace peru {

namespace {

// Ties a slot index of the thread-local storage manager to an object's lifetime: construction
// allocates the index, destruction frees it. The registry makes the shared error-text slot through
// the function here.
P<CThreadLocalStorage> createErrorTextStorage() {
    return newObject<CThreadLocalStorage>();
}

}  // namespace

CThreadLocalStorage::CThreadLocalStorage()
    : CThreadLocalStorage(getThreadLocalStorageManager().get()) {}

// m_manager must be set before m_index, whose initialiser already calls the manager.
CThreadLocalStorage::CThreadLocalStorage(CThreadLocalStorageManager* manager)
    : m_manager(manager), m_index(m_manager->allocateSlot()) {}

CThreadLocalStorage::~CThreadLocalStorage() {
    m_manager->freeSlot(m_index);
}

void CThreadLocalStorage::setValue(int32_t value) {
    m_manager->setValue(m_index, value);
}

int32_t CThreadLocalStorage::getValue() {
    return m_manager->getValue(m_index);
}

void CThreadLocalStorage::setObject(IBase* object) {
    m_manager->setObject(m_index, object);
}

IBase* CThreadLocalStorage::getObject() {
    return m_manager->getObject(m_index);
}

const P<CThreadLocalStorage>& getErrorTextStorage() {
    // Only the address of key matters: it identifies this global object in the registry.
    static char key;
    return getGlobalObject<CThreadLocalStorage>(&key, &createErrorTextStorage);
}

}  // namespace peru
