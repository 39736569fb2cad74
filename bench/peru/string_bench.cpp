// Copy, search and decoding of strings, each measured against the same work
// on a std::u16string_view in the same run. Every benchmark reports
// "ratio" = our time / the baseline's time (lower is better).
#include <chrono>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "peru/string.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Times `ours` and `baseline` alternately in every iteration and reports
/// both per-iteration times and their ratio.
template <class Ours, class Baseline>
void compare(benchmark::State& state, Ours ours, Baseline baseline) {
    double oursNs = 0;
    double baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ours();
        auto middle = Clock::now();
        baseline();
        auto end = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(middle - start).count();
        baselineNs += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_ns"] = oursNs / n;
    state.counters["baseline_ns"] = baselineNs / n;
    state.counters["ratio"] = baselineNs > 0 ? oursNs / baselineNs : 0;
}

/// Mixed text of `bytes` UTF-8 bytes or so: mostly ASCII with accented
/// letters and euro signs, as in file names and captions.
std::u16string sampleText(size_t bytes) {
    std::u16string text;
    const std::u16string pattern = u"Caf\u00e9 photo 2024 \u20ac Ken Burns zoom ";
    while (text.size() < bytes)
        text += pattern;
    text.resize(bytes);
    return text;
}

/// The hash the strings compute, over raw UTF-16 units decoded by hand.
uint32_t hashUnits(std::u16string_view units) {
    uint32_t hash = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
            c = 0x10000 + ((c & 0x3FF) << 10) + (units[i + 1] & 0x3FF);
            ++i;
        }
        hash = (c ^ (hash >> 2) ^ (hash << 3)) & 0x7FFFFFFF;
    }
    return hash;
}

void BM_Copy(benchmark::State& state) {
    peru::String text = peru::String::fromUTF16(sampleText(1024).c_str(), -1);
    std::u16string units = sampleText(1024);
    std::u16string_view view = units;
    constexpr int kCopies = 1000;
    compare(
        state,
        [&] {
            for (int i = 0; i < kCopies; ++i) {
                peru::String copy = text;
                benchmark::DoNotOptimize(copy.get());
            }
        },
        [&] {
            for (int i = 0; i < kCopies; ++i) {
                std::u16string_view copy = view;
                benchmark::DoNotOptimize(copy);
            }
        });
}
BENCHMARK(BM_Copy);

void BM_FindUTF16(benchmark::State& state) {
    std::u16string units = sampleText(state.range(0)) + u"needle";
    peru::String text = peru::String::fromUTF16(units.c_str(), -1);
    std::u16string_view view = units;
    compare(
        state, [&] { benchmark::DoNotOptimize(text->find(u"needle")); },
        [&] { benchmark::DoNotOptimize(view.find(u"needle")); });
}
BENCHMARK(BM_FindUTF16)->Arg(1 << 10)->Arg(1 << 20);

void BM_FindUTF8(benchmark::State& state) {
    std::u16string units = sampleText(state.range(0)) + u"needle";
    peru::String text = peru::String::fromUTF16(units.c_str(), -1).toUTF8();
    std::u16string_view view = units;
    compare(
        state, [&] { benchmark::DoNotOptimize(text->find("needle")); },
        [&] { benchmark::DoNotOptimize(view.find(u"needle")); });
}
BENCHMARK(BM_FindUTF8)->Arg(1 << 10)->Arg(1 << 20);

/// Decoding every character: the hash reads the whole text through the
/// string's batch decoder.
void BM_DecodeUTF16(benchmark::State& state) {
    std::u16string units = sampleText(state.range(0));
    peru::String text = peru::String::fromUTF16(units.c_str(), -1);
    std::u16string_view view = units;
    compare(
        state, [&] { benchmark::DoNotOptimize(text->getHashCode()); },
        [&] { benchmark::DoNotOptimize(hashUnits(view)); });
    state.SetBytesProcessed(int64_t(state.iterations()) * text->getByteLength());
}
BENCHMARK(BM_DecodeUTF16)->Arg(1 << 10)->Arg(1 << 20);

void BM_DecodeUTF8(benchmark::State& state) {
    std::u16string units = sampleText(state.range(0));
    peru::String text = peru::String::fromUTF16(units.c_str(), -1).toUTF8();
    std::u16string_view view = units;
    compare(
        state, [&] { benchmark::DoNotOptimize(text->getHashCode()); },
        [&] { benchmark::DoNotOptimize(hashUnits(view)); });
    state.SetBytesProcessed(int64_t(state.iterations()) * text->getByteLength());
}
BENCHMARK(BM_DecodeUTF8)->Arg(1 << 10)->Arg(1 << 20);

}  // namespace
