// peru/utf8_string.cpp: UTF-8 strings.
#include "peru/utf8_string.h"

#include "peru/char_encodings.h"

namespace peru {

CUTF8String::CUTF8String(const char* text, int byteLength, int charLength, EStorageMode mode)
    : CString(text, byteLength, charLength, byteLength == -1, getUTF8Encoding(), mode) {}

CUTF8String::CUTF8String(const IString& source) : CString(source, getUTF8Encoding()) {}

}  // namespace peru
