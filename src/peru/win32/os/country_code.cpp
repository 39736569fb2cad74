/*
 * Answers the dialling code from the environment's telephone locale, read anew at each call,
 * unless an override of 0 or more is stored.
 */
#include "peru/win32/os/country_code.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>

namespace peru::win32::os {

namespace {

// A value of -1 means no override, since 0 is itself an answer that can be forced.
std::atomic<int> g_override{-1};

}  // namespace

int getUserCountryCode() {
    const int forced = g_override.load();
    if (forced >= 0)
        return forced;
    // Only the telephone category: the rest of the process's locale stays.
    locale_t locale = newlocale(LC_TELEPHONE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return 0;
    const char* prefix = nl_langinfo_l(_NL_TELEPHONE_INT_PREFIX, locale);
    char* end = nullptr;
    const long code = prefix ? std::strtol(prefix, &end, 10) : 0;
    freelocale(locale);
    return end && end != prefix && *end == '\0' && code > 0 && code < 100000 ? int(code) : 0;
}

// Every negative code is stored as -1, so -5 ends the override too.
void setUserCountryCodeForTesting(int code) { g_override.store(code < 0 ? -1 : code); }

}  // namespace peru::win32::os
