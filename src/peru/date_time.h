// peru/date_time.h: `SDateTime`, the date-time record that the toolkit's
// date-time picker hands to and takes from its users.
#pragma once

#include <cstdint>

namespace peru {

/// A calendar date or a time of day. A date picker fills year, month and
/// day; a time picker hour, minute, second and millisecond; the rest stays
/// 0. The seven reserved fields are zeroed and never read.
struct SDateTime {
    int32_t year = 0;
    int32_t month = 0;  // 1 to 12
    int32_t day = 0;    // 1 to 31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    int32_t reserved[7] = {};

    friend bool operator==(const SDateTime& a, const SDateTime& b) {
        if (a.year != b.year || a.month != b.month || a.day != b.day || a.hour != b.hour ||
            a.minute != b.minute || a.second != b.second || a.millisecond != b.millisecond)
            return false;
        for (int i = 0; i < 7; ++i)
            if (a.reserved[i] != b.reserved[i])
                return false;
        return true;
    }
    friend bool operator!=(const SDateTime& a, const SDateTime& b) { return !(a == b); }
};

}  // namespace peru
