// peru/string_format.cpp: the incremental formatter. The format is read as
// UTF-8 bytes (a "%" byte never occurs inside a multi-byte character) and the
// output is built as UTF-8, made into a string once the last field is filled.
#include "peru/string_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "peru/object_error.h"
#include "peru/win32/os/c_locale.h"

namespace peru {

namespace {

// "0" counts as a flag, so a leading zero never becomes part of the width: "%05d" is the flag "0"
// and the width 5.
bool isFlag(char c) { return c == '-' || c == '+' || c == '0' || c == ' ' || c == '#'; }

// Compares with the ASCII digits only, so neither the locale nor a byte of a multi-byte character
// can affect it.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The UTF-8 bytes of a string without a copy when it has them already (the
/// code page is UTF-8 here).
bool hasUtf8Bytes(const String& text) {
    return text->hasEncoding(kUTF8EncodingId) || text->hasEncoding(kCodePageEncodingId);
}

}  // namespace

// Once constructed, the object has already copied the text before the first field and parsed that
// field. A format without fields is therefore finished at once and toString() can be called
// directly.
CStringFormat::CStringFormat(const String& format) : m_format(format), m_directive("%") {
    if (!hasUtf8Bytes(m_format))
        m_formatUtf8 = m_format.asUTF8();
    else
        m_formatUtf8 = m_format;
    // Points into the bytes owned by m_formatUtf8, so that member must stay unchanged for as long
    // as the formatter reads the format.
    m_formatData = static_cast<const char*>(m_formatUtf8->getData());
    m_formatLength = static_cast<size_t>(m_formatUtf8->getByteLength());
    goToNextFormatField();
}

CStringFormat::~CStringFormat() = default;

// Runs once at construction and again after each filled field. It clears the previous field,
// copies the literal text up to the next one and either parses that field or, at the end of the
// format, makes the result.
void CStringFormat::goToNextFormatField() {
    if (m_finished)
        return;
    m_kind = EFieldKind::none;
    m_conversion = 0;
    m_widthPending = false;
    m_precisionPending = false;
    // -1 means that no width or precision was given, which differs from an explicit 0: "%.0f" asks
    // for no decimals, while "%f" leaves the choice to the C library.
    m_width = -1;
    m_precision = -1;
    m_zeroPadding = false;
    m_leftJustify = false;
    m_alternateForm = false;
    m_plusSign = false;
    m_spaceSign = false;
    // Collects "%" and the flags only; doDouble() adds width, precision and conversion once they
    // are known.
    m_directive.assign(1, '%');
    copyLiteralText();
    if (m_position < 0) {
        // The size is passed on as an int, so a longer output has to be refused before the cast.
        if (m_output.size() > static_cast<size_t>(INT32_MAX))
            throw CInvalidArgError(String("formatted text too long for '") + m_format + "'",
                                   "CStringFormat::goToNextFormatField");
        m_result = String::fromUTF8(m_output.data(), static_cast<int>(m_output.size()));
        // From here on further calls return at the top of this method, and toString() gives the
        // stored result.
        m_finished = true;
        return;
    }
    parseField();
}

// For "100%% of %d" it appends "100", then one "%", then " of ", and stops with m_position at 9,
// the "%" of the field.
void CStringFormat::copyLiteralText() {
    size_t copyFrom = static_cast<size_t>(m_position);
    for (;;) {
        // The test keeps memchr() from running on an empty rest, as when the format ends in "%%"
        // and copyFrom equals the length.
        const void* found = copyFrom < m_formatLength ? std::memchr(m_formatData + copyFrom, '%',
                                                                    m_formatLength - copyFrom)
                                                      : nullptr;
        if (!found) {
            if (copyFrom < m_formatLength)
                m_output.append(m_formatData + copyFrom, m_formatLength - copyFrom);
            // A negative position marks the end of the format for goToNextFormatField().
            m_position = -1;
            return;
        }
        size_t percent = static_cast<size_t>(static_cast<const char*>(found) - m_formatData);
        m_output.append(m_formatData + copyFrom, percent - copyFrom);
        // A single "%" as the last byte fails the length test and is treated as a field, which
        // parseField() then rejects.
        if (percent + 1 < m_formatLength && m_formatData[percent + 1] == '%') {
            m_output.push_back('%');
            copyFrom = percent + 2;
            continue;
        }
        m_position = static_cast<int64_t>(percent);
        return;
    }
}

// Reads flags, width, precision, size modifier and conversion in this fixed order; a character out
// of place ends up at the conversion switch and raises an error.
void CStringFormat::parseField() {
    const char* text = m_formatData;
    const size_t length = m_formatLength;
    size_t at = static_cast<size_t>(m_position) + 1;
    // Past the end this gives a zero byte, which is no flag, digit or conversion, so each step
    // below stops without its own length test.
    auto current = [&]() -> char { return at < length ? text[at] : '\0'; };
    // Reads a decimal number of at most 31 bits; a longer one is no valid field.
    auto readNumber = [&]() -> int32_t {
        int64_t value = 0;
        while (isDigit(current())) {
            // The limit is tested after every digit, so the 64-bit value cannot overflow however
            // long the number is: 2147483647 is accepted, 2147483648 is not.
            value = value * 10 + (current() - '0');
            if (value > INT32_MAX)
                raiseInvalidFormat();
            ++at;
        }
        return static_cast<int32_t>(value);
    };

    int flagCount = 0;
    while (isFlag(current())) {
        // Repeated flags count too: "%-----d" is accepted, a sixth flag is an error.
        if (++flagCount > 5)
            throw CInvalidArgError(String("too many field flags specified in '") + m_format + "'",
                                   "CStringFormat::goToNextFormatField");
        char flag = current();
        m_leftJustify |= flag == '-';
        m_plusSign |= flag == '+';
        m_zeroPadding |= flag == '0';
        m_spaceSign |= flag == ' ';
        m_alternateForm |= flag == '#';
        m_directive.push_back(flag);
        ++at;
    }

    if (current() == '*') {
        // The width comes with the next integer argument, which takePendingArgument() stores
        // before the field's own value is accepted.
        m_widthPending = true;
        ++at;
    } else if (current() >= '1' && current() <= '9') {
        m_width = readNumber();
    }

    if (current() == '.') {
        ++at;
        if (current() == '*') {
            m_precisionPending = true;
            ++at;
        } else {
            // A "." without digits reads as precision 0, since the number loop then does not run.
            m_precision = readNumber();
        }
    }

    switch (current()) {
    case 'l':
    case 'h': {
        // Skips one modifier or a doubled one, "l", "ll", "h" or "hh". In "%lhd" the "h" is left
        // over and fails as a conversion. Modifiers have no effect on the output, because integers
        // arrive as 64-bit values.
        char modifier = current();
        ++at;
        if (current() == modifier)
            ++at;
        break;
    }
    case 'L':
    case 'z':
    case 'j':
    case 't':
        ++at;
        break;
    case 'I':
        // The length is tested before the two bytes are read; "I" is accepted only as the start of
        // "I64".
        if (at + 2 >= length || text[at + 1] != '6' || text[at + 2] != '4')
            raiseInvalidFormat();
        at += 3;
        break;
    default:
        break;
    }

    EFieldKind kind = EFieldKind::none;
    switch (current()) {
    case 'c':
    case 'C':
        kind = EFieldKind::character;
        break;
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
        kind = EFieldKind::floatingPoint;
        break;
    case 's':
    case 'S':
        kind = EFieldKind::string;
        break;
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        kind = EFieldKind::integer;
        break;
    default:
        // Any other character, or the end of the format.
        raiseInvalidFormat();
    }
    // Kind, conversion and position are stored only after the whole field has been accepted. If
    // parsing throws, the kind stays none and the formatter stays unfinished.
    m_kind = kind;
    m_conversion = current();
    m_position = static_cast<int64_t>(at + 1);
}

// Returns true when the value was used up as a width or precision, in which case the field still
// waits for its own argument. Width goes first: "%*.*f" takes 8, then 2, then the number, and acts
// as "%8.2f".
bool CStringFormat::takePendingArgument(int64_t value) {
    if (!m_widthPending && !m_precisionPending)
        return false;
    // Negative arguments mean 0; otherwise the low 32 bits count, and a
    // value whose low bits are negative as well is taken as 0 too.
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(value));
    // So -3 gives 0, 0x100000005 gives 5, and 0x80000000 gives 0 because its low half is negative.
    int32_t taken = value < 0 || low < 0 ? 0 : low;
    if (m_widthPending) {
        m_width = taken;
        m_widthPending = false;
    } else {
        m_precision = taken;
        m_precisionPending = false;
    }
    return true;
}

