// peru/wxutil/wx_string.cpp: conversions between wxString and peru::String.
#include "peru/wxutil/wx_string.h"

#include <string>

#include "peru/localize.h"

namespace wxutil {

// Carries text between the toolkit's wxString and peru::String, through UTF-8 on the way in and
// UTF-16 units on the way out; localizeWx puts the localizer's lookup in front of the first of
// these.
wxString toWxString(const peru::String& text) {
    if (text->isNull())
        return wxString();
    peru::String utf8 = text.toUTF8();
    return wxString::FromUTF8(static_cast<const char*>(utf8->getData()),
                              static_cast<size_t>(utf8->getByteLength()));
}

peru::String fromWxString(const wxString& text) {
    std::u16string units;
    units.reserve(text.length());
    for (wxUniChar c : text) {
        uint32_t code = c.GetValue();
        if (code >= 0x10000) {
            // Characters beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600 after the
            // subtraction, which gives 0xD83D and 0xDE00.
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return peru::String::fromUTF16(units.data(), static_cast<int>(units.size()));
}

wxString localizeWx(const peru::String& key, const peru::String& defaultText) {
    return toWxString(peru::localize(key, defaultText));
}

}  // namespace wxutil
