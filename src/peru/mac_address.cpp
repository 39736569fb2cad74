// peru/mac_address.cpp: the MAC address.
#include "peru/mac_address.h"

#include <string>

#include "peru/exception.h"
#include "peru/hex_text.h"
#include "peru/string_format.h"
#include "peru/string_tokenizer_enum.h"

namespace peru {

CMacAddress::CMacAddress() { parse(String("00-00-00-00-00-00")); }

CMacAddress::CMacAddress(const uint8_t (&bytes)[6]) {
    for (size_t i = 0; i < m_bytes.size(); ++i)
        m_bytes[i] = bytes[i];
}

CMacAddress::CMacAddress(const String& text) { parse(text); }

CMacAddress::~CMacAddress() = default;

void CMacAddress::parse(const String& text) {
    auto reject = [&text]() {
        CStringFormat format(String("Could not parse mac address '%s'"));
        format.doString(text);
        return CException(format.toString(), String(SNull()));
    };
    // The pairs of digits, each as two characters.
    std::u16string pairs;
    const int length = text->isNull() ? 0 : text->getLength();
    if (length == 17) {
        char16_t separator;
        if (text->find(uint32_t(u'-')).isValid())
            separator = u'-';
        else if (text->find(uint32_t(u':')).isValid())
            separator = u':';
        else
            throw reject();
        CStringTokenizerEnum tokens(text, separator);
        if (tokens.countTokens() != 6)
            throw reject();
        while (tokens.hasMore()) {
            String piece = tokens.next();
            if (piece->isNull() || piece->getLength() != 2)
                throw reject();
            pairs += static_cast<char16_t>(piece->getChar(0));
            pairs += static_cast<char16_t>(piece->getChar(1));
        }
    } else if (length == 12) {
        for (int i = 0; i < 12; ++i)
            pairs += static_cast<char16_t>(text->getChar(i));
    } else {
        throw reject();
    }
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        const int high = hexDigitValue(pairs[2 * i]);
        const int low = hexDigitValue(pairs[2 * i + 1]);
        if (high < 0 || low < 0)
            throw reject();
        m_bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
}

String CMacAddress::getDescription() const {
    static const char kHex[] = "0123456789ABCDEF";
    char text[18];
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        text[3 * i] = kHex[m_bytes[i] >> 4];
        text[3 * i + 1] = kHex[m_bytes[i] & 15];
        text[3 * i + 2] = '-';
    }
    text[17] = '\0';
    return String(static_cast<const char*>(text));
}

}  // namespace peru
