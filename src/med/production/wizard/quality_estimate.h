// med/production/wizard/quality_estimate.h: what the production wizard's quality page
// shows for a slider position: the file size, the bitrate result, the gauge
// value and the upload times. The page itself lives with the wizard.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "med/core/bitrate_calculator.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_profile.h"
#include "med/profile/i_video_aspect.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace med {

/// Seconds per frame as numerator / denominator for the TV norm setting:
/// PAL (1) 1 / 25, NTSC (2) 100 / 2997, anything else -1 / -1.
struct SFrameDuration {
    int32_t numerator;
    int32_t denominator;
};
MED_PRODUCTION_EXPORT SFrameDuration frameDurationForVideoNorm(int32_t videoNorm);

/// The connection speeds of the upload estimate, in KB (1024 bytes) per
/// second: 65, 128, 256, 384 and 768 kbit/s.
constexpr std::array<double, 5> kUploadKilobytesPerSecond = {8.125, 16, 32, 48, 96};

/// The quality page's computations for one profile, project aspect, movie
/// length and TV norm. Made by the wizard for each page update over the
/// selected profile (held, may be null); each call builds its own calculator.
/// GUI thread; raises nothing.
class MED_PRODUCTION_EXPORT CQualityEstimate {
public:
    /// `aspectRatio` is the project's setting: 1 16:9, 2 4:3.
    CQualityEstimate(profile::IProfile* profile, int32_t aspectRatio, double duration,
                     int32_t videoNorm);

    /// The first video entry's aspect entry for the project's aspect; null
    /// without a profile, a video entry or that aspect.
    peru::P<profile::IVideoAspect> getVideoAspect() const;
    /// The first audio entry; null without a profile or audio entry.
    peru::P<profile::IAudio> getAudio() const;
    peru::P<CBitrateCalculator> createBitrateCalculator() const;
    /// False when the profile cannot produce this project (no video or audio
    /// entry, no aspect entry for its aspect) or the calculator has no
    /// estimate: the page then shows no size and refuses to go on.
    bool canEstimate() const;
    /// MB of 1048576 bytes between the smallest (q 0) and the largest (q 1)
    /// sensible file; -1 when `canEstimate` is false.
    double estimateFileSizeMb(double q) const;
    /// The levels and bitrates for the size at `q`; null when nothing can be
    /// estimated.
    peru::P<CBitrateCalculatorResult> computeBitrate(double q) const;

private:
    peru::P<profile::IProfile> m_profile;
    int32_t m_aspectRatio;
    double m_duration;
    int32_t m_videoNorm;
};

/// Bytes of `sizeMb`, truncated toward zero.
MED_PRODUCTION_EXPORT int64_t megabytesToBytes(double sizeMb);
/// The gauge position for `q` (0 to 1) on a gauge up to `maximum`: a straight
/// line up to the middle that meets the cube-root curve above it.
MED_PRODUCTION_EXPORT int32_t qualityGaugeValue(int32_t maximum, double q);
/// "Less than a minute", "One minute" or "~ N minutes" (N one more than the
/// whole minutes of `seconds`, rounded to the second).
MED_PRODUCTION_EXPORT wxString formatEstimatedTime(double seconds);
/// "Resulting filesize: 60.00 mb"; "-" in place of the number when `sizeMb`
/// is below 0 (no estimate).
MED_PRODUCTION_EXPORT wxString formatFileSizeLabel(double sizeMb);

}  // namespace med
