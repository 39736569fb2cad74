// brm/filesystem/bluray/bitrate_calculator.h: the quality factor that fits all movies of a
// Blu-ray disc into its free space, the bitrates that follow from it, and the disc's space
// estimate.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <vector>

#include "brm/filesystem/i_bitrate_calculator.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

/// What one movie needs besides its video. Frame count and height are kept for the record.
struct MovieRate {
    int32_t width;
    int32_t height;
    double duration;        ///< seconds
    int64_t frameCount;     ///< at 24 or 24000/1001 frames per second
    int64_t audioBytes;     ///< 48 kHz, two channels, 16 bits
    int64_t overheadBytes;  ///< multiplex overhead
};

/// Prices every movie by the class of the picture size it is encoded in (1080, 720 or SD,
/// see `chooseOutputSize`), so that the search and the bitrates agree. Made with
/// `peru::newObject`; copies its arrays; one thread at a time. Raises
/// `peru::CInvalidArgError` for a movie position outside the list.
class BRM_FILESYSTEM_BLURAY_EXPORT CBitrateCalculator : public peru::CObject,
                                                        public virtual IBitrateCalculator {
public:
    /// Byte rates of the classes at quality 1.0.
    static constexpr int64_t kRate1080 = 3739861;
    static constexpr int64_t kRate720 = 2137869;
    static constexpr int64_t kRateSD = 856276;

    /// `frames24` also means PAL for the choice of the encoded size (the encoder passes
    /// the PAL flag here); the display height is not used.
    CBitrateCalculator(int64_t availableBytes, bool frames24, int32_t displayWidth,
                       int32_t displayHeight, int32_t movieCount, const int32_t* widths,
                       const int32_t* heights, const double* durations);
    ~CBitrateCalculator() override;

    int64_t getVideoBitrate(int32_t movie) override;
    double getQuality() override;
    int64_t getMuxBitrate(int32_t movie) override;

    /// The lowest quality factor the search tries and the one a disc that cannot fit gets.
    static constexpr double kLowestQuality = 0.1;

    /// The common quality factor: 1.0, 0.95, 0.90 ... the first that leaves bytes over;
    /// 0.1 when none does. Computed anew on every call.
    double solveQualityFactor() const;
    /// True when every movie at the factor `q`, with its sound and multiplex share, leaves
    /// bytes of the available space over.
    bool fitsAt(double q) const;
    /// Video bytes per second plus the sound and multiplex share.
    int64_t getStreamByteRate(int32_t movie);

    /// The byte rate at quality 1.0 of a movie of `width` x `height` on a display
    /// `displayWidth` wide (`frames24` as in the constructor).
    static int64_t baseRateOf(bool frames24, int32_t displayWidth, int32_t width, int32_t height);

private:
    /// The byte rate at quality 1.0 of the movie's class.
    int64_t baseRateOf(const MovieRate& movie) const;
    const MovieRate& movieAt(int32_t movie) const;

    int64_t m_availableBytes;
    bool m_frames24;
    int32_t m_displayWidth;
    std::vector<MovieRate> m_movies;
};

/// The bytes of a single-layer Blu-ray disc (BD-25: 12219392 sectors of 2048 bytes).
constexpr int64_t kBd25Bytes = 25025314816;

/// `bytes` when it is a disc's size; a BD-25 when the size is not known (0 or less).
BRM_FILESYSTEM_BLURAY_EXPORT int64_t knownDiscBytesOr25(int64_t bytes);

/// The disc's free bytes from the two 32-bit halves a creator is given, low half first. A
/// space that is not known (0, or a negative count) reads as a BD-25, never as no limit.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t availableBytesOf(int32_t low, int32_t high);


/// The bytes the streams of a disc's movies need (24 frames per second): the sum of each
/// stream's byte rate times its duration. Leaves "needed space <GiB> GB" in the debugger
/// output.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t estimateNeededSpace(
    int64_t availableBytes, int32_t displayWidth, int32_t displayHeight, int32_t movieCount,
    const int32_t* widths, const int32_t* heights, const double* durations);

}  // namespace brm::filesystem::bluray
