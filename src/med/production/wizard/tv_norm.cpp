// med/production/wizard/tv_norm.cpp
#include "med/production/wizard/tv_norm.h"

#include <algorithm>
#include <array>

#include "peru/win32/os/country_code.h"

namespace med {

// Chooses a TV norm from a telephone country code, looked up in a short fixed table.
bool isNtscCountry(int countryCode) {
    static constexpr std::array<int, 15> kNtscCodes = {1,  2,  51, 52,  55,  56,  57, 58,
                                                       63, 81, 82, 263, 591, 593, 886};
    // Both bounds count: 501 and 507 are NTSC, 508 goes on to the table and is not found.
    if (countryCode >= 501 && countryCode <= 507)
        return true;
    return std::find(kNtscCodes.begin(), kNtscCodes.end(), countryCode) != kNtscCodes.end();
}

int32_t getDefaultVideoNorm() {
    return isNtscCountry(peru::win32::os::getUserCountryCode()) ? kVideoNormNtsc
                                                                 : kVideoNormPal;
}

}  // namespace med
