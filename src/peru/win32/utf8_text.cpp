// peru/win32/utf8_text.cpp: UTF-8 bytes of strings.
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

std::string toUTF8Bytes(const String& text) {
    if (!text.get() || text->isNull())
        return std::string();
    String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()),
                       static_cast<size_t>(utf8->getByteLength()));
}

String fromUTF8Bytes(const std::string& bytes) {
    return String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace peru::win32
