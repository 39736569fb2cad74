// peru/gui/format/mng/mng_library.cpp: the callbacks every libmng handle shares.
#include "peru/gui/format/mng/mng_library.h"

#include <cstdlib>
#include <cstring>

#include "peru/gui/format/picture_budget.h"

namespace peru::gui::format::mng {

namespace {

// The account of the handle this thread drives; null outside a scope.
thread_local SMNGMemoryAccount* t_account = nullptr;

}  // namespace

CMNGMemoryScope::CMNGMemoryScope(SMNGMemoryAccount& account) : m_previous(t_account) {
    t_account = &account;
}

CMNGMemoryScope::~CMNGMemoryScope() { t_account = m_previous; }

mng_ptr MNG_DECL allocateZeroed(mng_size_t length) {
    const int64_t held = t_account ? t_account->bytes : 0;
    // Tested ahead of the budget so that a deliberate stop does not set `overBudget`, which the
    // context's `check` reads as a corrupted file.
    if (t_account && t_account->refused)
        return nullptr;
    // The length is compared alone first: one of 2^63 or more would turn negative in the cast and
    // slip past the sum. With 600 MiB held, a request for 500 MiB is refused; reaching exactly 1
    // GiB is allowed.
    if (length > uint64_t(kMaxPictureBytes) || held + int64_t(length) > kMaxPictureBytes) {
        if (t_account)
            t_account->overBudget = true;
        return nullptr;
    }
    void* block = std::calloc(1, length);
    if (block && t_account)
        t_account->bytes += int64_t(length);
    return block;
}

void MNG_DECL freeMemory(mng_ptr pointer, mng_size_t length) {
    // The length has to be the one given at allocation, and the same account has to be in scope,
    // or `bytes` drifts.
    if (pointer && t_account)
        t_account->bytes -= int64_t(length);
    std::free(pointer);
}

mng_bool MNG_DECL ignoreTrace(mng_handle, mng_int32, mng_int32, mng_pchar) { return MNG_TRUE; }

mng_bool MNG_DECL acceptStream(mng_handle) { return MNG_TRUE; }

String errorText(const char* text) {
    if (!text)
        return String("");
    return String::fromUTF8(text, int(std::strlen(text)));
}

}  // namespace peru::gui::format::mng