// For arguments that cannot serve as a width or precision, that is doubles and strings.
void CStringFormat::checkNothingPending(const char* method) const {
    if (m_widthPending)
        throw CInvalidArgError(String("expected integer value (field width) in '") + m_format + "'",
                               method);
    if (m_precisionPending)
        throw CInvalidArgError(
            String("expected integer value (field precision) in '") + m_format + "'", method);
}

void CStringFormat::doInt(int64_t value, bool isSigned) {
    // While a "*" is open the value belongs to it, whatever the kind of the field, and the
    // formatter must not move on.
    if (takePendingArgument(value))
        return;
    switch (m_kind) {
    case EFieldKind::floatingPoint:
        // An unsigned value goes through uint64_t first; without that, values from 2^63 up would
        // turn negative.
        doDouble(isSigned ? static_cast<double>(value)
                          : static_cast<double>(static_cast<uint64_t>(value)));
        return;
    case EFieldKind::character:
        // Nothing is pending at this point and the kind is character, so doChar() cannot call back
        // into doInt().
        doChar(static_cast<uint32_t>(value));
        return;
    case EFieldKind::integer: {
        // Hexadecimal and octal show the 64-bit pattern without a sign: -1 with "%x" gives sixteen
        // "f" digits.
        bool hexOrOctal = m_conversion == 'x' || m_conversion == 'X' || m_conversion == 'o';
        bool printSigned = isSigned && !hexOrOctal;
        bool negative = printSigned && value < 0;
        uint64_t magnitude = static_cast<uint64_t>(value);
        // Negation is done on the unsigned value, so the smallest int64_t correctly gives 2^63,
        // which has no positive signed counterpart.
        if (negative)
            magnitude = 0 - magnitude;
        formatInteger(magnitude, negative, printSigned);
        goToNextFormatField();
        return;
    }
    default:
        raiseArgumentMismatch("CStringFormat::doInt");
    }
}

