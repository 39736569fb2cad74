// med/core/bitrate_calculator.cpp: sizes of the extreme levels and the quality
// step-down search.
#include "med/core/bitrate_calculator.h"

#include <algorithm>
#include <cmath>

#include "med/core/durations.h"

namespace med {

namespace {

// Converts between file size, bitrate and bits per pixel for one profile, and searches for the
// quality levels that fit a wanted size. The constructor fixes the frame count, and `canEstimate`
// guards the size limits and the search against empty lists and zero divisors. `calculate` steps
// down the video or audio list until the bits left per pixel suffice, then derives the quality
// factor and bitrate from the levels it stopped at. Level 0 is the best and the last one the
// lowest.
constexpr double kBitsToMegabytes = 1.0 / (8.0 * 1048576.0);

// Example: 640 x 480 at 0.1 bits per pixel over 1000 frames is 30720000 bits, about 3.66 MB.
double videoSizeAt(profile::IVideoQuality* level, double bitsPerPixel, int64_t frames) {
    return static_cast<double>(level->getWidth()) * level->getHeight() * bitsPerPixel *
           static_cast<double>(frames) * kBitsToMegabytes;
}

double parameterOf(profile::IVideoQuality* level, const char* name, double defaultValue) {
    return level->getParameters()->getDouble(name, defaultValue);
}

/// The loss of quality when stepping from level `index` (0-based) to the
/// next one; 2 when there is none.
template <class List>
double lossOfNextLevel(List* list, int32_t index) {
    // With quality factors from 0 to 1 a real loss is at most 1, so 2 makes an exhausted list lose
    // the comparison and the other list is stepped.
    if (list->getQualityCount() <= index + 1)
        return 2;
    return 1 - list->getQuality(index + 1)->getQualityFactor();
}

}  // namespace

CBitrateCalculatorResult::CBitrateCalculatorResult(double qualityFactor, int32_t videoBitrate,
                                                   int32_t audioBitrate,
                                                   profile::IVideoQuality* videoQuality,
                                                   profile::IAudioQuality* audioQuality)
    : m_qualityFactor(qualityFactor),
      m_videoBitrate(videoBitrate),
      m_audioBitrate(audioBitrate),
      m_videoQuality(videoQuality),
      m_audioQuality(audioQuality) {}

CBitrateCalculatorResult::~CBitrateCalculatorResult() = default;

CBitrateCalculator::CBitrateCalculator(profile::IVideoAspect* aspect, profile::IAudio* audio,
                                       double duration, int32_t frameNumerator,
                                       int32_t frameDenominator)
    : m_aspect(aspect),
      m_audio(audio),
      m_duration(duration),
      m_frames(0),
      m_frameNumerator(frameNumerator),
      m_frameDenominator(frameDenominator) {
    // The fraction of a frame is cut off: 10 s at 1001/30000 gives 299 frames, not 299.7. For
    // unusable input the count stays 0, which `canEstimate` rejects.
    if (frameNumerator > 0 && std::isfinite(duration) && duration > 0)
        m_frames = static_cast<int64_t>(duration * frameDenominator / frameNumerator);
}

CBitrateCalculator::~CBitrateCalculator() = default;

bool CBitrateCalculator::canEstimate(profile::IVideoAspect* aspect, profile::IAudio* audio) const {
    if (!aspect || !audio || aspect->getQualityCount() == 0 || audio->getQualityCount() == 0)
        return false;
    // Written as a negation so that a NaN duration is refused too.
    if (!(m_duration > 0) || m_frames <= 0)
        return false;
    for (int32_t i = 0; i < aspect->getQualityCount(); ++i) {
        peru::P<profile::IVideoQuality> level = aspect->getQuality(i);
        if (level->getWidth() <= 0 || level->getHeight() <= 0)
            return false;
    }
    return true;
}

double CBitrateCalculator::audioSize(profile::IAudioQuality* audio) const {
    // Kilobits become kilobytes by 0.125 and then MB: 128 kbit/s over 60 s is 0.9375 MB.
    return audio->getBitrate() * m_duration * 0.125 / 1024;
}

double CBitrateCalculator::getMinSize() {
    if (!canEstimate(m_aspect.get(), m_audio.get()))
        return -1;
    peru::P<profile::IVideoQuality> lowest = m_aspect->getQuality(m_aspect->getQualityCount() - 1);
    return videoSizeAt(lowest.get(), parameterOf(lowest.get(), "minbpp", -1), m_frames);
}

double CBitrateCalculator::getMinAudioSize() {
    if (!canEstimate(m_aspect.get(), m_audio.get()))
        return -1;
    return audioSize(m_audio->getQuality(m_audio->getQualityCount() - 1).get());
}

double CBitrateCalculator::getOverhead() {
    if (!m_aspect)
        return 0;
    // The product is added to sizes in MB, so the parameter counts as MB per frame.
    return static_cast<double>(m_frames) *
           m_aspect->getParameters()->getDouble("overheadperframe", 0);
}

double CBitrateCalculator::getMinTotalSize() {
    // Checked up front so that the -1 answers of the parts are never added up as sizes.
    if (!canEstimate(m_aspect.get(), m_audio.get()))
        return -1;
    return getOverhead() + (getMinAudioSize() + getMinSize());
}

double CBitrateCalculator::getMaxSize() {
    if (!canEstimate(m_aspect.get(), m_audio.get()))
        return -1;
    peru::P<profile::IVideoQuality> best = m_aspect->getQuality(0);
    double size = videoSizeAt(best.get(), parameterOf(best.get(), "maxbpp", -1), m_frames);
    double maxBytes = parameterOf(best.get(), "maxsizebytes", 0);
    if (!isNearlyEqual(maxBytes, 0))
        size = std::min(size, maxBytes / 1048576);
    return size;
}

double CBitrateCalculator::getBitsPerPixel(double size, profile::IVideoQuality* video,
                                           profile::IAudioQuality* audio) {
    // Reverses `videoSizeAt` after taking off overhead and audio. For 10 MB with no overhead and
    // 0.9375 MB of audio, 9.0625 MB remain; over 1500 frames of 640 x 480 that is about 0.165 bits
    // per pixel.
    double available = size - getOverhead() - audioSize(audio);
    if (available < 0)
        return 0;
    double pixels = static_cast<double>(m_frames) * video->getWidth() * video->getHeight();
    if (pixels <= 0)
        return 0;
    return available * 1024 * 1024 * 8 / pixels;
}

peru::P<CBitrateCalculatorResult> CBitrateCalculator::calculate(double size,
                                                               profile::IVideoAspect* aspect,
                                                               profile::IAudio* audio) {
    // The object's own aspect and audio are checked as well, because `getOverhead` and
    // `getMinSize` below read those and not the arguments.
    if (!canEstimate(aspect, audio) || !canEstimate(m_aspect.get(), m_audio.get()))
        return nullptr;
    int32_t videoIndex = 0, audioIndex = 0;
    peru::P<profile::IVideoQuality> video;
    peru::P<profile::IAudioQuality> sound;
    for (;;) {
        video = aspect->getQuality(videoIndex);
        sound = audio->getQuality(audioIndex);
        // A level without the parameter gets -1, which the bits per pixel never fall below, so the
        // search stops there.
        double limit = parameterOf(video.get(), "minbppcalculation", -1);
        double bitsPerPixel = getBitsPerPixel(size, video.get(), sound.get());
        // A NaN on either side ends the search, as "not below" does.
        if (!(bitsPerPixel < limit))
            break;
        double lossVideo = lossOfNextLevel(aspect, videoIndex);
        double lossAudio = lossOfNextLevel(audio, audioIndex);
        bool videoHasNext = aspect->getQualityCount() > videoIndex + 1;
        bool audioHasNext = audio->getQualityCount() > audioIndex + 1;
        if (!videoHasNext && !audioHasNext)
            break;
        // With a next video factor of 0.8 and a next audio factor of 0.9 the losses are 0.2 and
        // 0.1, so audio steps down. On a tie video does.
        if (lossVideo > lossAudio)
            ++audioIndex;
        else
            ++videoIndex;
    }
    double quality = std::min(video->getQualityFactor(), sound->getQualityFactor());
    double bitsPerPixel = getBitsPerPixel(size, video.get(), sound.get());
    // The default differs from the one in the loop: without the parameter the limit equals the
    // actual value, and the scaling below is skipped.
    double limit = parameterOf(video.get(), "minbppcalculation", bitsPerPixel);
    double available = size - getOverhead() - audioSize(sound.get());
    if (limit > bitsPerPixel) {
        // The size does not reach the level's minimum: scale the quality
        // between the profile's smallest size and the level's minimum.
        double needed = videoSizeAt(video.get(), limit, m_frames);
        double minimum = getMinSize();
        // Example: with 4 MB available, a minimum of 2, 6 needed and a factor of 0.8, the result
        // is 2 / 4 * 0.8 = 0.4. Equal bounds would divide by zero, so the factor then stays as it
        // is.
        if (needed - minimum != 0)
            quality = (available - minimum) / (needed - minimum) * quality;
    }
    // MB become kilobits by 8192: 9.0625 MB over 60 s gives 1237 kbit/s, fraction cut off.
    // `canEstimate` has already ruled out a duration of 0.
    auto videoBitrate = static_cast<int32_t>(available * 1024 * 8 / m_duration);
    return peru::newObject<CBitrateCalculatorResult>(quality, videoBitrate, sound->getBitrate(),
                                                     video.get(), sound.get());
}

}  // namespace med
