// Benchmarks of the clip information file of a 2-hour stream: building its
// EP map from the muxer's key frames and writing the file, against a plain
// loop packing the same 32-bit words into a vector; and reading the file,
// against libbluray's `bd_read_clpi` on the same file in the same run. The
// counter "ratio" is our time divided by the peer's. The arguments are the
// key-frame counts: one every half second (14,400) and all-intra at 25 fps
// (180,000).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <libbluray/bluray.h>
#include <unistd.h>

#include "brm/structs/clip_clpi.h"
#include "brm/structs/ep_map_builder.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

namespace {

using namespace brm::structs;
using Clock = std::chrono::steady_clock;

/// Key frames spread evenly over two hours of a 6 Mbit/s stream.
std::vector<ffmpeg05_meta::Keyframe> keyframesOf(int64_t count) {
    std::vector<ffmpeg05_meta::Keyframe> keyframes;
    const int64_t ticks = 7200 * 90000 / count;
    const int64_t packets = 7200LL * 6000000 / 8 / 192 / count;
    for (int64_t i = 0; i < count; ++i)
        keyframes.push_back({54000000 + i * ticks, i, 3 + i * packets, packets / 3 + 1});
    return keyframes;
}

peru::P<ClipClpi> clipOf(const std::vector<ffmpeg05_meta::Keyframe>& keyframes) {
    peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
    clip->ClipInfo->application_type = at_main_movie;
    buildEpMap(*clip->CPI, keyframes);
    return clip;
}

std::string bytesOf(const ClipClpi& clip) {
    peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    clip.writeBinary(out);
    peru::P<peru::IMemoryBlock> block = out->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(block->getSize()));
}

/// The same map words packed by hand: the least any writer has to do.
size_t packPlainly(const std::vector<ffmpeg05_meta::Keyframe>& keyframes) {
    std::vector<uint32_t> words;
    words.reserve(keyframes.size() * 3 + 16);
    int32_t lastCoarse = -1;
    for (const ffmpeg05_meta::Keyframe& k : keyframes) {
        const int32_t coarse = int32_t((k.pts >> 19) & 0x3FFF);
        if (coarse != lastCoarse) {
            lastCoarse = coarse;
            words.push_back(uint32_t(coarse));
            words.push_back(uint32_t(k.srcpkt));
        }
        words.push_back(uint32_t((k.pts >> 9) & 0x7FF) << 17 | (uint32_t(k.srcpkt) & 0x1FFFF));
    }
    for (uint32_t& word : words)
        word = __builtin_bswap32(word);
    return words.size();
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_BuildAndWriteClipInfo(benchmark::State& state) {
    const std::vector<ffmpeg05_meta::Keyframe> keyframes = keyframesOf(state.range(0));
    double ours = 0, plain = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        peru::P<ClipClpi> clip = clipOf(keyframes);
        benchmark::DoNotOptimize(bytesOf(*clip).size());
        ours += secondsSince(start);
        clip = nullptr;  // freeing the tree is not part of building it
        start = Clock::now();
        benchmark::DoNotOptimize(packPlainly(keyframes));
        plain += secondsSince(start);
    }
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}

void BM_ReadClipInfo(benchmark::State& state) {
    char path[] = "/tmp/lumi_clpi_bench_XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    std::ofstream(path, std::ios::binary) << bytesOf(*clipOf(keyframesOf(state.range(0))));
    double ours = 0, peer = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
            peru::P<peru::CMemoryBlock> block =
                peru::newObject<peru::CMemoryBlock>(int32_t(bytes.size()), bytes.data());
            peru::P<peru::CMemoryIOStream> stream =
                peru::newObject<peru::CMemoryIOStream>(block.get());
            peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
            clip->readBinary(stream);
            benchmark::DoNotOptimize(clip->CPI->EP_map->streams.size());
        }
        ours += secondsSince(start);
        start = Clock::now();
        struct clpi_cl* read = bd_read_clpi(path);
        benchmark::DoNotOptimize(read);
        bd_free_clpi(read);
        peer += secondsSince(start);
    }
    std::remove(path);
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
}

BENCHMARK(BM_BuildAndWriteClipInfo)->Arg(14400)->Arg(180000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadClipInfo)->Arg(14400)->Arg(180000)->Unit(benchmark::kMillisecond);

}  // namespace
