// peru/i_thread_local_storage.h: one thread-local slot holding a number and
// an object for every thread.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// A slot with a separate value and object per thread. A thread that never
/// stored reads 0 and null. Each thread may use it at any time, seeing only
/// its own entry; made as a `CThreadLocalStorage`. Storing raises
/// `std::bad_alloc` when memory runs out.
class PERU_EXPORT IThreadLocalStorage : public virtual IBase {
public:
    virtual void setValue(int32_t value) = 0;
    virtual int32_t getValue() = 0;
    /// Keeps a reference to `object` (may be null), releasing the old one.
    virtual void setObject(IBase* object) = 0;
    /// No reference is added: the slot keeps its own until it is
    /// overwritten, the thread ends, or the slot dies.
    virtual IBase* getObject() = 0;
};

}  // namespace peru
