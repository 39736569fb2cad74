// peru/utf8_string.h: strings stored as UTF-8.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// A string stored as UTF-8. A byte length of -1 measures the text up to its terminator and marks
/// the string zero-terminated; a character length of -1 counts the characters. Immutable; any
/// thread may read it. Raises only what `CString`'s storage constructor raises.
class PERU_EXPORT CUTF8String : public CString {
public:
    CUTF8String(const char* text, int byteLength, int charLength, EStorageMode mode);
    /// Re-encodes `source` into UTF-8.
    explicit CUTF8String(const IString& source);
};

}  // namespace peru
