// peru/win32/os/c_locale.cpp: the "C" locale object and the calls made under
// it.
#include "peru/win32/os/c_locale.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

/// Made once and kept for the life of the process (a handle that is never
/// changed, so any thread may use it).
locale_t cLocale() {
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (!made)
            raiseErrno("newlocale(\"C\")", errno);
        return made;
    }();
    return locale;
}

/// Switches the calling thread to the "C" locale for its lifetime.
class CCLocaleScope {
public:
    CCLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CCLocaleScope() { uselocale(m_previous); }
    CCLocaleScope(const CCLocaleScope&) = delete;
    CCLocaleScope& operator=(const CCLocaleScope&) = delete;

private:
    locale_t m_previous;
};

}  // namespace

int formatDoubleInCLocale(char* buffer, size_t size, const char* spec, double value) {
    CCLocaleScope scope;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int length = std::snprintf(buffer, size, spec, value);
#pragma GCC diagnostic pop
    return length < 0 ? -1 : length;
}

double parseDoubleInCLocale(const char* text, const char** end) {
    char* stop = nullptr;
    double value = strtod_l(text, &stop, cLocale());
    if (end)
        *end = stop;
    return value;
}

}  // namespace peru::win32::os
