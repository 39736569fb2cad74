// moviedisc/infilexml/attribute_io.cpp: attribute texts and numbers.
#include "moviedisc/infilexml/attribute_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <tinyxml.h>

#include "peru/utf8_codec.h"
#include "peru/win32/os/c_locale.h"

namespace moviedisc::infilexml {

namespace {

// Converts attribute values between TinyXML's byte strings and the program's texts and numbers.
// For writing, codePageBytes and utf8Bytes both end in bytesOf, which copies the converted buffer
// into a std::string. For reading, codePageText checks the bytes first and falls back on
// decodeUTF8, while the query functions touch the caller's value only after a successful parse.
// Nothing is kept between calls.
std::string bytesOf(const peru::String& converted) {
    if (converted->isNull() || !converted->getData())
        return std::string();
    return std::string(static_cast<const char*>(converted->getData()),
                       static_cast<size_t>(converted->getByteLength()));
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string codePageBytes(const peru::String& text) {
    return text->isNull() ? std::string() : bytesOf(text.toCodePage());
}

std::string utf8Bytes(const peru::String& text) {
    return text->isNull() ? std::string() : bytesOf(text.toUTF8());
}

peru::String decodeUTF8(const char* bytes, size_t length) {
    std::u16string text;
    text.reserve(length);
    const int total = int(length);
    int position = 0;
    while (position < total) {
        uint32_t codePoint = 0;
        int next = peru::utf8Decode(codePoint, bytes, total, position);
        // A surrogate encoded on its own counts as invalid too. Stepping one byte, not a whole
        // sequence, gives the next byte its own try: the bytes ED A0 80 become three U+FFFD.
        if (next < 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            codePoint = 0xFFFD;
            next = position + 1;
        }
        if (codePoint >= 0x10000) {
            // Code points past 16 bits need a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // whose upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            codePoint -= 0x10000;
            text.push_back(char16_t(0xD800 + (codePoint >> 10)));
            text.push_back(char16_t(0xDC00 + (codePoint & 0x3FF)));
        } else {
            text.push_back(char16_t(codePoint));
        }
        position = next;
    }
    return peru::String::fromUTF16(text.c_str(), int(text.size()));
}

peru::String codePageText(const char* bytes, size_t length) {
    const int total = int(length);
    for (int position = 0; position < total;) {
        uint32_t codePoint = 0;
        // One invalid sequence sends the whole text to decodeUTF8, from its first byte. A negative
        // position returns before it can serve as an index.
        position = peru::utf8Decode(codePoint, bytes, total, position);
        if (position < 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return decodeUTF8(bytes, length);
    }
    return peru::String::fromCodePage(bytes, total);
}

void setCodePageAttribute(TiXmlElement& element, const char* name, const peru::String& value) {
    element.SetAttribute(name, codePageBytes(value).c_str());
}

void setUTF8Attribute(TiXmlElement& element, const char* name, const peru::String& value) {
    element.SetAttribute(name, utf8Bytes(value).c_str());
}

// Six significant digits survive: 1234.5678 is written as 1234.57. When formatting fails the
// attribute is still written, with an empty value.
void setDoubleAttribute(TiXmlElement& element, const char* name, double value) {
    char text[64];
    if (peru::win32::os::formatDoubleInCLocale(text, sizeof(text), "%g", value) < 0)
        text[0] = '\0';
    element.SetAttribute(name, text);
}

void setIntAttribute(TiXmlElement& element, const char* name, int32_t value) {
    element.SetAttribute(name, int(value));
}

peru::String codePageAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? codePageText(value, std::strlen(value)) : peru::String(peru::SNull());
}

peru::String utf8Attribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? decodeUTF8(value, std::strlen(value)) : peru::String(peru::SNull());
}

bool queryDoubleAttribute(const TiXmlElement& element, const char* name, double& value) {
    const char* text = element.Attribute(name);
    if (!text)
        return false;
    const char* end = text;
    double parsed = peru::win32::os::parseDoubleInCLocale(text, &end);
    // An end still at the start means no number was found. Text after a number is ignored, so
    // "12.5s" gives 12.5.
    if (end == text)
        return false;
    value = parsed;
    return true;
}

bool queryIntAttribute(const TiXmlElement& element, const char* name, int32_t& value) {
    const char* text = element.Attribute(name);
    if (!text)
        return false;
    while (isBlank(*text))
        ++text;
    // strtol would also read a "0x" prefix in base 0; base 10 reads what "%d" reads.
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    long parsed = std::strtol(text, &end, 10);
    // Where long has 64 bits, 3000000000 parses without ERANGE and only the INT32_MAX test turns
    // it down.
    if (end == text || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = int32_t(parsed);
    return true;
}

bool hasName(const TiXmlElement& element, const char* name) {
    return std::strcmp(element.Value(), name) == 0;
}

}  // namespace moviedisc::infilexml
