// The mask split on 1024 x 1024 masks against a plain row-run scan (one
// rectangle per horizontal run of set pixels). Each benchmark reports its
// rectangle count, the row-run count and "vs_row_runs", its time over the
// row-run scan's time on the same mask, measured in the same run.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/gui/mask_to_rects.h"

namespace {

constexpr int32_t kSide = 1024;

// Returns the wall time of one call. The steady clock never goes backwards, so the difference
// cannot be negative.
template <class TCode> double secondsOf(TCode&& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With radius 502 the disc covers rows 10 to 1014 and has one run in each, so the row-run scan
// finds 1005 rectangles.
std::vector<uint8_t> discMask() {
    std::vector<uint8_t> mask(size_t(kSide) * kSide);
    const int64_t r = kSide / 2 - 10;
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            const int64_t dx = x - kSide / 2, dy = y - kSide / 2;
            mask[size_t(y) * kSide + x] = dx * dx + dy * dy <= r * r ? 255 : 0;
        }
    return mask;
}

// Every row holds 512 single pixels, the most runs a row of 1024 can have: 524,288 in all.
std::vector<uint8_t> checkerboardMask() {
    std::vector<uint8_t> mask(size_t(kSide) * kSide);
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x)
            mask[size_t(y) * kSide + x] = (x + y) % 2 ? 255 : 0;
    return mask;
}

// Three lines of DejaVu Sans from ImageMagick; empty when it cannot run.
std::vector<uint8_t> textMask() {
    // The threshold leaves only black and white, and gray:- at depth 8 writes one byte per pixel
    // without a header, row by row, which is just the layout of the mask.
    const std::string command =
        "convert -size 1024x1024 xc:black -fill white "
        "-font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 90 "
        "-annotate +20+150 'Lumivista slideshows' -annotate +20+400 'Photo and video 0123' "
        "-annotate +20+700 'Mask to rectangles' -threshold 50% -depth 8 gray:- 2>/dev/null";
    std::vector<uint8_t> mask(size_t(kSide) * kSide);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    const size_t read = fread(mask.data(), 1, mask.size(), pipe);
    pclose(pipe);
    // popen succeeds once the shell starts, even if convert is not installed, so a short read is
    // what reveals the failure. The empty mask then makes runSplit skip.
    return read == mask.size() ? mask : std::vector<uint8_t>();
}

// One rectangle per horizontal run: the peer of the split.
size_t rowRunCount(const std::vector<uint8_t>& mask, std::vector<peru::CRect>& rects) {
    // Clearing keeps the capacity, so repeated passes do not allocate again.
    rects.clear();
    for (int32_t y = 0; y < kSide; ++y) {
        const uint8_t* row = mask.data() + size_t(y) * kSide;
        // The body moves x itself. Set pixels at 3, 4 and 5 give start 3 and end with x at 6, so
        // the width is 3.
        for (int32_t x = 0; x < kSide;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int32_t start = x;
            // The bound is tested first, so a run that reaches the right edge stops without
            // reading beyond the row.
            while (x < kSide && row[x])
                ++x;
            rects.push_back(peru::CRect{start, y, x - start, 1});
        }
    }
    return rects.size();
}

void runSplit(benchmark::State& state, const std::vector<uint8_t>& mask) {
    if (mask.empty()) {
        state.SkipWithError("mask not available");
        return;
    }
    std::vector<peru::CRect> runs;
    // Half the pixels is the highest possible run count, reached by the checkerboard, so push_back
    // never reallocates during the timing.
    runs.reserve(mask.size() / 2);
    constexpr int kPeerRounds = 50;
    // An untimed first pass touches the mask and the list, so the 50 timed passes start warm.
    // Their mean is the peer's time.
    rowRunCount(mask, runs);
    const double peerSeconds = secondsOf([&] {
                                   for (int i = 0; i < kPeerRounds; ++i)
                                       benchmark::DoNotOptimize(rowRunCount(mask, runs));
                               }) /
                               kPeerRounds;
    peru::gui::CMaskToRects converter;
    int64_t rounds = 0;
    // Our own clock encloses the benchmark loop because the ratio needs the time inside this
    // function. With 2 s for 1000 rounds and a peer time of 0.001 s the ratio is 2.0; below 1 the
    // split is faster.
    const double seconds = secondsOf([&] {
        for (auto _ : state) {
            converter.convert(mask.data(), kSide, kSide);
            benchmark::DoNotOptimize(converter.getRectCount());
            ++rounds;
        }
    });
    state.counters["rects"] = double(converter.getRectCount());
    state.counters["row_runs"] = double(runs.size());
    state.counters["vs_row_runs"] = seconds / double(rounds) / peerSeconds;
}

void BM_MaskToRectsDisc(benchmark::State& state) { runSplit(state, discMask()); }
void BM_MaskToRectsText(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; the
    // static mask keeps ImageMagick from being started each time.
    static const std::vector<uint8_t> mask = textMask();
    runSplit(state, mask);
}
void BM_MaskToRectsCheckerboard(benchmark::State& state) { runSplit(state, checkerboardMask()); }

}  // namespace

BENCHMARK(BM_MaskToRectsDisc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskToRectsText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskToRectsCheckerboard)->Unit(benchmark::kMillisecond);
