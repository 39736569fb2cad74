// brm/filesystem/bluray/bitrate_calculator.cpp: the quality search and the bitrates.
#include "brm/filesystem/bluray/bitrate_calculator.h"

#include <algorithm>
#include <cstdio>

#include "brm/filesystem/bluray/output_size.h"
#include "peru/object_error.h"
#include "peru/win32/debug_output.h"

namespace brm::filesystem::bluray {

namespace {

// Finds one quality factor shared by all movies of a disc and derives the bitrates from it. The
// constructor turns each duration into fixed sound and overhead bytes; `fitsAt` subtracts these
// and the video share from the free space, and `solveQualityFactor` lowers the factor until
// something is left. Nothing is cached, so each bitrate or quality query runs the search again.
// The mux and stream rates add fixed amounts to the video bitrate, and the space estimate sums the
// stream rates over the durations.
constexpr double kFrameRate24 = 24.0;
constexpr double kFrameRateFilm = 24000.0 / 1001.0;
constexpr double kAudioBytesPerSecond = 192000;  // 48000 x 2 channels x 2 bytes
constexpr double kOverheadBytesPerSecond = 300;
// Equals the two byte rates above in bits: (192000 + 300) x 8.
constexpr int64_t kMuxExtraBitsPerSecond = 1538400;
constexpr int64_t kStreamExtraBytesPerSecond = 199500;
constexpr double kQualityStep = 0.05;
constexpr double kLowestQuality = CBitrateCalculator::kLowestQuality;

}  // namespace

CBitrateCalculator::CBitrateCalculator(int64_t availableBytes, bool frames24, int32_t displayWidth,
                                       int32_t /*displayHeight*/, int32_t movieCount,
                                       const int32_t* widths, const int32_t* heights,
                                       const double* durations)
    : m_availableBytes(availableBytes), m_frames24(frames24), m_displayWidth(displayWidth) {
    const double frameRate = frames24 ? kFrameRate24 : kFrameRateFilm;
    for (int32_t i = 0; i < movieCount; ++i) {
        const double duration = durations[i];
        m_movies.push_back({widths[i], heights[i], duration, int64_t(duration * frameRate),
                            int64_t(duration * kAudioBytesPerSecond),
                            int64_t(duration * kOverheadBytesPerSecond)});
    }
}

CBitrateCalculator::~CBitrateCalculator() = default;

int64_t CBitrateCalculator::baseRateOf(bool frames24, int32_t displayWidth, int32_t width,
                                       int32_t height) {
    // One class rule for the search and the bitrates: the width actually encoded.
    const int32_t encoded = chooseOutputSize(!frames24, displayWidth, width, height).width;
    // The bounds are exclusive: a width of 1280 is priced as 720, and a width of 720 as SD.
    if (encoded > 1280)
        return kRate1080;
    if (encoded > 720)
        return kRate720;
    return kRateSD;
}

int64_t CBitrateCalculator::baseRateOf(const MovieRate& movie) const {
    return baseRateOf(m_frames24, m_displayWidth, movie.width, movie.height);
}

const MovieRate& CBitrateCalculator::movieAt(int32_t movie) const {
    // The sign is tested first, because a negative position cast to `size_t` would turn into a
    // huge index.
    if (movie < 0 || size_t(movie) >= m_movies.size())
        throw peru::CInvalidArgError(peru::String("movie"), peru::String("CBitrateCalculator"),
                                     const_cast<CBitrateCalculator*>(this));
    return m_movies[size_t(movie)];
}

bool CBitrateCalculator::fitsAt(double q) const {
    int64_t remaining = m_availableBytes;
    for (const MovieRate& movie : m_movies) {
        remaining -= movie.audioBytes + movie.overheadBytes;
        remaining -= int64_t(movie.duration * (q * double(baseRateOf(movie))));
        // Stops at the first movie that overdraws the space, as later ones could only take more.
        if (remaining < 0)
            return false;
    }
    // An exact fit doesn't count; at least one byte must remain.
    return remaining > 0;
}

// For one 1080-class movie of 7200 seconds on a BD-25, sound and overhead leave 23640754816 bytes.
// Factor 0.90 needs 24234299280 for video and fails; 0.85 needs 22887949320 and is returned.
double CBitrateCalculator::solveQualityFactor() const {
    double q = 1.0;
    do {
        if (fitsAt(q))
            return q;
        q -= kQualityStep;
    } while (q > kQualityStep);
    return std::max(q, kLowestQuality);
}

int64_t CBitrateCalculator::getVideoBitrate(int32_t movie) {
    const MovieRate& rate = movieAt(movie);
    return int64_t(solveQualityFactor() * double(baseRateOf(rate)) * 8);
}

double CBitrateCalculator::getQuality() {
    // Rescales the factor range 0.1 to 1.0 to 0 to 1, so 0.85 gives about 0.83. The inner `max`
    // stops rounding in the repeated subtraction from producing a value below 0.
    return std::max(solveQualityFactor() - kLowestQuality, 0.0) / (1.0 - kLowestQuality);
}

int64_t CBitrateCalculator::getMuxBitrate(int32_t movie) {
    return getVideoBitrate(movie) + kMuxExtraBitsPerSecond;
}

int64_t CBitrateCalculator::getStreamByteRate(int32_t movie) {
    return getVideoBitrate(movie) / 8 + kStreamExtraBytesPerSecond;
}

int64_t knownDiscBytesOr25(int64_t bytes) { return bytes > 0 ? bytes : kBd25Bytes; }

int64_t availableBytesOf(int32_t low, int32_t high) {
    // Each half goes through `uint32_t` so that a negative low half isn't sign-extended over the
    // high one: low -1 with high 0 gives 4294967295.
    return knownDiscBytesOr25(int64_t(uint64_t(uint32_t(high)) << 32 | uint64_t(uint32_t(low))));
}

int64_t estimateNeededSpace(int64_t availableBytes, int32_t displayWidth, int32_t displayHeight,
                            int32_t movieCount, const int32_t* widths, const int32_t* heights,
                            const double* durations) {
    // The estimate depends on the space offered, since a smaller disc lowers the quality factor
    // and with it each stream's rate.
    peru::P<CBitrateCalculator> calculator = peru::newObject<CBitrateCalculator>(
        availableBytes, true, displayWidth, displayHeight, movieCount, widths, heights, durations);
    int64_t needed = 0;
    for (int32_t i = 0; i < movieCount; ++i)
        needed += int64_t(double(calculator->getStreamByteRate(i)) * durations[i]);
    char line[256];
    std::snprintf(line, sizeof line, "needed space %2.2f GB\n",
                  double(needed / 1024 / 1024 / 1024));
    peru::win32::outputDebugText(peru::String(line));
    return needed;
}

}  // namespace brm::filesystem::bluray
