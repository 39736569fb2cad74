// quorvane/dvd/bit_rate.cpp: bit budget of the disc and of the temporary folder.
#include "platform/moviedisc/core/dvd/bit_rate.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"

namespace quorvane::dvd {

namespace {

/// Share of the disc the movies may fill; the rest stays free for the file system and the
/// muxer's packet overhead.
constexpr double kFillShare = 0.95;
/// A single-layer 8 cm disc.
constexpr int64_t kMiniDiscBytes = 1459978240;
/// Program streams plus their VIDEO_TS copy, with a tenth of that to spare.
constexpr double kTempFactor = 2.2;
/// The information files and the muxer's first packs of a short disc.
constexpr int64_t kFixedTempBytes = 4 << 20;

}  // namespace

int64_t videoBitRate(int64_t availableBytes, double seconds) {
    if (availableBytes <= 0 || !(seconds > 0))
        return kDefaultVideoRate;
    const double fill = double(availableBytes) * kFillShare * 8 / seconds - kAudioRate;
    if (fill >= double(kMinVideoRate))
        return std::min<int64_t>(kMaxFillRate, int64_t(fill));
    const double needed = std::ceil((kMinVideoRate + kAudioRate) * seconds / 8 / kFillShare);
    char text[160];
    std::snprintf(text, sizeof text,
                  "the movies do not fit on the disc (%lld bytes needed, %lld available)",
                  static_cast<long long>(needed), static_cast<long long>(availableBytes));
    throw DvdError(text, "moviedisc");
}

int64_t tempSpaceBytesNeeded(bool miniDvd, double seconds) {
    if (!(seconds > 0))
        return kFixedTempBytes;
    double streamBytes = seconds * kMuxRate / 8;
    if (miniDvd)
        streamBytes = std::min(streamBytes, double(kMiniDiscBytes));
    const double bytes = std::ceil(streamBytes * kTempFactor) + kFixedTempBytes;
    // No finite duration of a disc comes near; a broken one answers "all there is".
    return bytes < 9e18 ? int64_t(bytes) : INT64_MAX;
}

}  // namespace quorvane::dvd
