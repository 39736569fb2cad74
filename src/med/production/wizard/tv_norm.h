// med/production/wizard/tv_norm.h: the TV system the production wizard proposes
// from the user's country (the telephone category of the locale).
#pragma once

#include <cstdint>

#include "med_production_export.h"

namespace med {

/// The TV norm settings' values.
constexpr int32_t kVideoNormPal = 1;
constexpr int32_t kVideoNormNtsc = 2;

/// True for the dialling codes of the countries that broadcast NTSC.
MED_PRODUCTION_EXPORT bool isNtscCountry(int countryCode);
/// NTSC for an NTSC country, else PAL (also without a usable locale).
MED_PRODUCTION_EXPORT int32_t getDefaultVideoNorm();

}  // namespace med
