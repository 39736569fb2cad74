// `localize` lookups per second on 1 and 8 threads: each goes through the
// registry and the localizer's mutex. The counter "vs_unlocked_map" is our
// time per lookup divided by that of a plain, unlocked std::unordered_map
// lookup of the same key on one thread, timed in the same run.
#include <chrono>
#include <string>
#include <unordered_map>

#include <benchmark/benchmark.h>

#include "peru/localize.h"

namespace {

const char* const kKeys[] = {"peru.CDouble.parseError", "peru.CEndOfEnumError.desc",
                             "med.theme.inserttitle", "med.missing.key"};

void fill() {
    const peru::P<peru::IStringLocalizer>& localizer = peru::getStringLocalizer();
    localizer->setText("peru.CDouble.parseError", "Keine Gleitkommazahl.");
    localizer->setText("peru.CEndOfEnumError.desc", "Ende der Aufzaehlung erreicht");
    localizer->setText("med.theme.inserttitle", "Titel einfuegen");
}

double unlockedMapNanoseconds() {
    std::unordered_map<std::string, std::string> texts{
        {kKeys[0], "Keine Gleitkommazahl."},
        {kKeys[1], "Ende der Aufzaehlung erreicht"},
        {kKeys[2], "Titel einfuegen"}};
    const int runs = 1000000;
    size_t found = 0;
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < runs; ++n) {
        auto it = texts.find(kKeys[n & 3]);
        found += it == texts.end() ? 0 : it->second.size();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(found);
    return spent.count() / runs;
}

void localizeLookups(benchmark::State& state) {
    static double peerNs = 0;
    if (state.thread_index() == 0) {
        fill();
        peerNs = unlockedMapNanoseconds();
    }
    int n = state.thread_index();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Literal keys and defaults, as the callers write them.
        switch (n++ & 3) {
        case 0:
            benchmark::DoNotOptimize(
                peru::localize("peru.CDouble.parseError", "Error parsing floating point value."));
            break;
        case 1:
            benchmark::DoNotOptimize(peru::localize("peru.CEndOfEnumError.desc",
                                                    "end of enumeration already reached"));
            break;
        case 2:
            benchmark::DoNotOptimize(peru::localize("med.theme.inserttitle", "Insert title"));
            break;
        default:
            benchmark::DoNotOptimize(peru::localize("med.missing.key", "Missing"));
            break;
        }
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    state.counters["lookups_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["vs_unlocked_map"] = benchmark::Counter(
        spent.count() / static_cast<double>(state.iterations()) / peerNs,
        benchmark::Counter::kAvgThreads);
}
BENCHMARK(localizeLookups)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
