// quorvane/time_counters.cpp: atomic nanosecond sums.
#include "platform/moviedisc/core/time_counters.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

std::atomic<uint64_t> g_nanoseconds[int(TimeCounter::Count)];

const char* const kNames[int(TimeCounter::Count)] = {
    "decoding", "pictures", "transitions", "documents", "merging", "rendering", "waiting"};

}  // namespace

CountedTime::~CountedTime() {
    const auto spent = std::chrono::steady_clock::now() - m_start;
    g_nanoseconds[int(m_counter)].fetch_add(
        uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()),
        std::memory_order_relaxed);
}

CountedSeconds countedSeconds() {
    CountedSeconds s;
    for (int i = 0; i < int(TimeCounter::Count); ++i)
        s.seconds[i] = double(g_nanoseconds[i].load(std::memory_order_relaxed)) * 1e-9;
    return s;
}

void reportCountedSince(const CountedSeconds& since, const std::string& label) {
    const char* path = std::getenv("QUORVANE_TIME_REPORT");
    if (!path || !*path)
        return;
    FILE* file = std::fopen(path, "a");
    if (!file)
        return;
    const CountedSeconds now = countedSeconds();
    std::fprintf(file, "%s", label.c_str());
    for (int i = 0; i < int(TimeCounter::Count); ++i)
        std::fprintf(file, " %s=%.4f", kNames[i], now.seconds[i] - since.seconds[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
}

}  // namespace quorvane
