// peru/win32/os/thread_key.h: one pthread key.
#pragma once

#include "peru_export.h"

namespace peru::win32::os {

/// Owns one pthread key for the life of the object. Any thread may call
/// `set` and `get`; each sees its own value.
class PERU_EXPORT CThreadKey {
public:
    /// Raises `CError` when the system has no key left. A thread that ends
    /// with a value other than null passes it to `onThreadEnd` when given.
    explicit CThreadKey(void (*onThreadEnd)(void* value) = nullptr);
    CThreadKey(const CThreadKey&) = delete;
    CThreadKey& operator=(const CThreadKey&) = delete;
    ~CThreadKey();

    /// Raises `CError` when the system has no memory for the value.
    void set(void* value);
    void* get() const;

private:
    unsigned int m_key;
};

}  // namespace peru::win32::os
