// peru/wxutil/number_texts.cpp: number texts that do not depend on the locale.
#include "peru/wxutil/number_texts.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <string>

#include "peru/wxutil/wx_string.h"

namespace wxutil {

long stringToLong(const wxString& text, long defaultValue) {
    long value = 0;
    return text.ToLong(&value, 10) ? value : defaultValue;
}

wxString intToString(int value) { return wxString::FromAscii(std::to_string(value).c_str()); }

double stringToDouble(const wxString& text, double defaultValue) {
    if (text.empty())
        return defaultValue;
    try {
        return peru::String::toDouble(fromWxString(text));
    } catch (...) {
        // Not a number: the caller asked for its default in that case.
        return defaultValue;
    }
}

wxString doubleToString(double value) {
    // 309 digits before the point at most, a sign, the point and six decimals.
    char buffer[330];
    std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString getDecimalSeparator() {
    const lconv* conventions = std::localeconv();
    if (!conventions || !conventions->decimal_point || !*conventions->decimal_point)
        return ".";
    return wxString::FromUTF8(conventions->decimal_point);
}

wxString formatDuration(int seconds) {
    const int s = seconds % 60;
    const int m = (seconds / 60) % 60;
    const int h = seconds / 3600;
    char buffer[40];
    if (h > 0)
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", h, m, s);
    else
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d", m, s);
    return wxString::FromAscii(buffer);
}

}  // namespace wxutil
