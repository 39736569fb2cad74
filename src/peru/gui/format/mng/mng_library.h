// peru/gui/format/mng/mng_library.h: libmng with the interface of its shared
// library, and the callbacks every handle of ours shares. Private to the
// codecs: no public header includes libmng.
#pragma once

#include <cstdio>

#ifndef MNG_USE_SO
#define MNG_USE_SO
#endif
#include <libmng.h>

#include "peru/gui/format/mng/mng_memory_account.h"
#include "peru/string.h"

namespace peru::gui::format::mng {

/// Zero-filled memory for libmng; null when out of memory or over the
/// picture budget: no single block, and while a `CMNGMemoryScope` is open no
/// handle's blocks together, may exceed it, so that the sizes in a file's
/// embedded picture headers cannot claim gigabytes.
mng_ptr MNG_DECL allocateZeroed(mng_size_t length);
void MNG_DECL freeMemory(mng_ptr pointer, mng_size_t length);
/// Tracing is not wanted; libmng goes on.
mng_bool MNG_DECL ignoreTrace(mng_handle handle, mng_int32 function, mng_int32 sequence,
                              mng_pchar name);
/// Open and close of a stream that the callbacks already hold.
mng_bool MNG_DECL acceptStream(mng_handle handle);
/// A message of libmng (UTF-8 on Linux) as our text; empty for null.
String errorText(const char* text);

/// Counts libmng's memory in `account` for as long as it lives; open one
/// around every call that drives that account's handle. libmng's allocator
/// has no user data, so the account is this thread's.
class CMNGMemoryScope {
public:
    explicit CMNGMemoryScope(SMNGMemoryAccount& account);
    CMNGMemoryScope(const CMNGMemoryScope&) = delete;
    CMNGMemoryScope& operator=(const CMNGMemoryScope&) = delete;
    ~CMNGMemoryScope();

private:
    SMNGMemoryAccount* m_previous;
};

/// A handle that is cleaned up when the owner leaves its scope.
class CMNGHandle {
public:
    explicit CMNGHandle(mng_handle handle) : m_handle(handle) {}
    CMNGHandle(const CMNGHandle&) = delete;
    CMNGHandle& operator=(const CMNGHandle&) = delete;
    ~CMNGHandle() { reset(); }

    mng_handle get() const { return m_handle; }
    /// Gives the handle up without cleaning it.
    mng_handle release() {
        mng_handle handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    void reset() {
        if (m_handle)
            mng_cleanup(&m_handle);
        m_handle = nullptr;
    }

private:
    mng_handle m_handle;
};

}  // namespace peru::gui::format::mng
