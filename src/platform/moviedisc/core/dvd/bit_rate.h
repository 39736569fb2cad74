// quorvane/dvd/bit_rate.h: the video bit rate that fills the disc, and the temporary space
// an encoding needs.
#pragma once

#include <cstdint>

namespace quorvane::dvd {

inline constexpr int64_t kMinVideoRate = 2000000;
inline constexpr int64_t kMaxFillRate = 8000000;
inline constexpr int64_t kDefaultVideoRate = 6000000;

/// The video rate in bit/s for movies of `seconds` on a disc with `availableBytes` free:
/// 95% of the bytes over the duration, less the sound, at most 8 Mbit/s; 6 Mbit/s when the
/// free bytes are unknown (0). Throws DvdError (subject "moviedisc") when even 2 Mbit/s
/// does not fit.
int64_t videoBitRate(int64_t availableBytes, double seconds);

/// Bytes of temporary space for movies of `seconds`: the program streams at the highest
/// DVD rate (a mini DVD's at most the mini disc's size) and their VIDEO_TS copy, with room.
int64_t tempSpaceBytesNeeded(bool miniDvd, double seconds);

/// The 64-bit count of two 32-bit halves, low half first.
inline int64_t joinHalves(int32_t low, int32_t high) {
    return int64_t((uint64_t(uint32_t(high)) << 32) | uint32_t(low));
}

}  // namespace quorvane::dvd
