// peru/latin1_string.h: strings stored as Latin-1.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// A string stored as Latin-1, one byte per character. A length of -1 measures up to the terminator
/// and marks the string zero-terminated. Immutable; any thread may read it. Raises only what
/// `CString`'s storage constructor raises.
class PERU_EXPORT CLatin1String : public CString {
public:
    CLatin1String(const char* text, int length, EStorageMode mode);
    /// Re-encodes `source` into Latin-1, writing "?" for characters above
    /// U+00FF.
    explicit CLatin1String(const IString& source);
};

}  // namespace peru
