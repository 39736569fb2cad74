// quorvane/time_counters.cpp: atomic nanosecond sums.
#include "platform/moviedisc/core/time_counters.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// Sums the time spent in counted steps and keeps the longest step of each kind, in process-wide
// atomics that any thread may update without a lock. Each CountedTime adds its lifetime when
// destroyed; countedSeconds copies the totals, and reportCountedSince writes their growth since an
// earlier copy, so a caller takes that copy before the work it measures.
std::atomic<uint64_t> g_nanoseconds[int(TimeCounter::Count)];
std::atomic<uint64_t> g_longest[int(TimeCounter::Count)];

// Indexed by TimeCounter, so the order must follow the enum.
const char* const kNames[int(TimeCounter::Count)] = {
    "decoding", "pictures", "transitions", "documents", "merging", "rendering", "waiting"};

}  // namespace

CountedTime::~CountedTime() {
    const auto spent = std::chrono::steady_clock::now() - m_start;
    const uint64_t nanoseconds =
        uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
    g_nanoseconds[int(m_counter)].fetch_add(nanoseconds, std::memory_order_relaxed);
    std::atomic<uint64_t>& longest = g_longest[int(m_counter)];
    // Raises the maximum without losing a larger one stored meanwhile: a failed exchange reloads
    // seen, and the loop ends once seen is no smaller. With 5 stored and 8 measured, a concurrent
    // 9 stops it.
    for (uint64_t seen = longest.load(std::memory_order_relaxed);
         seen < nanoseconds &&
         !longest.compare_exchange_weak(seen, nanoseconds, std::memory_order_relaxed);) {
    }
}

// Counters are loaded one by one, so steps ending meanwhile may show in some values and not in
// others.
CountedSeconds countedSeconds() {
    CountedSeconds s;
    for (int i = 0; i < int(TimeCounter::Count); ++i) {
        s.seconds[i] = double(g_nanoseconds[i].load(std::memory_order_relaxed)) * 1e-9;
        s.longest[i] = double(g_longest[i].load(std::memory_order_relaxed)) * 1e-9;
    }
    return s;
}

// The sums stay, so earlier copies remain valid for subtraction.
void forgetLongestSteps() {
    for (std::atomic<uint64_t>& longest : g_longest)
        longest.store(0, std::memory_order_relaxed);
}

bool timeReportWanted() {
    const char* path = std::getenv("QUORVANE_TIME_REPORT");
    return path && *path;
}

void reportCountedSince(const CountedSeconds& since, const std::string& label) {
    if (!timeReportWanted())
        return;
    FILE* file = std::fopen(std::getenv("QUORVANE_TIME_REPORT"), "a");
    if (!file)
        return;
    const CountedSeconds now = countedSeconds();
    std::fprintf(file, "%s", label.c_str());
    for (int i = 0; i < int(TimeCounter::Count); ++i)
        std::fprintf(file, " %s=%.4f", kNames[i], now.seconds[i] - since.seconds[i]);
    // A maximum can't be subtracted, so it is written as it stands and covers the time since
    // forgetLongestSteps, not since the copy.
    for (int i = 0; i < int(TimeCounter::Count); ++i)
        std::fprintf(file, " longest_%s=%.4f", kNames[i], now.longest[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
}

}  // namespace quorvane
