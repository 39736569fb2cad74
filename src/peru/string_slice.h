// peru/string_slice.h: a string whose characters are a range of another
// string's buffer; what substring, trimming and the token operations answer.
#pragma once

#include "peru/string_storage.h"

namespace peru {

/// Refers to a range of its source's buffer without copying and keeps the
/// source alive (a slice of a slice keeps the slice it was cut from). Never
/// zero-terminated, never owns its buffer. Made by `substring`; immutable,
/// any thread may read it.
class PERU_EXPORT CStringSlice : public CString {
public:
    CStringSlice(const void* start, int byteLength, int charLength,
                 const P<ICharEncoding>& encoding, IBase* source);
    ~CStringSlice() override;

private:
    P<IBase> m_source;
};

}  // namespace peru
