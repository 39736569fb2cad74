// crashhandler/report_text.cpp: bounded appends and number formatting.
#include "crashhandler/report_text.h"

#include <cmath>

namespace crashhandler {

// The buffer is never grown and holds no terminator, so data() is only meaningful together with
// length().
CReportText::CReportText(size_t capacity) : m_data(new char[capacity]), m_capacity(capacity) {}

CReportText::~CReportText() { delete[] m_data; }

// Every append ends here, so this one bound protects the buffer. The nested call passes "\r" and
// goes no deeper. With one byte left, a line end keeps its "\r" and loses its "\n".
void CReportText::appendChar(char c) {
    if (c == '\n')
        appendChar('\r');
    if (m_length < m_capacity)
        m_data[m_length++] = c;
}

void CReportText::append(const char* text) {
    for (; text && *text; ++text)
        appendChar(*text);
}

// Text longer than the width is not cut; null gives only the spaces.
void CReportText::appendPadded(const char* text, size_t width) {
    size_t length = 0;
    while (text && text[length])
        ++length;
    for (; length < width; ++length)
        appendChar(' ');
    append(text);
}

// Digits above the requested count are lost: 0x12345 with 4 digits gives "2345". Shifting by 64 or
// more is undefined, hence the literal zeros there.
void CReportText::appendHex(uint64_t value, int digits) {
    static const char kDigits[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        appendChar(shift < 64 ? kDigits[(value >> shift) & 0xF] : '0');
}

void CReportText::appendDecimal(int64_t value) {
    char digits[24];
    int count = 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        appendChar('-');
    while (count > 0)
        appendChar(digits[--count]);
}

// Scales the value to one digit before the point, then prints it as an integer. 12345.678 has
// exponent 4, becomes 1.2345678, then mantissa 1234568, and prints "1.234568e+04".
void CReportText::appendScientific(double value) {
    if (std::isnan(value)) {
        append(std::signbit(value) ? "-nan" : "nan");
        return;
    }
    // Tests the sign bit, so negative zero keeps its minus.
    if (std::signbit(value)) {
        appendChar('-');
        value = -value;
    }
    if (std::isinf(value)) {
        append("inf");
        return;
    }
    int exponent = 0;
    // Zero has no finite logarithm and keeps exponent 0.
    if (value != 0.0) {
        exponent = static_cast<int>(std::floor(std::log10(value)));
        // Denormals: 10^exponent itself would underflow to zero.
        if (exponent < -300)
            value *= 1e300;
        value /= std::pow(10.0, exponent < -300 ? exponent + 300 : exponent);
        // log10 may land one off near powers of ten.
        if (value >= 10.0) {
            value /= 10.0;
            ++exponent;
        } else if (value < 1.0) {
            value *= 10.0;
            --exponent;
        }
    }
    // Seven significant digits, rounded; rounding may carry into a new digit.
    auto mantissa = static_cast<int64_t>(std::llround(value * 1e6));
    // 9.9999996 rounds to 10000000, which becomes 1000000 with the exponent raised to 1.
    if (mantissa >= 10000000) {
        mantissa /= 10;
        ++exponent;
    }
    appendDecimal(mantissa / 1000000);
    appendChar('.');
    for (int64_t unit = 100000; unit > 0; unit /= 10)
        appendChar(static_cast<char>('0' + mantissa / unit % 10));
    appendChar('e');
    appendChar(exponent < 0 ? '-' : '+');
    if (exponent > -10 && exponent < 10)
        appendChar('0');
    appendDecimal(exponent < 0 ? -exponent : exponent);
}

}  // namespace crashhandler
