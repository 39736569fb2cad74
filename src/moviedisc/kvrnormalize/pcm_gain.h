// moviedisc/kvrnormalize/pcm_gain.h: the normaliser's fixed gain formula and
// the scaling of a block of samples with it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "moviedisc_kvrnormalize_export.h"

namespace moviedisc::kvrnormalize {

/// The 16-bit multiplier of a gain factor: trunc(gain x 65535 - 32767), so
/// gain 1.0 gives 32768. A gain that is not a finite number gives 65536
/// (samples unchanged); the result is kept within +-2^31.
MOVIEDISC_KVRNORMALIZE_EXPORT int64_t pcm16Multiplier(double gain);
/// The 8-bit multiplier: trunc(gain x 255 - 128); not finite gives 256.
MOVIEDISC_KVRNORMALIZE_EXPORT int64_t pcm8Multiplier(double gain);

/// Writes each signed 16-bit little-endian sample s of `in` as (s x c) >> 16,
/// saturated to 16 bits, to `out` (which may be `in`). A trailing odd byte is
/// copied unchanged.
MOVIEDISC_KVRNORMALIZE_EXPORT void scalePcm16(const uint8_t* in, uint8_t* out, size_t byteCount,
                                              int64_t multiplier);
/// Writes each byte, read as a signed 8-bit sample b, as (b x c) >> 8,
/// saturated to 8 bits.
MOVIEDISC_KVRNORMALIZE_EXPORT void scalePcm8(const uint8_t* in, uint8_t* out, size_t byteCount,
                                             int64_t multiplier);

}  // namespace moviedisc::kvrnormalize
