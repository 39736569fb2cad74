// platform/dskb/medium.h: medium codes: the groups callers rely on, and the
// code of a libburn profile.
#pragma once

#include <cstdint>

namespace dskb2 {

/// Codes 3, 5, 7, 9 and 14.
bool isRewritableMedium(int32_t medium);
/// The kB/s of speed 1x on the medium (libburn's unit of speed).
double baseSpeedKbs(int32_t medium);
/// Our code for an MMC profile number (libburn's burn_disc_get_profile);
/// -1 for a profile we have no code for.
int32_t mediumOfProfile(int profile);

}  // namespace dskb2
