// peru/wchar_string.h: strings stored as UTF-16.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// A string stored as UTF-16 units. A byte length of -1 measures the text up to its terminating
/// zero unit and marks the string zero-terminated; a character length of -1 counts the characters.
/// An adopted buffer is freed as a `char16_t` array. Immutable; any thread may read it. Raises only
/// what `CString`'s storage constructor raises.
class PERU_EXPORT CWCharString : public CString {
public:
    CWCharString(const char16_t* text, int byteLength, int charLength, EStorageMode mode);
    /// Re-encodes `source` into UTF-16; characters UTF-16 cannot hold
    /// (surrogate code points, values above U+10FFFF) are left out.
    explicit CWCharString(const IString& source);
};

}  // namespace peru
