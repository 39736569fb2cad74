// peru/win32/utf8_text.h: strings to and from the UTF-8 bytes that the
// system's calls take (paths, arguments, environment).
#pragma once

#include <string>

#include "peru/string.h"

namespace peru::win32 {

/// The UTF-8 bytes of `text`; the null String gives an empty text.
PERU_EXPORT std::string toUTF8Bytes(const String& text);
PERU_EXPORT String fromUTF8Bytes(const std::string& bytes);

}  // namespace peru::win32
