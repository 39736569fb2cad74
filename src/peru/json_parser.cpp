// peru/json_parser.cpp: the JSON parser.
#include "peru/json_parser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "peru/json_parser_error.h"
#include "peru/object_error.h"
#include "peru/parser_base_exception.h"
#include "peru/string_format.h"
#include "peru/string_in_stream.h"
#include "peru/variant.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"

namespace peru {

class CJsonParser::CDepthGuard {
public:
    explicit CDepthGuard(int32_t& depth) : m_depth(depth) {
        if (++m_depth > kMaxDepth) {
            --m_depth;
            throw CJsonParserError(String("nesting too deep"));
        }
    }
    ~CDepthGuard() { --m_depth; }
    CDepthGuard(const CDepthGuard&) = delete;
    CDepthGuard& operator=(const CDepthGuard&) = delete;

private:
    int32_t& m_depth;
};

CJsonParser::CJsonParser() = default;

CJsonParser::~CJsonParser() = default;

P<IVariant> CJsonParser::parse(const String& text) {
    // The null string reads as an empty text.
    String units = text->isNull() ? String(u"") : text.toUTF16();
    P<IInStream> input = newObject<CStringInStream>(static_cast<const char16_t*>(units->getData()));
    return parse(input.get());
}

P<IVariant> CJsonParser::parseText(const String& text) {
    P<CJsonParser> parser = newObject<CJsonParser>();
    return parser->parse(text);
}

P<IVariant> CJsonParser::parse(IInStream* input) {
    if (!input)
        throw CInvalidArgError("input", "CJsonParser::parse", this);
    setInput(input);
    m_depth = 0;
    while (hasMore()) {
        const char16_t c = peekChar();
        if (c == u'{')
            return parseObject();
        if (c == u'[')
            return parseArray();
        skipChars(1);
    }
    peekChar();  // raises "unexpected end of stream"
    return nullptr;
}

P<IVariant> CJsonParser::parseValue() {
    skipWhitespace();
    const char16_t c = peekChar();
    if (c == u'"')
        return parseString();
    if (c == u'-' || (c >= u'0' && c <= u'9'))
        return parseNumber();
    if (c == u't' || c == u'T' || c == u'f' || c == u'F')
        return parseBoolean();
    if (c == u'{')
        return parseObject();
    if (c == u'[')
        return parseArray();
    if (c == u'n' || c == u'N')
        return parseNull();
    throw CJsonParserError(String("unknown object for parse value"));
}

P<IVariant> CJsonParser::parseObject() {
    CDepthGuard depth(m_depth);
    skipWhitespace();
    expectChar(u'{');
    P<CVariantMap> map = newObject<CVariantMap>();
    skipWhitespace();
    if (peekChar() == u'}') {
        skipChars(1);
        return map;
    }
    for (;;) {
        skipWhitespace();
        P<IVariant> key = parseString();
        if (!key)
            throw CJsonParserError(String("could not parse key"));
        skipWhitespace();
        expectChar(u':');
        skipWhitespace();
        P<IVariant> value = parseValue();
        if (!value)
            throw CJsonParserError(String("unknown value in stream"));
        map->put(key->toString(), value.get());
        skipWhitespace();
        if (peekChar() != u',')
            break;
        skipChars(1);
    }
    skipWhitespace();
    expectChar(u'}');
    return map;
}

P<IVariant> CJsonParser::parseArray() {
    CDepthGuard depth(m_depth);
    skipWhitespace();
    expectChar(u'[');
    skipWhitespace();
    P<CVariantArray> array = newObject<CVariantArray>();
    if (peekChar() == u']') {
        skipChars(1);
        return array;
    }
    std::vector<P<IVariant>> elements;
    elements.push_back(parseValue());
    skipWhitespace();
    while (peekChar() == u',') {
        skipChars(1);
        elements.push_back(parseValue());
        skipWhitespace();
    }
    array->addAll(elements);
    expectChar(u']');
    return array;
}

P<IVariant> CJsonParser::parseString() {
    skipWhitespace();
    expectChar(u'"');
    if (!hasMore())
        throw CJsonParserError(String("unexspected end of stream"));
    if (peekChar() == u'"') {
        skipChars(1);
        return newObject<CVariantString>(String(u""));
    }
    std::u16string text;
    bool escaped = false;
    for (;;) {
        const char16_t c = readChar();
        if (escaped) {
            escaped = false;
            switch (c) {
            case u'"':
            case u'/':
            case u'\\':
                text += c;
                break;
            case u'u':
            case u'U':
                text += readUnicodeEscape();
                break;
            case u'b':
                text += u'\b';
                break;
            case u'f':
                text += u'\f';
                break;
            case u'n':
                text += u'\n';
                break;
            case u'r':
                text += u'\r';
                break;
            case u't':
                text += u'\t';
                break;
            default: {
                CStringFormat format(String("unknown char in excaped string: %s"));
                format.doString(String::fromUTF16(&c, 1));
                throw CJsonParserError(format.toString());
            }
            }
        } else if (c == u'\\') {
            escaped = true;
            if (!hasMore())
                throw CJsonParserError(String("unexspected end of stream"));
            continue;
        } else {
            text += c;
        }
        if (!hasMore())
            throw CJsonParserError(String("unexspected end of stream"));
        if (peekChar() == u'"')
            break;
    }
    expectChar(u'"');
    return newObject<CVariantString>(
        String::fromUTF16(text.c_str(), static_cast<int>(text.size())));
}

char16_t CJsonParser::readUnicodeEscape() {
    uint8_t bytes[8];
    if (getInput()->read(bytes, 8) < 8)
        throw CJsonParserError(String("stream size to small for reading unicode char"));
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        uint32_t digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else
            throw CJsonParserError(String("could not parse unicode escaped string"));
        value = value * 16 + digit;
    }
    return static_cast<char16_t>(value);
}

