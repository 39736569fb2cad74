// peru/cp_string.cpp: code-page strings.
#include "peru/cp_string.h"

#include "peru/char_encodings.h"

namespace peru {

// Both constructors leave the storing to `CString` and give it the code-page encoding; a byte
// length of -1 sets its fourth argument to true.
CCPString::CCPString(const char* text, int byteLength, int charLength, EStorageMode mode)
    : CString(text, byteLength, charLength, byteLength == -1, getCodePageEncoding(), mode) {}

CCPString::CCPString(const IString& source) : CString(source, getCodePageEncoding()) {}

}  // namespace peru
