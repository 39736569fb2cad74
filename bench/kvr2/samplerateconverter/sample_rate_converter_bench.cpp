// 48 kHz mono 16-bit to 44.1 kHz stereo 16-bit in 1, 10 and 100 ms pieces:
// the converter against libswresample doing the same two-channel job
// directly (one context, mono in, stereo out, the same filter), timed in
// the same run. Counters: samples/s of each, the ratio converter / peer,
// and how much the memory manager's cache grew after warming up (0 means
// every block came from the cache).
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "kvr2/samplerateconverter/sample_rate_converter.h"
#include "peru/memory_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<int16_t> tone(int frames) {
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(16000 * std::sin(2 * M_PI * 440 * i / 48000.0));
    return samples;
}

SwrContext* peerResampler() {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO, stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* swr = nullptr;
    swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, 44100, &mono, AV_SAMPLE_FMT_S16, 48000, 0,
                        nullptr);
    av_opt_set_int(swr, "filter_size", 16, 0);
    av_opt_set_int(swr, "phase_shift", 10, 0);
    av_opt_set_int(swr, "linear_interp", 0, 0);
    av_opt_set_double(swr, "cutoff", 1.0, 0);
    swr_init(swr);
    return swr;
}

void BM_ConverterAgainstSwresample(benchmark::State& state) {
    const int pieceFrames = static_cast<int>(state.range(0)) * 48;
    const std::vector<int16_t> input = tone(48000);
    const int pieces = 48000 / pieceFrames;
    auto manager = peru::CMemoryManager::create();
    auto converter = peru::newObject<kvr2::samplerateconverter::CSampleRateConverter>(
        48000, 1, 2, 44100, 2, 2, manager, false);
    SwrContext* swr = peerResampler();
    std::vector<int16_t> peerOut(static_cast<size_t>(pieceFrames) * 4 + 256);

    // Warm the cache with one second.
    for (int p = 0; p < pieces; ++p)
        converter->convert(input.data() + p * pieceFrames, pieceFrames * 2, -1);
    const int warmCache = manager->getCachedSize();

    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int p = 0; p < pieces; ++p)
            benchmark::DoNotOptimize(
                converter->convert(input.data() + p * pieceFrames, pieceFrames * 2, -1));
        auto middle = Clock::now();
        for (int p = 0; p < pieces; ++p) {
            uint8_t* out[] = {reinterpret_cast<uint8_t*>(peerOut.data())};
            const uint8_t* in[] = {
                reinterpret_cast<const uint8_t*>(input.data() + p * pieceFrames)};
            benchmark::DoNotOptimize(
                swr_convert(swr, out, static_cast<int>(peerOut.size() / 2), in, pieceFrames));
        }
        auto end = Clock::now();
        ours += std::chrono::duration<double>(middle - start).count();
        theirs += std::chrono::duration<double>(end - middle).count();
    }
    const double samples = 48000.0 * static_cast<double>(state.iterations());
    state.counters["ours_samples_per_s"] = samples / ours;
    state.counters["swr_samples_per_s"] = samples / theirs;
    state.counters["ratio"] = ours / theirs;
    state.counters["cache_growth_bytes"] = manager->getCachedSize() - warmCache;
    swr_free(&swr);
}
BENCHMARK(BM_ConverterAgainstSwresample)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