P<IVariant> CJsonParser::parseNumber() {
    // The digits are also collected as text so that the double value is
    // the correctly rounded one; the kind of the result follows the integer
    // part, the size of the fraction and the exponent.
    std::string digits;
    bool negative = false;
    if (peekChar() == u'-') {
        negative = true;
        skipChars(1);
    }
    int64_t integerPart = 0;
    bool integerOverflow = false;
    if (isZeroDigit()) {
        skipChars(1);
        digits += '0';
    } else if (isNonZeroDigit()) {
        while (isDigit()) {
            const int32_t digit = digitValue(peekChar(), true);
            skipChars(1);
            digits += static_cast<char>('0' + digit);
            if (integerPart > (std::numeric_limits<int64_t>::max() - digit) / 10)
                integerOverflow = true;
            else
                integerPart = integerPart * 10 + digit;
        }
    }
    if (digits.empty())
        digits += '0';
    double fraction = 0;
    if (hasMore() && peekChar() == u'.') {
        skipChars(1);
        digits += '.';
        double scale = 0.1;
        while (isDigit()) {
            const int32_t digit = digitValue(peekChar(), true);
            skipChars(1);
            digits += static_cast<char>('0' + digit);
            fraction += digit * scale;
            scale /= 10;
        }
    }
    bool hasExponent = false;
    int32_t exponent = 0;
    if (hasMore() && (peekChar() == u'e' || peekChar() == u'E')) {
        skipChars(1);
        hasExponent = true;
        bool exponentNegative = false;
        if (hasMore() && peekChar() == u'-') {
            exponentNegative = true;
            skipChars(1);
        }
        if (hasMore() && peekChar() == u'+')
            skipChars(1);
        while (isDigit()) {
            const int32_t digit = digitValue(peekChar(), true);
            skipChars(1);
            if (exponent < 100000)  // far beyond any double
                exponent = exponent * 10 + digit;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (hasExponent)
        digits += "e" + std::to_string(exponent);
    double value = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec == std::errc::result_out_of_range)
        value = exponent < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (negative)
        value = -value;

    const bool smallFraction = fraction < 0.00001;
    const bool integerExponent = !hasExponent || exponent == 0 || exponent == 1 ||
                                 (exponent == -1 && std::trunc(value) == value);
    if (smallFraction && integerExponent && !integerOverflow) {
        // Truncated toward zero; values beyond 32 bits stay doubles.
        const double magnitude =
            hasExponent && exponent != 0 ? std::trunc(std::fabs(value)) : double(integerPart);
        const double whole = negative ? -magnitude : magnitude;
        if (whole >= std::numeric_limits<int32_t>::min() &&
            whole <= std::numeric_limits<int32_t>::max())
            return newObject<CVariantInteger>(static_cast<int32_t>(whole));
    }
    return newObject<CVariantDouble>(value);
}

P<IVariant> CJsonParser::parseBoolean() {
    peekChar();
    char16_t word[4];
    uint8_t bytes[8];
    getInput()->readFully(bytes, 8);
    for (int i = 0; i < 4; ++i)
        word[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    const std::u16string text(word, 4);
    if (text == u"true")
        return newObject<CVariantBoolean>(true);
    if (text == u"fals" && hasMore() && peekChar() == u'e') {
        skipChars(1);
        return newObject<CVariantBoolean>(false);
    }
    throw CJsonParserError(String("could not parse boolean value"));
}

P<IVariant> CJsonParser::parseNull() {
    try {
        expectCharNoCase(u'n');
        expectCharNoCase(u'u');
        expectCharNoCase(u'l');
        expectCharNoCase(u'l');
    } catch (const CParserBaseException& error) {
        throw CJsonParserError(error.getText());
    }
    return newObject<CVariantNull>();
}

}  // namespace peru
