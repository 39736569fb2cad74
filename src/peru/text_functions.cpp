// peru/text_functions.cpp: comparisons and lengths of zero-terminated texts.
#include "peru/text_functions.h"

#include <cstring>

#include "peru/case_tables.h"

namespace peru {

namespace {

/// The C runtime's tolower applied to a UTF-16 unit is undefined beyond a
/// byte; only ASCII letters are folded, which is what it does in the "C"
/// locale.
char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

}  // namespace

int wideCompareNoCaseCrt(const char16_t* a, const char16_t* b) {
    for (;; ++a, ++b) {
        if (*a == 0)
            return *b == 0 ? 0 : -1;
        if (*b == 0)
            return 1;
        auto left = static_cast<int8_t>(asciiLower(*a) & 0xFF);
        auto right = static_cast<int8_t>(asciiLower(*b) & 0xFF);
        if (left != right)
            return left < right ? -1 : 1;
    }
}

int wideCompareNoCase(const char16_t* a, const char16_t* b) {
    for (;; ++a, ++b) {
        if (*a == 0)
            return *b == 0 ? 0 : -1;
        if (*b == 0)
            return 1;
        auto left = static_cast<uint32_t>(toLowerCaseChar(*a));
        auto right = static_cast<uint32_t>(toLowerCaseChar(*b));
        if (left != right)
            return left < right ? -1 : 1;
    }
}

int textLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

}  // namespace peru
