// The engine's pixel loops one by one, each against the loop it replaced, in one run. A
// see-through 3000x2000 picture (a PNG with alpha, say) on its background, panned and zoomed
// into a 1920x1080 frame: painted pixel by pixel (the general loop that takes edges and bars)
// and sampled line by line over the background ("pixel_by_pixel_over_lines"); an opaque
// one painted into a layer, its columns sampled on the SSE2 road and on the AVX2 one
// ("sse2_over_avx2"); the opaque one painted into B,G,R,X bytes and converted to yuv420p
// after the whole frame is painted or band by band as it is painted ("after_over_as_painted",
// the frame read back from memory or from the cache). Each turn paints both sides; counters:
// processor milliseconds a frame of each side (all render threads) and their ratio. Built
// from the engine's own sources, as its pixel loop tests are. Run pinned on one core:
// `taskset -c 9 build/bin/quorvane_pixel_loops_bench`.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/moviedisc/core/line_sampling.h"
#include "platform/moviedisc/core/page_curl_transition.h"
#include "platform/moviedisc/core/picture_painter.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/strip_map.h"
#include "platform/moviedisc/core/transition_options.h"
#include "platform/moviedisc/core/turn_transitions.h"

namespace {

using namespace quorvane;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// A premultiplied picture with smooth colour and a ground that fades from solid to clear.
Image seeThroughPicture(int width, int height) {
    Image image;
    image.width = width, image.height = height, image.opaque = false;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            const int a =
                std::clamp(255 - (x + y) * 255 / (width + height) + int(random() % 9), 0, 255);
            p[0] = uint8_t(x * a / width), p[1] = uint8_t(y * a / height);
            p[2] = uint8_t((x ^ y) % 256 * a / 255), p[3] = uint8_t(a);
        }
    return image;
}

constexpr int kWidth = 1920, kHeight = 1080, kFramesPerTurn = 10;

/// The look of frame i of a slow pan and zoom.
PictureLook panned(int i) {
    PictureLook look;
    look.background[0] = 20, look.background[1] = 40, look.background[2] = 60;
    const double p = double(i) / 100;
    look.window = {0.1 * p, 0.05 * p, 0.1 + 0.1 * p};
    return look;
}

/// Paints frames by paintFrame(i) in turns of before and after (set up by road(true) and
/// road(false)), reporting the processor milliseconds a frame of each and their ratio.
template <class Road, class Paint>
void inTurns(benchmark::State& state, const char* before, const char* after, Road road,
             Paint paintFrame) {
    double seconds[2] = {0, 0};
    int frames = 0;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            road(side == 0);
            const double start = processorSeconds();
            for (int i = 0; i < kFramesPerTurn; ++i)
                paintFrame(frames + i);
            seconds[side] += processorSeconds() - start;
        }
        frames += kFramesPerTurn;
    }
    road(false);
    state.counters[std::string(before) + "_ms"] = seconds[0] / frames * 1000;
    state.counters[std::string(after) + "_ms"] = seconds[1] / frames * 1000;
    state.counters[std::string(before) + "_over_" + after] = seconds[0] / seconds[1];
}

