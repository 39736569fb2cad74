// Benchmarks of Base64 encoding and decoding of 16 MiB, in MB/s, against
// coreutils' `base64` on the same bytes in the same run. The counter
// "vs_base64" is our time divided by the tool's (its process start included,
// which is small against 16 MiB).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "peru/base64.h"

namespace {

using namespace peru;

// Times the library's Base64 encoder and decoder on one shared block of random bytes, each next to
// a single run of the command-line tool. The input and the tool's time are obtained before the
// timed loop, so neither enters the library's own sum. Every pass adds one clock reading to that
// sum, and the mean per pass over the tool's time becomes the counter. 16u << 20 is 16,777,216
// bytes, which fits the int32_t lengths that both calls take.
constexpr size_t kBytes = 16u << 20;

// Filled on the first call and kept for the process; the fixed seed gives the same bytes in every
// run.
const std::string& sampleBytes() {
    static const std::string bytes = [] {
        std::mt19937 generator(5489);
        std::string data(kBytes, '\0');
        for (char& c : data)
            c = static_cast<char>(generator());
        return data;
    }();
    return bytes;
}

/// Runs `base64` with `arguments` on `input` and answers its time in ns.
double toolNs(const std::string& input, const char* arguments) {
    // mkstemp writes the final name over the X's, so this has to be a writable array.
    char path[] = "/tmp/lumi_base64_bench_XXXXXX";
    int fd = mkstemp(path);
    FILE* file = fdopen(fd, "wb");
    std::fwrite(input.data(), 1, input.size(), file);
    // Flushes the buffered bytes and closes fd too, so the tool finds the whole input in the file.
    std::fclose(file);
    std::string command = std::string("base64 ") + arguments + " < " + path + " > /dev/null";
    auto start = std::chrono::steady_clock::now();
    int status = std::system(command.c_str());
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    std::remove(path);
    // Zero stands for a failed command, not for a very fast one.
    return status == 0 ? spent.count() : 0;
}

void BM_EncodeBase64(benchmark::State& state) {
    const std::string& bytes = sampleBytes();
    // -w0 turns off line wrapping, so the tool writes no line breaks.
    double peerNs = toolNs(bytes, "-w0");
    double oursNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::unique_ptr<char[]> text(
            base64EncodeUnpadded(bytes.data(), static_cast<int32_t>(bytes.size())));
        benchmark::DoNotOptimize(text.get());
        // The clock is read before the result goes out of scope, so freeing it is not in oursNs.
        oursNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                      .count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["vs_base64"] = oursNs / static_cast<double>(state.iterations()) / peerNs;
}
BENCHMARK(BM_EncodeBase64)->Unit(benchmark::kMillisecond);

void BM_DecodeBase64(benchmark::State& state) {
    const std::string& bytes = sampleBytes();
    String text = encodeBase64(bytes.data(), static_cast<int32_t>(bytes.size()));
    std::string narrow(static_cast<const char*>(text->getData()),
                       static_cast<size_t>(text->getByteLength()));
    double peerNs = toolNs(narrow, "-d");
    double oursNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        P<IMemoryBlock> block = decodeBase64(narrow.data(), static_cast<int32_t>(narrow.size()));
        benchmark::DoNotOptimize(block->getData());
        oursNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                      .count();
    }
    // Throughput counts decoded bytes, not the text, which is about a third longer.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["vs_base64"] = oursNs / static_cast<double>(state.iterations()) / peerNs;
}
BENCHMARK(BM_DecodeBase64)->Unit(benchmark::kMillisecond);

}  // namespace
