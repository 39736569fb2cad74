// peru/wchar_string.cpp: UTF-16 strings.
#include "peru/wchar_string.h"

#include "peru/char_encodings.h"

namespace peru {

namespace {

void deleteUnits(const void* buffer) {
    delete[] static_cast<const char16_t*>(buffer);
}

}  // namespace

CWCharString::CWCharString(const char16_t* text, int byteLength, int charLength, EStorageMode mode)
    : CString(text, byteLength, charLength, byteLength == -1, getUTF16Encoding(), mode,
              &deleteUnits) {}

CWCharString::CWCharString(const IString& source) : CString(source, getUTF16Encoding()) {}

}  // namespace peru
