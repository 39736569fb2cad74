// peru/win32/os/escaped_name.cpp: safe file-name components.
#include "peru/win32/os/escaped_name.h"

#include <cstdio>

#include "peru/string.h"

namespace peru::win32::os {

std::string utf8Of(const String& text) {
    String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
}

std::string escapeFileName(const std::string& name) {
    std::string escaped;
    for (unsigned char c : name) {
        // "%" is itself escaped, so two different names never give the same result. "a/b" becomes
        // "a%2Fb" and ".." becomes "%2E.", since only the leading dot is replaced.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || (c == '.' && !escaped.empty());
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the terminator; the unsigned byte keeps the number
            // to two digits.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace peru::win32::os
