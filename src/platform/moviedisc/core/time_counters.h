// quorvane/time_counters.h: process-wide counters of where the engine's time goes, cheap
// enough to stay on (one clock read at each end of a counted step). A production node
// writes what its frames cost to the file that QUORVANE_TIME_REPORT names, if any.
#pragma once

#include <chrono>
#include <string>

namespace quorvane {

enum class TimeCounter {
    Decoding,     // photos read and decoded, ahead or when due
    Pictures,     // pictures and clips sampled into the frame (Ken Burns)
    Transitions,  // two layers blended into one
    Documents,    // titles, subtitles and credits composed
    Merging,      // layers stacked and converted to the frame's bytes
    Rendering,    // whole frames drawn
    Waiting,      // the graph waiting for its next frame
    Count
};

/// Adds the time since construction to a counter when it goes.
class CountedTime {
public:
    explicit CountedTime(TimeCounter counter)
        : m_counter(counter), m_start(std::chrono::steady_clock::now()) {}
    ~CountedTime();
    CountedTime(const CountedTime&) = delete;
    CountedTime& operator=(const CountedTime&) = delete;

private:
    TimeCounter m_counter;
    std::chrono::steady_clock::time_point m_start;
};

/// The seconds counted so far, one per counter, and the longest single step of each since
/// forgetLongestSteps.
struct CountedSeconds {
    double seconds[int(TimeCounter::Count)] = {};
    double longest[int(TimeCounter::Count)] = {};
};
CountedSeconds countedSeconds();
/// Starts the longest steps anew (a production's own, not the one's before it).
void forgetLongestSteps();
/// Appends one line "label name=seconds ... longest_name=seconds ..." of what was counted
/// since `since` to the file named by QUORVANE_TIME_REPORT; nothing when it is unset or
/// cannot be written.
void reportCountedSince(const CountedSeconds& since, const std::string& label);
/// Whether QUORVANE_TIME_REPORT names a file to report to.
bool timeReportWanted();

}  // namespace quorvane
