// peru/parser_base.cpp: the character-level parser base.
#include "peru/parser_base.h"

#include "peru/object_error.h"
#include "peru/parser_base_exception.h"
#include "peru/string_format.h"

namespace peru {

namespace {

// Reads two-byte units for text parsers, testing the next unit before it is consumed. `peekChar`
// gives back what it looked at, so the digit tests and `skipWhitespace` can inspect a unit that a
// later `readChar` takes. These callers ask `hasMore` first, because `peekChar` raises at the end
// or without an input.
String unitText(char16_t unit) { return String::fromUTF16(&unit, 1); }

}  // namespace

CParserBase::CParserBase() = default;

CParserBase::~CParserBase() = default;

void CParserBase::setInput(IInStream* input) {
    m_input = input ? newObject<CPeekableInStream>(input) : P<CPeekableInStream>();
}

bool CParserBase::hasMore() { return m_input && !m_input->isAtEnd(); }

void CParserBase::skipChars(int32_t n) { m_input->skipFully(n * 2); }

char16_t CParserBase::peekChar() {
    uint8_t bytes[2];
    const int32_t count = m_input ? m_input->peek(bytes, 2) : 0;
    // Ends the peek before any raise, so the bytes stay for the next read; otherwise a further
    // peek would start after them.
    if (m_input)
        m_input->rewindPeek();
    if (count < 2)
        throw CParserBaseException(String("unexpected end of stream"));
    // Low byte first: 0x34 followed by 0x12 gives 0x1234.
    return static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
}

char16_t CParserBase::readChar() {
    uint8_t bytes[2];
    m_input->readFully(bytes, 2);
    return static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
}

void CParserBase::expectChar(char16_t c) {
    if (!hasMore())
        throw CParserBaseException(String("unexspected end of stream"));
    const char16_t found = readChar();
    // The unit is already consumed here, so a mismatch leaves the input one unit further on.
    if (found != c) {
        CStringFormat format(String("exspected char not found: exspected: %s  found: %s"));
        format.doString(unitText(c)).doString(unitText(found));
        throw CParserBaseException(format.toString());
    }
}

void CParserBase::expectCharNoCase(char16_t c) {
    // Only ASCII letters have two forms: 'a' (97) gives 'A' (65). For other units both forms equal
    // `c`.
    const char16_t upper = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    const char16_t lower = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (hasMore()) {
        const char16_t next = peekChar();
        if (next == upper)
            return expectChar(upper);
        if (next == lower)
            return expectChar(lower);
    }
    // Neither form came or the input has ended, so this call raises, naming `c` as it was given.
    expectChar(c);
}

int32_t CParserBase::digitValue(char16_t c, bool raise) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (raise)
        throw CParserBaseException(String("not a number value"));
    return -1;
}

bool CParserBase::isDigit() {
    if (!hasMore())
        return false;
    const char16_t c = peekChar();
    return c >= u'0' && c <= u'9';
}

bool CParserBase::isZeroDigit() { return hasMore() && peekChar() == u'0'; }

bool CParserBase::isNonZeroDigit() {
    if (!hasMore())
        return false;
    const char16_t c = peekChar();
    return c >= u'1' && c <= u'9';
}

// Returns only at some other unit, which stays unread; blanks that run to the end raise, and so
// does an empty input.
void CParserBase::skipWhitespace() {
    while (hasMore()) {
        const char16_t c = peekChar();
        if (c != u'\t' && c != u'\n' && c != u'\r' && c != u' ')
            return;
        skipChars(1);
    }
    throw CParserBaseException(String("end of stream found while advancing ignored chars"));
}

}  // namespace peru
