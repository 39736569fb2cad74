#include "peru/win32/os/measurement_system.h"

#include <langinfo.h>
#include <locale.h>

namespace peru::win32::os {

int getMeasurementSystem() {
    // Only the measurement category: the rest of the process's locale stays.
    locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return 0;
    const char* answer = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    const int system = answer && answer[0] == 2 ? 2 : 1;
    freelocale(locale);
    return system;
}

}  // namespace peru::win32::os