void CStringFormat::formatInteger(uint64_t magnitude, bool negative, bool isSigned) {
    const unsigned base = (m_conversion == 'x' || m_conversion == 'X') ? 16
                          : m_conversion == 'o'                        ? 8
                                                                       : 10;
    const char* digitChars = m_conversion == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";

    // The longest case is octal, where 64 bits need 22 digits.
    char reversed[64];
    int count = 0;
    // Digits come out lowest first and are written backwards later. Zero produces none here: its
    // single "0" comes from the minimum of one digit below, and with precision 0 nothing is
    // written for it.
    for (uint64_t rest = magnitude; rest != 0; rest /= base)
        reversed[count++] = digitChars[rest % base];

    // The digit field: prefix, leading zeros and digits; 64-bit so that a
    // precision near the 32-bit limit cannot overflow.
    int64_t digits = m_precision < 0 ? std::max(count, 1) : std::max<int64_t>(count, m_precision);
    int prefix = 0;
    if (m_alternateForm)
        prefix = base == 16 ? 2 : base == 8 ? 1 : 0;
    // Counting the prefix as part of the digit field makes it use up width. "%#06x" with 255 has 2
    // + 2 = 4, is widened to 6 and gives "0x00ff".
    digits += prefix;

    int64_t leftPadding = 0;
    int64_t rightPadding = 0;
    if (digits < m_width) {
        int64_t padding = m_width - digits;
        // "-" is tested first, so it overrides the "0" flag.
        if (m_leftJustify)
            rightPadding = padding;
        else if (m_zeroPadding)
            digits = m_width;
        else
            leftPadding = padding;
    }

    m_output.append(static_cast<size_t>(leftPadding), ' ');
    // "+" takes precedence over the blank flag, and a value printed as unsigned gets neither.
    if (isSigned) {
        if (negative)
            m_output.push_back('-');
        else if (m_plusSign)
            m_output.push_back('+');
        else if (m_spaceSign)
            m_output.push_back(' ');
    }
    if (prefix > 0) {
        m_output.push_back('0');
        // The conversion letter doubles as the prefix letter, giving "0x" or "0X".
        if (prefix == 2)
            m_output.push_back(m_conversion);
    }
    // Never negative, as `digits` started at no less than prefix plus count and can only have
    // grown.
    m_output.append(static_cast<size_t>(digits - prefix - count), '0');
    for (int i = count - 1; i >= 0; --i)
        m_output.push_back(reversed[i]);
    m_output.append(static_cast<size_t>(rightPadding), ' ');
}

