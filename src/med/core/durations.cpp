// med/core/durations.cpp: duration shares, cut-range mapping and even steps.
#include "med/core/durations.h"

#include <cmath>

namespace med {

// Plain arithmetic on times, without shared state. The two cut-range functions work in opposite
// directions: one takes ranges out of an uncut time, the other puts them back into a cut one.
bool isNearlyEqual(double first, double second) {
    return std::fabs(first - second) < 0.0001;
}

bool isSupportedProjectVersion(int version) {
    return version < 3;
}

void splitTotalDuration(double transitionShare, int slides, int transitions, double total,
                        bool withTransitions, double& slideTime, double& transitionTime) {
    if (slides <= 0) {
        slideTime = 0;
        transitionTime = 0;
        return;
    }
    if (!withTransitions || slides == 1) {
        slideTime = total / slides;
        transitionTime = 0;
        return;
    }
    // With total 60, share 0.2, 4 slides and 3 transitions, a slide gets 48 / 4 = 12 and a
    // transition 12 / 3 = 4.
    slideTime = total * (1 - transitionShare) / slides;
    transitionTime = transitions > 0 ? total * transitionShare / transitions : 0;
    // Raising the slide time leaves the transition time alone, so the whole can then exceed the
    // total.
    if (slideTime < 1)
        slideTime = 1;
}

double subtractCutRanges(double time, double offset, const CutRanges& ranges) {
    double result = time;
    for (const auto& [start, end] : ranges) {
        if (end <= time)
            result -= end - start;
    }
    return result - offset;
}

double skipCutRanges(double start, double duration, const CutRanges& ranges) {
    double position = start + duration;
    for (const auto& [rangeStart, rangeEnd] : ranges) {
        // Stopping here relies on the sort order. Position 5 with ranges (2, 4) and (6, 8) moves
        // to 7, which passes 6, and so to 9.
        if (position <= rangeStart)
            break;
        position += rangeEnd - rangeStart;
    }
    return position;
}

void fillEvenSteps(double from, double to, int count, std::vector<double>& steps) {
    steps.clear();
    double step = count > 0 ? (to - from) / count : 0;
    double value = from;
    for (int i = 0; i < count; ++i) {
        steps.push_back(value);
        value += step;
    }
}

}  // namespace med
