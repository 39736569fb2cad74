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

    /// The common quality factor: 1.0, 0.95, 0.90 ... the first that leaves bytes over;
    /// 0.1 when none does. Computed anew on every call.
    double solveQualityFactor() const;
    /// Video bytes per second plus the sound and multiplex share.
    int64_t getStreamByteRate(int32_t movie);

private:
    /// The byte rate at quality 1.0 of the movie's class.
    int64_t baseRateOf(const MovieRate& movie) const;
    const MovieRate& movieAt(int32_t movie) const;

    int64_t m_availableBytes;
    bool m_frames24;
    int32_t m_displayWidth;
    std::vector<MovieRate> m_movies;
};

/// The disc's free bytes from the two 32-bit halves a creator is given, low half first. 0 means
/// the space is not known (the disc-writer binding reports 0 for every Blu-ray disc) and
/// reads as no limit, so that the movies keep their full quality.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t availableBytesOf(int32_t low, int32_t high);

/// The bytes the streams of a disc's movies need (24 frames per second): the sum of each
/// stream's byte rate times its duration. Leaves "needed space <GiB> GB" in the debugger
/// output.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t estimateNeededSpace(
    int64_t availableBytes, int32_t displayWidth, int32_t displayHeight, int32_t movieCount,
    const int32_t* widths, const int32_t* heights, const double* durations);

}  // namespace brm::filesystem::bluray