void CStringFormat::doDouble(double value) {
    checkNothingPending("CStringFormat::doDouble");
    if (m_kind != EFieldKind::floatingPoint)
        raiseArgumentMismatch("CStringFormat::doDouble");

    // Puts the field together again for the C library from the flags and the final numbers, so
    // "%-*.*f" with 8 and 3 becomes "%-8.3f". Size modifiers were never stored and do not appear.
    std::string directive = m_directive;
    if (m_width >= 0)
        directive += std::to_string(m_width);
    if (m_precision >= 0) {
        directive += '.';
        directive += std::to_string(m_precision);
    }
    directive += m_conversion;

    // Room for the longest text the field can give: the integer part of
    // DBL_MAX has 309 digits with "f", and "g" may fall back to it.
    int64_t integerRoom = m_conversion == 'e' || m_conversion == 'E' ? 1 : 308;
    // "%.2f" without a width reserves 308 + 3 + 21 = 332 bytes; "%10.3e" reserves 10 + 4 + 21 + 21
    // = 56. The sum is 64-bit because width and precision may each be near the 32-bit limit.
    int64_t room = std::max<int64_t>(m_width, integerRoom) +
                   (m_precision >= 0 ? int64_t{m_precision} + 1 : 21) + 21 +
                   (m_conversion == 'f' ? 0 : 21);
    // The C library cannot give a text longer than an int can count.
    if (room > INT32_MAX)
        raiseInvalidFormat("CStringFormat::doDouble");
    // The buffer is kept between fields and is not shrunk here, so later fields can reuse it.
    if (m_workBuffer.size() < static_cast<size_t>(room))
        m_workBuffer.resize(static_cast<size_t>(room));
    int length = win32::os::formatDoubleInCLocale(&m_workBuffer[0], m_workBuffer.size(),
                                                  directive.c_str(), value);
    // A length equal to the buffer size already means a cut text, since the terminator needs a
    // byte as well. The buffer is then enlarged to fit and the number formatted again.
    if (length >= 0 && static_cast<size_t>(length) >= m_workBuffer.size()) {
        m_workBuffer.resize(static_cast<size_t>(length) + 1);
        length = win32::os::formatDoubleInCLocale(&m_workBuffer[0], m_workBuffer.size(),
                                                  directive.c_str(), value);
    }
    if (length < 0)
        raiseInvalidFormat("CStringFormat::doDouble");
    // Only `length` bytes are taken; the rest of the buffer may hold text from an earlier field.
    m_output.append(m_workBuffer.data(), static_cast<size_t>(length));
    goToNextFormatField();
}

