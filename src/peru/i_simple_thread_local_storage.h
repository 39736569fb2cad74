// peru/i_simple_thread_local_storage.h: one raw per-thread pointer slot.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// A slot that keeps one pointer per thread. Made by the global
/// `ISimpleThreadLocalStorageFactory`; any thread may use it. The slot owns
/// nothing: the pointers are not freed when a thread ends or the slot dies.
class PERU_EXPORT ISimpleThreadLocalStorage : public virtual IBase {
public:
    /// Stores `value` for the calling thread; raises `CError` when the system
    /// has no memory for it.
    virtual void set(void* value) = 0;
    /// The calling thread's pointer; null on a thread that never stored one.
    virtual void* get() = 0;
};

}  // namespace peru
