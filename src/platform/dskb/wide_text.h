// platform/dskb/wide_text.h: the interface's UTF-16 texts and UTF-8 inside.
#pragma once

#include <string>

namespace dskb2 {

/// UTF-8 of UTF-16; unpaired surrogates become U+FFFD. Null counts as empty.
std::string toUtf8(const char16_t* text);
std::string toUtf8(const std::u16string& text);
/// UTF-16 of UTF-8; invalid sequences become U+FFFD.
std::u16string toUtf16(const std::string& text);

}  // namespace dskb2
