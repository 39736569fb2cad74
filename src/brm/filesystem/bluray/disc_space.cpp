// brm/filesystem/bluray/disc_space.cpp
#include "brm/filesystem/bluray/disc_space.h"

#include <algorithm>

namespace brm::filesystem::bluray {

namespace {

// The calculator's own sound and multiplex share of a second (its audio and overhead bytes).
constexpr int64_t kCalculatorSoundBytesPerSecond = 192300;
constexpr int64_t kPacketBytes = 192;
constexpr int64_t kPayloadBytes = 184;

/// Bytes of `videoBytes` once packed into source packets.
int64_t packedVideoBytes(int64_t videoBytes) {
    return (videoBytes * kPacketBytes + kPayloadBytes - 1) / kPayloadBytes;
}

int64_t durationBytes(double seconds, int64_t perSecond) {
    return int64_t(seconds * double(perSecond));
}

}  // namespace

int64_t streamBudgetOf(int64_t freeBytes, const std::vector<SDiscMovie>& movies) {
    // The calculator plans video + its own sound share below the budget; the disc takes the
    // packed video, the real sound and multiplex share and the extras of each stream.
    int64_t beside = kDiscFilesBytes, calculatorSound = 0;
    for (const SDiscMovie& movie : movies) {
        beside += durationBytes(movie.duration, kSoundAndMuxBytesPerSecond) + kStreamExtraBytes;
        calculatorSound += durationBytes(movie.duration, kCalculatorSoundBytesPerSecond);
    }
    const int64_t forVideo = freeBytes - beside;
    const int64_t video = forVideo > 0 ? forVideo * kPayloadBytes / kPacketBytes : forVideo;
    return video + calculatorSound;
}

peru::P<CBitrateCalculator> makeDiscCalculator(int64_t freeBytes, bool frames24,
                                               int32_t displayWidth, int32_t displayHeight,
                                               const std::vector<SDiscMovie>& movies) {
    std::vector<int32_t> widths, heights;
    std::vector<double> durations;
    for (const SDiscMovie& movie : movies) {
        widths.push_back(movie.width);
        heights.push_back(movie.height);
        durations.push_back(movie.duration);
    }
    return peru::newObject<CBitrateCalculator>(
        streamBudgetOf(knownDiscBytesOr25(freeBytes), movies), frames24, displayWidth,
        displayHeight, int32_t(movies.size()), widths.data(), heights.data(), durations.data());
}

int64_t neededDiscBytes(CBitrateCalculator& rates, const std::vector<SDiscMovie>& movies) {
    int64_t needed = kDiscFilesBytes;
    for (int32_t i = 0; i < int32_t(movies.size()); ++i) {
        const double seconds = movies[size_t(i)].duration;
        needed += packedVideoBytes(durationBytes(seconds, rates.getVideoBitrate(i) / 8)) +
                  durationBytes(seconds, kSoundAndMuxBytesPerSecond) + kStreamExtraBytes;
    }
    return needed;
}

int64_t longestMovieAtLowestQuality(int64_t freeBytes, int32_t displayWidth, int32_t movieWidth,
                                    int32_t movieHeight, const std::vector<SDiscMovie>& alongside) {
    const auto fits = [&](int64_t seconds) {
        std::vector<SDiscMovie> movies = {{movieWidth, movieHeight, double(seconds)}};
        movies.insert(movies.end(), alongside.begin(), alongside.end());
        return makeDiscCalculator(freeBytes, true, displayWidth, 0, movies)
            ->fitsAt(CBitrateCalculator::kLowestQuality);
    };
    // Each second takes at least its sound: the answer lies below that bound.
    int64_t low = 0, high = knownDiscBytesOr25(freeBytes) / kSoundAndMuxBytesPerSecond + 1;
    if (!fits(low))
        return 0;
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace brm::filesystem::bluray
