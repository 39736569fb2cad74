// moviedisc/preview/audio_analyzer_cache.cpp
#include "moviedisc/preview/audio_analyzer_cache.h"

#include <algorithm>

#include "peru/tick_count.h"

namespace moviedisc::wx::preview {

// Holds a level and the time of its last rise for each band. update raises levels and stamps the
// time, decay lowers those whose hold has run out, and reset clears both.
CAudioAnalyzerCache::CAudioAnalyzerCache(int bandCount, int holdMilliseconds, int decayStep)
    : m_bandCount(std::max(0, bandCount)), m_holdMilliseconds(uint32_t(holdMilliseconds)),
      m_decayStep(decayStep), m_values(size_t(m_bandCount), 0),
      m_riseTimes(size_t(m_bandCount), peru::getTickCount()) {}

void CAudioAnalyzerCache::reset() {
    std::fill(m_values.begin(), m_values.end(), 0);
    std::fill(m_riseTimes.begin(), m_riseTimes.end(), peru::getTickCount());
}

void CAudioAnalyzerCache::update(const float* levels, int count) {
    const uint32_t now = peru::getTickCount();
    for (int i = 0; i < std::min(count, m_bandCount); ++i) {
        const int level = int(levels[i]);
        // An equal level does not restart the hold: 40.9 is cut to 40 and leaves a held 40 as it
        // is.
        if (m_values[size_t(i)] < level) {
            m_values[size_t(i)] = level;
            m_riseTimes[size_t(i)] = now;
        }
    }
}

void CAudioAnalyzerCache::decay() {
    const uint32_t now = peru::getTickCount();
    // The fall is per call, not per elapsed time. Falling leaves the rise time alone, so with step
    // 3 a level of 40 goes to 37, 34 and so on at successive calls.
    for (int i = 0; i < m_bandCount; ++i)
        if (peru::ticksBetween(m_riseTimes[size_t(i)], now) > m_holdMilliseconds)
            m_values[size_t(i)] = std::max(0, m_values[size_t(i)] - m_decayStep);
}

}  // namespace moviedisc::wx::preview