void BM_SeeThroughPicture(benchmark::State& state) {
    const Image image = seeThroughPicture(3000, 2000);
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4);
    inTurns(
        state, "pixel_by_pixel", "lines",
        [](bool before) { setReferencePaintingForTesting(before); },
        [&](int i) {
            paintPictureBgrx(frame.data(), kWidth, kHeight, &image, panned(i));
            benchmark::DoNotOptimize(frame.data());
        });
}
BENCHMARK(BM_SeeThroughPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

/// An opaque picture painted into a layer (frames composed in layers: beside a clip, say),
/// its columns sampled on the SSE2 road and on the AVX2 one.
void BM_PictureIntoLayer(benchmark::State& state) {
    if (!samplingRoadRuns(SamplingRoad::Avx2)) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    Image image = seeThroughPicture(3000, 2000);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    image.opaque = true;
    Layer layer;
    layer.width = kWidth, layer.height = kHeight;
    layer.pixels = std::make_shared<BufferPool::Buffer>(size_t(kWidth) * kHeight * 4);
    const Viewport view{0, 0, double(kWidth), double(kHeight)};
    inTurns(
        state, "sse2", "avx2",
        [](bool before) {
            forceSamplingRoadForTesting(before ? SamplingRoad::Sse2 : SamplingRoad::Avx2);
        },
        [&](int i) {
            paintPicture(layer, view, &image, panned(i));
            benchmark::DoNotOptimize(layer.pixels->data());
        });
}
BENCHMARK(BM_PictureIntoLayer)->Unit(benchmark::kMillisecond)->Iterations(5);

/// An opaque picture painted into a frame of B,G,R,X bytes for an encoder of yuv420p: the
/// frame converted after it is painted whole, or band by band as it is painted.
void BM_PictureConvertedAsPainted(benchmark::State& state) {
    Image image = seeThroughPicture(3000, 2000);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    image.opaque = true;
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4);
    std::vector<uint8_t> yuv(size_t(kWidth) * kHeight * 3 / 2);
    kvr::nodekit::VideoPlanes from, to;
    from.format = AV_PIX_FMT_BGR0, to.format = AV_PIX_FMT_YUV420P;
    from.width = to.width = kWidth, from.height = to.height = kHeight;
    from.data[0] = frame.data(), from.linesize[0] = kWidth * 4;
    to.data[0] = yuv.data(), to.data[1] = to.data[0] + size_t(kWidth) * kHeight;
    to.data[2] = to.data[1] + size_t(kWidth) * kHeight / 4;
    to.linesize[0] = kWidth, to.linesize[1] = to.linesize[2] = kWidth / 2;
    const LinesPainted convert = [&](int first, int end, const uint8_t* lines) {
        kvr::nodekit::convertBgrxLinesToYuv420(lines, from.linesize[0], to, first, end);
    };
    bool afterwards = true;
    inTurns(
        state, "after", "as_painted", [&](bool before) { afterwards = before; },
        [&](int i) {
            if (afterwards) {
                paintPictureBgrx(frame.data(), kWidth, kHeight, &image, panned(i));
                forEachSlice(kHeight / 2, [&](int first, int end) {
                    kvr::nodekit::convertBgrxToYuv420(from, to, first * 2, end * 2);
                });
            } else {
                paintPictureBgrx(frame.data(), kWidth, kHeight, &image, panned(i), &convert);
            }
            benchmark::DoNotOptimize(yuv.data());
        });
}
BENCHMARK(BM_PictureConvertedAsPainted)->Unit(benchmark::kMillisecond)->Iterations(8);

/// A 1080p B,G,R,X photo-like frame: smooth colour with fine detail.
std::vector<uint8_t> bgrxPicture(int seed) {
    std::vector<uint8_t> bytes(size_t(kWidth) * kHeight * 4);
    std::mt19937 random{unsigned(seed)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &bytes[(size_t(y) * kWidth + size_t(x)) * 4];
            p[0] = uint8_t(x * 255 / kWidth + random() % 7), p[1] = uint8_t(y * 255 / kHeight);
            p[2] = uint8_t((x ^ y ^ seed) % 256), p[3] = 0;
        }
    return bytes;
}

/// The byte road of the strip-mapped transitions (cube, flip, page curl) through a second
/// of each, on the SSE2 road and on the AVX2 one.
void BM_StripMappedBytes(benchmark::State& state) {
    if (!samplingRoadRuns(SamplingRoad::Avx2)) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    const std::vector<uint8_t> outgoing = bgrxPicture(1), incoming = bgrxPicture(2);
    std::vector<uint8_t> frame(outgoing.size());
    inTurns(
        state, "sse2", "avx2",
        [](bool before) {
            forceSamplingRoadForTesting(before ? SamplingRoad::Sse2 : SamplingRoad::Avx2);
        },
        [&](int i) {
            // Frames of the three kinds in turn, each kind's progress stepping through a second.
            const int kind = i % 3;
            const double p = (i / 3 % 25 + 0.5) / 25;
            StripMap map;
            TransitionOptions o;
            o.horizontal = kind != 1, o.clockwise = true, o.forward = true;
            if (kind == 2)
                mapPageCurl(o, p, kWidth, map);
            else
                mapTurn(kind == 0 ? TurnShape::Cube : TurnShape::Flip, o, p, kWidth, kHeight, map);
            drawStripsBgrx(map, outgoing.data(), incoming.data(), frame.data(), kWidth, kHeight);
            benchmark::DoNotOptimize(frame.data());
        });
}
BENCHMARK(BM_StripMappedBytes)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
