// Lowercasing 1 MB of UTF-16 text through the case tables, against the
// ASCII-only loop that is the cheapest possible case fold.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/case_tables.h"

namespace {

// 512 Ki UTF-16 units: mostly ASCII words with Latin-1, Greek and Cyrillic.
std::vector<char16_t> mixedText() {
    const char16_t sample[] = u"The Quick Brown Fox — Ärger über Öl, ΑΒΓ δέλτα, Привет МИР! 123 ";
    std::vector<char16_t> text;
    while (text.size() < 512 * 1024)
        for (char16_t c : sample)
            if (c)
                text.push_back(c);
    text.resize(512 * 1024);
    return text;
}

void lowerWithTables(benchmark::State& state) {
    const std::vector<char16_t> text = mixedText();
    std::vector<char16_t> out(text.size());
    for (auto _ : state) {
        for (size_t i = 0; i < text.size(); ++i)
            out[i] = static_cast<char16_t>(peru::toLowerCaseChar(text[i]));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * sizeof(char16_t));
}
BENCHMARK(lowerWithTables);

void lowerAsciiOnly(benchmark::State& state) {
    const std::vector<char16_t> text = mixedText();
    std::vector<char16_t> out(text.size());
    for (auto _ : state) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            out[i] = static_cast<char16_t>(static_cast<unsigned>(c - u'A') < 26u ? c + 32 : c);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * sizeof(char16_t));
}
BENCHMARK(lowerAsciiOnly);

}  // namespace
