// moviedisc/preview/audio_analyzer_cache.h: a peak holder of the level meter.
#pragma once

#include "moviedisc_preview_export.h"

#include <cstdint>
#include <vector>

#include "peru/object.h"

namespace moviedisc::wx::preview {

/// One integer level per band that jumps up at once, holds for a while and then falls by a
/// step each time it decays (the meter's bars hold 10 ms, its peaks 1000 ms). Times come from
/// peru::getTickCount. Made with peru::newObject; guarded by the meter's queue lock.
class MOVIEDISC_PREVIEW_EXPORT CAudioAnalyzerCache : public peru::CObject {
public:
    CAudioAnalyzerCache(int bandCount, int holdMilliseconds, int decayStep);

    /// Every level 0, every rise now.
    void reset();
    /// For each of the first count bands: a level above the held one replaces it (truncated to
    /// an integer) and restarts its hold.
    void update(const float* levels, int count);
    /// Levels held longer than the hold time fall by the step, not below 0.
    void decay();
    int value(int band) const { return m_values[size_t(band)]; }
    int getBandCount() const { return m_bandCount; }

private:
    int m_bandCount;
    uint32_t m_holdMilliseconds;
    int m_decayStep;
    std::vector<int> m_values;
    std::vector<uint32_t> m_riseTimes;
};

}  // namespace moviedisc::wx::preview
