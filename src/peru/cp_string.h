// peru/cp_string.h: strings stored in the system code page.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// A string stored in the system code page (UTF-8 on this platform). Lengths as for `CUTF8String`.
/// Immutable; any thread may read it. Raises only what `CString`'s storage constructor raises.
class PERU_EXPORT CCPString : public CString {
public:
    CCPString(const char* text, int byteLength, int charLength, EStorageMode mode);
    /// Re-encodes `source` into the code page, leaving out what it cannot hold.
    explicit CCPString(const IString& source);
};

}  // namespace peru
