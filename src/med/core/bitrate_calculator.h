// med/core/bitrate_calculator.h: fits the quality levels of one production profile
// to a movie's length and a wanted file size.
#pragma once

#include <cstdint>

#include "med/profile/i_audio.h"
#include "med/profile/i_audio_quality.h"
#include "med/profile/i_video_aspect.h"
#include "med/profile/i_video_quality.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// What `CBitrateCalculator::calculate` chose: the levels, the video bitrate
/// that fills the size and the encoder's quality factor. Immutable; any
/// thread.
class MED_EXPORT CBitrateCalculatorResult : public peru::CObject {
public:
    CBitrateCalculatorResult(double qualityFactor, int32_t videoBitrate, int32_t audioBitrate,
                             profile::IVideoQuality* videoQuality,
                             profile::IAudioQuality* audioQuality);
    ~CBitrateCalculatorResult() override;

    double getQualityFactor() const { return m_qualityFactor; }
    /// kbit/s of 1024 bits.
    int32_t getVideoBitrate() const { return m_videoBitrate; }
    int32_t getAudioBitrate() const { return m_audioBitrate; }
    const peru::P<profile::IVideoQuality>& getVideoQuality() const { return m_videoQuality; }
    const peru::P<profile::IAudioQuality>& getAudioQuality() const { return m_audioQuality; }

private:
    double m_qualityFactor;
    int32_t m_videoBitrate;
    int32_t m_audioBitrate;
    peru::P<profile::IVideoQuality> m_videoQuality;
    peru::P<profile::IAudioQuality> m_audioQuality;
};

/// Sizes in MB of 1048576 bytes, bitrates in kbit/s of 1024 bits, durations
/// in seconds. Built for one aspect, audio entry and duration and never
/// changed; GUI thread. Where no estimate can be made (no video or audio
/// levels, a duration of 0 or less, no frames, a level of width or height
/// 0) the sizes are -1 and `calculate` answers null; nothing raises.
class MED_EXPORT CBitrateCalculator : public peru::CObject {
public:
    /// The frame duration is `frameNumerator` / `frameDenominator` seconds
    /// (1 / 25 for 25 frames per second).
    CBitrateCalculator(profile::IVideoAspect* aspect, profile::IAudio* audio, double duration,
                       int32_t frameNumerator, int32_t frameDenominator);
    ~CBitrateCalculator() override;

    /// Video of the lowest level at its "minbpp".
    double getMinSize();
    /// The lowest audio level over the duration.
    double getMinAudioSize();
    /// frames x the aspect's "overheadperframe".
    double getOverhead();
    double getMinTotalSize();
    /// Video of the best level at its "maxbpp", limited by its "maxsizebytes"
    /// when that is not nearly 0.
    double getMaxSize();
    /// Bits per pixel and frame left for the video of `size` MB; 0 when the
    /// overhead and audio take it all.
    double getBitsPerPixel(double size, profile::IVideoQuality* video,
                           profile::IAudioQuality* audio);
    /// Steps the levels down (the one losing less quality first) until the
    /// video gets its "minbppcalculation"; null when no estimate can be made.
    peru::P<CBitrateCalculatorResult> calculate(double size, profile::IVideoAspect* aspect,
                                                profile::IAudio* audio);

    int64_t getFrameCountForTesting() const { return m_frames; }

private:
    bool canEstimate(profile::IVideoAspect* aspect, profile::IAudio* audio) const;
    double audioSize(profile::IAudioQuality* audio) const;

    peru::P<profile::IVideoAspect> m_aspect;
    peru::P<profile::IAudio> m_audio;
    double m_duration;
    int64_t m_frames;
    int32_t m_frameNumerator;
    int32_t m_frameDenominator;
};

}  // namespace med
