// web/http_header.cpp
#include "web/http_header.h"

#include "peru/parser_base_exception.h"
#include "peru/string_in_stream.h"
#include "peru/win32/utf8_text.h"

namespace curlpp::http {

namespace {

/// More digits than this is no status code, and would overflow.
constexpr int kMaxStatusDigits = 9;

bool endsLine(char16_t c) { return c == u'\r' || c == u'\n'; }

std::string lowerASCII(const peru::String& name) {
    std::string key = peru::win32::toUTF8Bytes(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace

CHTTPHeader::CHTTPHeader() : m_version(u""), m_reason(u"OK") {}

CHTTPHeader::~CHTTPHeader() = default;

peru::String CHTTPHeader::getField(const peru::String& name) {
    auto found = m_fields.find(lowerASCII(name));
    return found == m_fields.end() ? peru::String(u"") : found->second;
}

void CHTTPHeader::parseLine(const peru::String& line) {
    const peru::String units = line.toUTF16();
    setInput(peru::newObject<peru::CStringInStream>(
                 static_cast<const char16_t*>(units->getData()))
                 .get());
    if (m_version->isEmpty()) {
        parseStatusLine();
        return;
    }
    if (!hasMore() || endsLine(peekChar()))
        return;  // the blank line that ends the head
    parseFieldLine();
}

void CHTTPHeader::parseStatusLine() {
    for (char16_t c : std::u16string(u"HTTP/1."))
        expectChar(c);
    if (peekChar() == u'0') {
        readChar();
        m_version = peru::String(u"HTTP/1.0");
    } else {
        expectChar(u'1');
        m_version = peru::String(u"HTTP/1.1");
    }
    expectChar(u' ');
    int32_t status = 0;
    for (int digits = 0; isDigit(); ++digits) {
        if (digits == kMaxStatusDigits)
            throw peru::CParserBaseException(peru::String(u"status code too long"));
        status = status * 10 + digitValue(readChar(), true);
    }
    expectChar(u' ');
    m_status = status;
    const std::u16string reason = readToLineEnd();
    m_reason = peru::String::fromUTF16(reason.data(), static_cast<int>(reason.size()));
}

void CHTTPHeader::parseFieldLine() {
    std::u16string name;
    while (hasMore()) {
        const char16_t c = peekChar();
        if (c == u':' || c == u' ' || endsLine(c))
            break;
        name.push_back(readChar());
    }
    skipBlanks();
    expectChar(u':');
    skipBlanks();
    const std::u16string value = readToLineEnd();
    if (name.empty() || value.empty())
        return;
    m_fields[lowerASCII(peru::String::fromUTF16(name.data(), static_cast<int>(name.size())))] =
        peru::String::fromUTF16(value.data(), static_cast<int>(value.size()));
}

std::u16string CHTTPHeader::readToLineEnd() {
    std::u16string text;
    while (hasMore() && !endsLine(peekChar()))
        text.push_back(readChar());
    return text;
}

void CHTTPHeader::skipBlanks() {
    while (hasMore() && (peekChar() == u' ' || peekChar() == u'\t'))
        readChar();
}

}  // namespace curlpp::http
