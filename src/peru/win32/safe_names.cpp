// peru/win32/safe_names.cpp: the character filter of safe names.
#include "peru/win32/safe_names.h"

#include <string>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {

bool isAllowedCharacter(char32_t c, std::string_view forbidden) {
    for (char f : forbidden)
        if (c == static_cast<unsigned char>(f))
            return false;
    return true;
}

String replaceForbiddenCharacters(const String& text, std::string_view forbidden,
                                  const String& replacement, bool keepDriveColon) {
    const std::string bytes = toUTF8Bytes(text);
    const bool escape = replacement.get() == nullptr || replacement->isNull();
    const std::string substitute = escape ? std::string() : toUTF8Bytes(replacement);
    const size_t drivePosition = !bytes.empty() && bytes[0] == '/' ? 2 : 1;
    static const char kDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(bytes.size());
    size_t character = 0;  // index of the character the byte belongs to
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (i > 0 && (byte & 0xC0) != 0x80)
            ++character;
        // Every forbidden character is ASCII, so a byte of a longer UTF-8
        // sequence is never one of them.
        const bool kept = byte >= 0x80 || isAllowedCharacter(byte, forbidden) ||
                          (keepDriveColon && byte == ':' && character == drivePosition);
        if (kept)
            result += static_cast<char>(byte);
        else if (escape)
            result += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        else
            result += substitute;
    }
    return fromUTF8Bytes(result);
}

}  // namespace peru::win32
