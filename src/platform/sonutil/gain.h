// sonutil/gain.h: the level difference as the normaliser's gain value.
#pragma once

namespace sonutil {

/// The integer multiplier that scales 16-bit samples by the linear gain of
/// deltaDB (clamped to +-20 dB, non-finite as 0): round(G * 65536).
long gainMultiplier(double deltaDB);

/// The value whose normaliser formula trunc(v / 32767 * 65535 - 32767) gives
/// gainMultiplier(deltaDB). Half a step above the exact value, so that
/// rounding in the caller's double arithmetic cannot truncate one below.
double deltaToGainValue(double deltaDB);

}  // namespace sonutil