void CStringFormat::doChar(uint32_t code) {
    // A character given to an integer field prints its code, so "A" with "%d" gives 65, and it can
    // also fill an open "*".
    if (m_kind == EFieldKind::integer || m_widthPending || m_precisionPending) {
        doInt(static_cast<int64_t>(code), true);
        return;
    }
    if (m_kind != EFieldKind::character)
        raiseArgumentMismatch("CStringFormat::doChar");
    // One byte of output is enough only up to 127. The kind has to change before the call because
    // doString() accepts text fields only; doString() then also moves on to the next field.
    if (code > 127) {
        // Beyond ASCII the field acts as a text field of one character.
        m_kind = EFieldKind::string;
        doString(String::fromUTF32(&code, 1));
        return;
    }
    formatCharacter(code);
    goToNextFormatField();
}

void CStringFormat::formatCharacter(uint32_t code) {
    // As printf's "%c": padded with blanks to the width (the "0" flag and the
    // precision do nothing), on the right with "-".
    int64_t padding = m_width > 1 ? m_width - 1 : 0;
    if (!m_leftJustify)
        m_output.append(static_cast<size_t>(padding), ' ');
    // doChar() passes only codes up to 127 here, and in UTF-8 such a character is the single byte
    // with that value.
    m_output.push_back(static_cast<char>(code));
    if (m_leftJustify)
        m_output.append(static_cast<size_t>(padding), ' ');
}

CStringFormat& CStringFormat::doString(const String& text) {
    checkNothingPending("CStringFormat::doString");
    if (m_kind != EFieldKind::string)
        raiseArgumentMismatch("CStringFormat::doString");
    // Width and precision are measured in characters, not in UTF-8 bytes, so "é" fills one place.
    int length = text->getLength();
    if (m_precision >= 0 && m_precision < length) {
        // A cut text gets no padding at all.
        appendText(text.substring(0, m_precision));
    } else {
        int64_t padding = m_width > length ? m_width - length : 0;
        // The "0" flag works for text as well: "%05s" with "ab" gives "000ab".
        char fill = m_zeroPadding ? '0' : ' ';
        if (!m_leftJustify)
            m_output.append(static_cast<size_t>(padding), fill);
        appendText(text);
        if (m_leftJustify)
            m_output.append(static_cast<size_t>(padding), fill);
    }
    goToNextFormatField();
    // Returning the formatter lets calls be chained.
    return *this;
}

void CStringFormat::appendText(const String& text) {
    // The local string keeps converted bytes alive until they have been appended.
    String bytes = hasUtf8Bytes(text) ? text : text.asUTF8();
    m_output.append(static_cast<const char*>(bytes->getData()),
                    static_cast<size_t>(bytes->getByteLength()));
}

// Throws until every field has been filled; afterwards it can be called repeatedly and returns the
// same stored text.
String CStringFormat::toString() const {
    if (!m_finished || m_kind != EFieldKind::none || m_widthPending || m_precisionPending)
        throw CInvalidObjectStateError("CStringFormat: not all parameters have been pushed in yet.",
                                       nullptr);
    return m_result;
}

// Has the same condition as toString(), so it throws while a field is still open.
String CStringFormat::getDescription() const { return toString(); }

void CStringFormat::raiseInvalidFormat(const char* method) const {
    throw CInvalidArgError(String("invalid format string in '") + m_format + "'", method);
}

void CStringFormat::raiseArgumentMismatch(const char* method) const {
    throw CInvalidArgError(String("argument does not fit the field's format in '") + m_format + "'",
                           method);
}

}  // namespace peru
