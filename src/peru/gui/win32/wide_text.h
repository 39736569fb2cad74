// peru/gui/win32/wide_text.h: strings as the win32ui stand-in's wide texts
// (wchar_t is UTF-32 here) and back.
#pragma once

#include <string>

#include "peru/i_string.h"
#include "peru/string.h"

namespace peru::gui::win32 {

/// Empty for a null string.
inline std::wstring toWide(const String& text) {
    if (text->isNull())
        return std::wstring();
    int length = text->getLength();
    std::wstring wide(size_t(length), L'\0');
    SStringPosition position = text->getPosition(0);
    for (int i = 0; i < length; ++i)
        wide[size_t(i)] = wchar_t(text->getNextChar(position));
    return wide;
}

inline String fromWide(const std::wstring& text) {
    std::u32string units(text.begin(), text.end());
    return String::fromUTF32(units.data(), int(units.size()));
}

}  // namespace peru::gui::win32
