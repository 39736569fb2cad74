// peru/thread_local_storage.h: a thread-local storage slot as an object, and
// the global slot that holds the per-thread error texts.
#pragma once

#include <cstdint>

#include "peru/i_thread_local_storage.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/thread_local_storage_manager.h"

namespace peru {

/// One slot index of a `CThreadLocalStorageManager`, taken at construction
/// and given back (clearing every thread's entry) at destruction. Made with
/// `new` and held through `P<>`; any thread may use it (see
/// `IThreadLocalStorage`).
class PERU_EXPORT CThreadLocalStorage : public CObject, public virtual IThreadLocalStorage {
public:
    /// A slot of the global manager.
    CThreadLocalStorage();
    /// A slot of `manager`, which the storage keeps alive.
    explicit CThreadLocalStorage(CThreadLocalStorageManager* manager);
    ~CThreadLocalStorage() override;

    void setValue(int32_t value) override;
    int32_t getValue() override;
    void setObject(IBase* object) override;
    IBase* getObject() override;

    int32_t getSlotIndex() const { return m_index; }

private:
    P<CThreadLocalStorageManager> m_manager;
    int32_t m_index;
};

/// The global slot whose per-thread object is the memory block that
/// `CException::what` writes its texts into (a global object of the registry).
PERU_EXPORT const P<CThreadLocalStorage>& getErrorTextStorage();

}  // namespace peru
