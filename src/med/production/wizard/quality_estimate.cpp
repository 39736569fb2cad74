// med/production/wizard/quality_estimate.cpp
#include "med/production/wizard/quality_estimate.h"

#include <cmath>

#include "med/core/localize.h"
#include "peru/object.h"

namespace med {

// Estimates how large a production gets at a quality q and which bitrates that size allows, and
// formats the results for display. The profile's first video and first audio entry feed a
// CBitrateCalculator, whose smallest and largest sizes form the scale that q runs along. Whatever
// cannot be estimated shows up as -1 or a null pointer, which callers must test for. The free
// functions at the end turn sizes, times and q into bytes, labels and a gauge position.
SFrameDuration frameDurationForVideoNorm(int32_t videoNorm) {
    switch (videoNorm) {
    case 1:
        return {1, 25};
    case 2:
        return {100, 2997};
    default:
        return {-1, -1};
    }
}

CQualityEstimate::CQualityEstimate(profile::IProfile* profile, int32_t aspectRatio,
                                   double duration, int32_t videoNorm)
    : m_profile(profile), m_aspectRatio(aspectRatio), m_duration(duration),
      m_videoNorm(videoNorm) {}

peru::P<profile::IVideoAspect> CQualityEstimate::getVideoAspect() const {
    if (!m_profile || m_profile->getVideoCount() < 1)
        return {};
    peru::P<profile::IVideo> video = m_profile->getVideo(0);
    if (m_aspectRatio == 1)
        return video->getAspect16to9();
    if (m_aspectRatio == 2)
        return video->getAspect4to3();
    // An aspect setting other than 1 or 2 has no entry, which makes canEstimate answer false.
    return {};
}

peru::P<profile::IAudio> CQualityEstimate::getAudio() const {
    if (!m_profile || m_profile->getAudioCount() < 1)
        return {};
    return m_profile->getAudio(0);
}

// Builds a new calculator on each call, so no result is carried over between estimates.
peru::P<CBitrateCalculator> CQualityEstimate::createBitrateCalculator() const {
    SFrameDuration frame = frameDurationForVideoNorm(m_videoNorm);
    return peru::newObject<CBitrateCalculator>(getVideoAspect().get(), getAudio().get(),
                                               m_duration, frame.numerator, frame.denominator);
}

bool CQualityEstimate::canEstimate() const {
    // Both entries are checked before a calculator is built from them.
    if (!getVideoAspect() || !getAudio())
        return false;
    peru::P<CBitrateCalculator> calculator = createBitrateCalculator();
    // The calculator answers -1 for every size it cannot estimate.
    return calculator->getMinTotalSize() >= 0 && calculator->getMaxSize() >= 0;
}

double CQualityEstimate::estimateFileSizeMb(double q) const {
    if (!canEstimate())
        return -1;
    peru::P<CBitrateCalculator> calculator = createBitrateCalculator();
    double min = calculator->getMinTotalSize();
    double max = calculator->getMaxSize();
    // Linear between the two sizes: from 100 to 500 MB, a q of 0.25 gives 200. q is not clamped,
    // so values outside 0 to 1 leave the range.
    return min + (max - min) * q;
}

peru::P<CBitrateCalculatorResult> CQualityEstimate::computeBitrate(double q) const {
    double sizeMb = estimateFileSizeMb(q);
    // Negative means no estimate, and the result is then null.
    if (sizeMb < 0)
        return {};
    peru::P<CBitrateCalculator> calculator = createBitrateCalculator();
    return calculator->calculate(sizeMb, getVideoAspect().get(), getAudio().get());
}

int64_t megabytesToBytes(double sizeMb) {
    return static_cast<int64_t>(sizeMb * 1024 * 1024);
}

int32_t qualityGaugeValue(int32_t maximum, double q) {
    // A cube root in the upper half and a straight line to zero in the lower. Both give about
    // 0.794 of the maximum at 0.5, so the gauge does not jump: with a maximum of 100, q of 0.25,
    // 0.5 and 1 show 39, 79 and 100.
    double value = q > 0.5 ? maximum * std::cbrt(q) : maximum * std::cbrt(0.5) * 2 * q;
    return static_cast<int32_t>(value);
}

wxString formatEstimatedTime(double seconds) {
    // Rounds to whole seconds first, then drops the rest of the minute: 59.4 gives 0 and 59.5
    // gives 1.
    int64_t minutes = static_cast<int64_t>(seconds + 0.5) / 60;
    if (minutes == 0)
        return localizeToWx("med.CEncodeWizard.estimated.seconds", "Less than a minute");
    if (minutes == 1)
        return localizeToWx("med.CEncodeWizard.estimated.minute", "One minute");
    wxString text =
        localizeToWx("med.CEncodeWizard.estimated.minutes", "~ %MINUTES% minutes");
    // Names the next full minute, so 150 seconds, two whole minutes, read "~ 3 minutes".
    text.Replace("%MINUTES%", wxString::Format("%lld", static_cast<long long>(minutes + 1)));
    return text;
}

wxString formatFileSizeLabel(double sizeMb) {
    wxString text = localizeToWx("med.CEncodeWizard.filesizelabel",
                                           "Resulting filesize: %SIZEMB% mb");
    // The -1 of a failed estimate appears as a dash instead of a number.
    text.Replace("%SIZEMB%", sizeMb < 0 ? wxString("-") : wxString::Format("%2.2f", sizeMb));
    return text;
}

}  // namespace med
