// common/anvil/wx/library_text.cpp: UTF-16 to and from wxString.
#include "common/anvil/wx/library_text.h"

#include "peru/string.h"
#include "peru/wxutil/wx_string.h"

namespace common::anvil::wx {

wxString fromLibraryText(const char16_t* text) {
    return text ? wxutil::toWxString(peru::String(text)) : wxString();
}

std::u16string toLibraryText(const wxString& text) {
    std::u16string out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        const uint32_t code = c.GetValue();
        if (code >= 0x10000) {
            out.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
    }
    return out;
}

}  // namespace common::anvil::wx
