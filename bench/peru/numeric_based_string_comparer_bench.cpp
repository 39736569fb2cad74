// Sorting 10,000 file names in natural order with the default comparer,
// against glibc's strverscmp (its own natural order over UTF-8 bytes) on the
// same names.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string.h>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/numeric_based_string_comparer.h"
#include "peru/string.h"

namespace {

/// File names as a camera, a scanner and a person make them, shuffled.
std::vector<std::string> fileNames() {
    const char* const patterns[] = {"IMG_%04d.JPG",           "img_%d.jpg",
                                    "Holiday 2019 (%d).jpeg", "scan%03d.png",
                                    "Geburtstag Oma %d.jpg",  "DSC%05d.NEF"};
    std::vector<std::string> names;
    char buffer[64];
    for (int i = 0; names.size() < 10000; ++i) {
        // Six patterns against a step of three keep the names distinct: the first three patterns
        // get the even numbers and the others the odd ones. So i = 0 and i = 6 give IMG_0000.JPG
        // and IMG_0002.JPG, and the last, i = 9999, gives scan3333.png.
        std::snprintf(buffer, sizeof buffer, patterns[i % std::size(patterns)], i / 3);
        names.emplace_back(buffer);
    }
    // The fixed seed gives both benchmarks the names in the same starting order.
    std::shuffle(names.begin(), names.end(), std::mt19937(42));
    return names;
}

void sortWithDefaultComparer(benchmark::State& state) {
    std::vector<peru::String> names;
    for (const std::string& name : fileNames())
        names.push_back(peru::String::fromUTF8(name.c_str(), static_cast<int>(name.size())));
    peru::IStringComparer* comparer = peru::CNumericBasedStringComparer::getDefault();
    for (auto _ : state) {
        // Sorting happens in place, so each iteration needs a fresh shuffled copy; the copying is
        // part of the measured time here and in the strverscmp benchmark.
        std::vector<peru::String> sorted = names;
        std::sort(sorted.begin(), sorted.end(), [&](const peru::String& a, const peru::String& b) {
            return comparer->compare(a, b) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(sortWithDefaultComparer)->Unit(benchmark::kMillisecond);

void sortWithStrverscmp(benchmark::State& state) {
    const std::vector<std::string> names = fileNames();
    for (auto _ : state) {
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            // strverscmp treats digits after a leading zero like a fraction, so its order may
            // differ from the comparer's; only the speeds are compared.
            return strverscmp(a.c_str(), b.c_str()) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(sortWithStrverscmp)->Unit(benchmark::kMillisecond);

}  // namespace
