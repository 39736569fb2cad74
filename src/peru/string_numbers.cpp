// peru/string_numbers.cpp: number texts and parsing, the `String` members
// declared in the "number texts and parsing" block of string.h. Nothing here
// follows the process's locale: the toolkit may set LC_NUMERIC to the user's
// language, but number texts in files and settings must read back anywhere.
#include "peru/string.h"

#include <charconv>
#include <string>
#include <type_traits>

#include "peru/localize.h"
#include "peru/parse_error.h"
#include "peru/win32/os/c_locale.h"

namespace peru {

namespace {

[[noreturn]] void raiseIntegerError() { throw CParseError("Error parsing integer."); }

[[noreturn]] void raiseDoubleError() {
    throw CParseError(localize("peru.CDouble.parseError", "Error parsing floating point value."));
}

/// An ASCII text (at most `N` bytes) as a new UTF-16 string.
template <size_t N> String utf16Of(const char (&text)[N], size_t length) {
    char16_t units[N];
    for (size_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(text[i]);
    return String::fromUTF16(units, static_cast<int>(length));
}

/// 0 to 35 for a digit of any base up to 36, else -1.
int digitValue(uint32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'z')
        return static_cast<int>(c - 'a' + 10);
    return -1;
}

/// The unsigned digit reader; raises when no digit is read or when the
/// value does not fit `T`.
template <class T> T readDigits(const String& text, int* count, int base) {
    const IString* string = text.get();
    const int length = string->getLength();
    SStringPosition position;
    T value = 0;
    int digits = 0;
    while (digits < length) {
        int digit = digitValue(string->getNextChar(position));
        if (digit < 0 || digit >= base)
            break;
        if (__builtin_mul_overflow(value, static_cast<T>(base), &value) ||
            __builtin_add_overflow(value, static_cast<T>(digit), &value))
            raiseIntegerError();
        ++digits;
    }
    if (digits == 0)
        raiseIntegerError();
    if (count)
        *count = digits;
    return value;
}

/// The signed digit reader: an optional sign, then the unsigned reader; the
/// result is the two's complement of the unsigned value.
template <class TSigned> TSigned readSigned(const String& text, int* count, int base) {
    using TUnsigned = std::make_unsigned_t<TSigned>;
    uint32_t first = text->getCharChecked(0);
    if (first != '-' && first != '+')
        return static_cast<TSigned>(readDigits<TUnsigned>(text, count, base));
    TUnsigned value = readDigits<TUnsigned>(text.substring(1), count, base);
    if (count)
        ++*count;
    return static_cast<TSigned>(first == '-' ? 0 - value : value);
}

template <class T>
T readWhole(T (*reader)(const String&, int*, int), const String& text, int base) {
    int count = 0;
    T value = reader(text, &count, base);
    if (count != text->getLength())
        raiseIntegerError();
    return value;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

/// A decimal number at the start of a text: [sign] digits [. digits]
/// [exponent letter [sign] digits]. `length` counts every sign, separator,
/// letter and digit read (all one byte); `number` is the same number in the
/// form the C library reads ("e" for the exponent, which is left out when it
/// has no digits).
struct SDecimalNumber {
    bool valid = false;
    int length = 0;
    std::string number;
};

SDecimalNumber scanDecimal(const char* text) {
    SDecimalNumber result;
    const char* p = text;
    if (*p == '-' || *p == '+') {
        if (*p == '-')
            result.number.push_back('-');
        ++p;
    }
    bool sawDigit = false;
    for (; isDecimalDigit(*p); ++p) {
        result.number.push_back(*p);
        sawDigit = true;
    }
    if (*p == '.') {
        result.number.push_back('.');
        ++p;
        for (; isDecimalDigit(*p); ++p) {
            result.number.push_back(*p);
            sawDigit = true;
        }
    }
    if (!sawDigit)
        return result;
    result.valid = true;
    if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
        ++p;
        std::string exponent("e");
        if (*p == '-' || *p == '+')
            exponent.push_back(*p++);
        const char* firstDigit = p;
        for (; isDecimalDigit(*p); ++p)
            exponent.push_back(*p);
        // An exponent without digits is read over but means nothing.
        if (p != firstDigit)
            result.number += exponent;
    }
    result.length = static_cast<int>(p - text);
    return result;
}

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

String String::fromInt(int value) {
    char text[16];
    auto result = std::to_chars(text, text + sizeof(text), value);
    return utf16Of(text, static_cast<size_t>(result.ptr - text));
}

String String::fromInt64(int64_t value) {
    char text[24];
    auto result = std::to_chars(text, text + sizeof(text), value);
    return utf16Of(text, static_cast<size_t>(result.ptr - text));
}

String String::fromDouble(double value) {
    // The shortest-digits mode with precision 6 is printf's "%g" in the "C"
    // locale, which never needs more than 13 characters.
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    return utf16Of(text, static_cast<size_t>(result.ptr - text));
}

uint32_t String::parseUInt(const String& text, int* count, int base) {
    return readDigits<uint32_t>(text, count, base);
}

int32_t String::parseInt(const String& text, int* count, int base) {
    return readSigned<int32_t>(text, count, base);
}

uint64_t String::parseUInt64(const String& text, int* count, int base) {
    return readDigits<uint64_t>(text, count, base);
}

int64_t String::parseInt64(const String& text, int* count, int base) {
    return readSigned<int64_t>(text, count, base);
}

double String::parseDouble(const String& text, int* count) {
    uint32_t first = text->getCharChecked(0);
    if (first == ' ' || first == '\t')
        raiseDoubleError();
    String bytes = text.toCodePage();
    const char* data = static_cast<const char*>(bytes->getData());

    // The value as the C library's atof finds it: after any other white
    // space, the longest number there is, 0 when there is none.
    const char* start = data;
    while (isCSpace(*start))
        ++start;
    SDecimalNumber number = scanDecimal(start);
    double value =
        number.valid ? win32::os::parseDoubleInCLocale(number.number.c_str(), nullptr) : 0.0;

    // The text itself must start with the number whenever the value alone
    // cannot tell (0) or the caller wants the count.
    if (value == 0 || count) {
        SDecimalNumber whole = start == data ? number : scanDecimal(data);
        if (!whole.valid)
            raiseDoubleError();
        if (count)
            *count = whole.length;
    }
    return value;
}

uint32_t String::toUInt(const String& text, int base) {
    return readWhole(&String::parseUInt, text, base);
}

int32_t String::toInt(const String& text, int base) {
    return readWhole(&String::parseInt, text, base);
}

uint64_t String::toUInt64(const String& text, int base) {
    return readWhole(&String::parseUInt64, text, base);
}

int64_t String::toInt64(const String& text, int base) {
    return readWhole(&String::parseInt64, text, base);
}

double String::toDouble(const String& text) {
    int count = 0;
    double value = parseDouble(text, &count);
    if (count != text->getLength())
        raiseDoubleError();
    return value;
}

}  // namespace peru
