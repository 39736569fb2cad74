// Formats per second of the log time stamp "%02d:%02d:%02d" and of a few
// single fields, against snprintf into a stack buffer in the same run. The
// counter "vs_snprintf" is our time per format divided by snprintf's.
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "peru/string_format.h"

namespace {

/// Nanoseconds per call of `code`, timed over `runs` calls.
template <class TCode>
double nanosecondsPerCall(TCode&& code, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < runs; ++n)
        code(n);
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

/// Runs `ours` under the benchmark's loop and `peer` for comparison, and
/// reports formats per second and the ratio of the two costs.
template <class TOurs, class TPeer>
void compare(benchmark::State& state, TOurs&& ours, TPeer&& peer) {
    const int peerRuns = 200000;
    peer(0);
    double peerNs = nanosecondsPerCall(peer, peerRuns);
    int n = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        ours(n++);
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    double oursNs = spent.count() / static_cast<double>(state.iterations());
    state.counters["formats_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["snprintf_ns"] = peerNs;
    state.counters["vs_snprintf"] = oursNs / peerNs;
}

void timeStamp(benchmark::State& state) {
    compare(
        state,
        [](int n) {
            peru::CStringFormat format("%02d:%02d:%02d");
            format.doInt(n % 24, true);
            format.doInt(n % 60, true);
            format.doInt((n / 60) % 60, true);
            benchmark::DoNotOptimize(format.toString());
        },
        [](int n) {
            char text[16];
            std::snprintf(text, sizeof(text), "%02d:%02d:%02d", n % 24, n % 60, (n / 60) % 60);
            benchmark::DoNotOptimize(text);
        });
}
BENCHMARK(timeStamp);

void decimalInteger(benchmark::State& state) {
    compare(
        state,
        [](int n) {
            peru::CStringFormat format("%d");
            format.doInt(n * 7919, true);
            benchmark::DoNotOptimize(format.toString());
        },
        [](int n) {
            char text[16];
            std::snprintf(text, sizeof(text), "%d", n * 7919);
            benchmark::DoNotOptimize(text);
        });
}
BENCHMARK(decimalInteger);

void text(benchmark::State& state) {
    const peru::String name("render-worker");
    compare(
        state,
        [&](int) {
            peru::CStringFormat format("component %s started");
            format.doString(name);
            benchmark::DoNotOptimize(format.toString());
        },
        [](int) {
            char text[64];
            std::snprintf(text, sizeof(text), "component %s started", "render-worker");
            benchmark::DoNotOptimize(text);
        });
}
BENCHMARK(text);

}  // namespace
