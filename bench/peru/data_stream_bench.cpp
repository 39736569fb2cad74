// Benchmarks of the binary serialisation format through a memory stream: 1M
// 32-bit integers and 100k strings written and read back, each against
// appending the same bytes to a std::string in the same run. The counter
// "vs_append" is our time divided by the plain append's.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/memory_io_stream.h"

namespace {

using namespace peru;

// Sends integers and strings through the library's data streams over a memory stream, with a write
// and a read benchmark for each kind. The write benchmarks create a new memory stream and writer
// in every pass, so that cost is part of their time, and divide the mean by one run of a plain
// append loop. The read benchmarks fill a single stream before the loop, then rewind it and read
// it back in each pass. Reads have to match the writes in type, order and number.
constexpr int kIntegers = 1000000;
constexpr int kStrings = 100000;

std::vector<String> sampleStrings() {
    std::vector<String> strings;
    strings.reserve(kStrings);
    for (int i = 0; i < kStrings; ++i) {
        // Indexes stay below 100,000 and fit the six digits, so each name has 18 characters, such
        // as picture_000042.jpg, and fits the array with its terminator.
        char name[32];
        std::snprintf(name, sizeof(name), "picture_%06d.jpg", i);
        strings.push_back(String::fromUTF8(name, -1));
    }
    return strings;
}

/// ns per run of the peer: the same bytes appended to a std::string.
double appendPeerNs(bool strings) {
    // The clock starts before the string exists and nothing is reserved, so growing it counts as
    // part of the append time.
    auto start = std::chrono::steady_clock::now();
    std::string bytes;
    if (strings) {
        for (int i = 0; i < kStrings; ++i) {
            char name[32];
            int n = std::snprintf(name, sizeof(name), "picture_%06d.jpg", i);
            uint32_t count = static_cast<uint32_t>(n);
            // A four-byte length goes in front of the characters: 4 + 18 = 22 bytes per string,
            // 2,200,000 in all.
            bytes.append(reinterpret_cast<const char*>(&count), 4);
            bytes.append(name, static_cast<size_t>(n));
        }
    } else {
        for (int i = 0; i < kIntegers; ++i)
            bytes.append(reinterpret_cast<const char*>(&i), 4);
    }
    // Nothing else uses the bytes, so without this the compiler could drop the appends.
    benchmark::DoNotOptimize(bytes.data());
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// Sets what both write benchmarks share; the ratio stays with the callers, which hold the summed
// time.
void report(benchmark::State& state, double peerNs, int64_t items) {
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["append_ns"] = peerNs;
}

void BM_WriteIntegers(benchmark::State& state) {
    double peerNs = appendPeerNs(false);
    double oursNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
        P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
        for (int i = 0; i < kIntegers; ++i)
            out->writeInt32(i);
        benchmark::DoNotOptimize(memory->getLength());
        oursNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                      .count();
    }
    report(state, peerNs, kIntegers);
    // For example, 30 ms summed over 10 passes is a mean of 3 ms; against an append time of 2 ms
    // the counter shows 1.5.
    state.counters["vs_append"] = oursNs / static_cast<double>(state.iterations()) / peerNs;
}
BENCHMARK(BM_WriteIntegers)->Unit(benchmark::kMillisecond);

void BM_ReadIntegers(benchmark::State& state) {
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
    for (int i = 0; i < kIntegers; ++i)
        out->writeInt32(i);
    P<CDataInStream> in = newObject<CDataInStream>(memory.get());
    for (auto _ : state) {
        // Each pass has to start at the first integer again, since the writes and the pass before
        // moved the position on.
        memory->seek(0);
        // The values 0 to 999,999 add up to 499,999,500,000, which needs more than 32 bits.
        int64_t sum = 0;
        for (int i = 0; i < kIntegers; ++i)
            sum += in->readInt32();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kIntegers);
}
BENCHMARK(BM_ReadIntegers)->Unit(benchmark::kMillisecond);

void BM_WriteStrings(benchmark::State& state) {
    // Built before the loop, so making the strings is not part of the write time.
    std::vector<String> strings = sampleStrings();
    double peerNs = appendPeerNs(true);
    double oursNs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
        P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
        for (const String& text : strings)
            out->writeString(text);
        benchmark::DoNotOptimize(memory->getLength());
        oursNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                      .count();
    }
    report(state, peerNs, kStrings);
    state.counters["vs_append"] = oursNs / static_cast<double>(state.iterations()) / peerNs;
}
BENCHMARK(BM_WriteStrings)->Unit(benchmark::kMillisecond);

void BM_ReadStrings(benchmark::State& state) {
    std::vector<String> strings = sampleStrings();
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
    for (const String& text : strings)
        out->writeString(text);
    P<CDataInStream> in = newObject<CDataInStream>(memory.get());
    for (auto _ : state) {
        memory->seek(0);
        int64_t total = 0;
        // Reads exactly as many strings as were written, so the last read ends with the data.
        for (int i = 0; i < kStrings; ++i)
            total += in->readString()->getByteLength();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_ReadStrings)->Unit(benchmark::kMillisecond);

}  // namespace
