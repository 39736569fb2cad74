// moviedisc/kvrnormalize/pcm_gain.cpp: one multiplication and one shift per
// sample, saturating where the fixed formula would wrap.
#include "moviedisc/kvrnormalize/pcm_gain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace moviedisc::kvrnormalize {

namespace {

// Scales PCM samples by a gain in two steps: the gain becomes an integer multiplier, then each
// sample is multiplied, shifted back and clamped. The multiplier functions are separate from the
// scaling loops, so the floating-point work is done once and not per sample.
constexpr double kMultiplierLimit = 2147483647.0;

int64_t truncatedMultiplier(double value, int64_t unity) {
    // Tested before the clamp, because converting NaN to an integer is undefined.
    if (!std::isfinite(value))
        return unity;
    return int64_t(std::clamp(value, -kMultiplierLimit, kMultiplierLimit));
}

}  // namespace

int64_t pcm16Multiplier(double gain) {
    return truncatedMultiplier(gain * 65535.0 - 32767.0, 65536);
}

int64_t pcm8Multiplier(double gain) { return truncatedMultiplier(gain * 255.0 - 128.0, 256); }

void scalePcm16(const uint8_t* in, uint8_t* out, size_t byteCount, int64_t multiplier) {
    const size_t count = byteCount / 2;
    for (size_t i = 0; i < count; ++i) {
        int16_t sample;
        std::memcpy(&sample, in + 2 * i, 2);  // the host is little-endian, as the samples
        // The 64-bit product leaves room: gain 2.0 gives multiplier 98303, so sample 30000 becomes
        // 44999 here and 32767 after the clamp.
        const int64_t scaled = (int64_t(sample) * multiplier) >> 16;
        const int16_t result = int16_t(std::clamp<int64_t>(scaled, -32768, 32767));
        std::memcpy(out + 2 * i, &result, 2);
    }
    if (byteCount % 2 != 0)
        out[byteCount - 1] = in[byteCount - 1];
}

void scalePcm8(const uint8_t* in, uint8_t* out, size_t byteCount, int64_t multiplier) {
    for (size_t i = 0; i < byteCount; ++i) {
        const int64_t scaled = (int64_t(int8_t(in[i])) * multiplier) >> 8;
        out[i] = uint8_t(int8_t(std::clamp<int64_t>(scaled, -128, 127)));
    }
}

}  // namespace moviedisc::kvrnormalize
