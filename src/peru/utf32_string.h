// peru/utf32_string.h: strings stored as UTF-32.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// A string stored as 32-bit code points, one character each. The count is in units; -1 measures up
/// to the terminating zero unit and marks the string zero-terminated. An adopted buffer is freed as
/// a `uint32_t` array. Immutable; any thread may read it. Raises only what `CString`'s storage
/// constructor raises.
class PERU_EXPORT CUTF32String : public CString {
public:
    CUTF32String(const uint32_t* text, int count, EStorageMode mode);
};

}  // namespace peru
