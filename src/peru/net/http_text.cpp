// peru/net/http_text.cpp: head bytes and texts.
#include "peru/net/http_text.h"

namespace peru::net {

namespace {

// Converts between the raw bytes of HTTP heads and texts. Outgoing text is reduced to Latin-1,
// while incoming bytes are first checked strictly as UTF-8 and read as Latin-1 if a single
// sequence fails. The check matters because a lone byte such as E9 is valid Latin-1 but not UTF-8.
bool isWellFormedUTF8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int following;
        uint32_t minimum;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            minimum = 0x10000;
        } else {
            return false;
        }
        // The index of the sequence's last byte must lie inside the string; a sequence cut off at
        // the end fails.
        if (i + size_t(following) >= bytes.size())
            return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        uint32_t code = lead & (0x3F >> following);
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, such as E0 80 80, which decodes to 0, and surrogates.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += size_t(following) + 1;
    }
    return true;
}

}  // namespace

std::string trimmedOfBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string latin1BytesOf(const String& text) {
    if (text->isNull())
        return {};
    String latin1 = text.toLatin1();
    return std::string(static_cast<const char*>(latin1->getData()),
                       size_t(latin1->getByteLength()));
}

String textOfHeadBytes(const std::string& bytes) {
    if (isWellFormedUTF8(bytes))
        return String::fromUTF8(bytes.data(), int(bytes.size()));
    return String::fromLatin1(bytes.data(), int(bytes.size()));
}

}  // namespace peru::net
