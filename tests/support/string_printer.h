// support/string_printer.h: lets GoogleTest print strings and positions in
// failure messages.
#pragma once

#include <ostream>
#include <string>

#include "peru/string.h"

namespace peru {

/// The text as UTF-8.
inline std::string utf8Of(const String& text) {
    String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
}

inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << utf8Of(text) << '"' << (text->isNull() ? " (null)" : "");
}

inline void PrintTo(const SStringPosition& position, std::ostream* out) {
    *out << '(' << position.charIndex << ", " << position.byteOffset << ')';
}

}  // namespace peru
