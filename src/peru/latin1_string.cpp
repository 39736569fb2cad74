// peru/latin1_string.cpp: Latin-1 strings.
#include "peru/latin1_string.h"

#include "peru/char_encodings.h"

namespace peru {

CLatin1String::CLatin1String(const char* text, int length, EStorageMode mode)
    : CString(text, length, length, length == -1, getLatin1Encoding(), mode) {}

CLatin1String::CLatin1String(const IString& source) : CString(source, getLatin1Encoding()) {}

}  // namespace peru
