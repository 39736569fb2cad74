// peru/string_slice.cpp: slices.
#include "peru/string_slice.h"

namespace peru {

// Passing false and refer makes getZeroTerminated copy the range and leaves the base destructor
// with nothing to free.
CStringSlice::CStringSlice(const void* start, int byteLength, int charLength,
                           const P<ICharEncoding>& encoding, IBase* source)
    : CString(start, byteLength, charLength, false, encoding, EStorageMode::refer),
      m_source(source) {}

CStringSlice::~CStringSlice() = default;

}  // namespace peru
