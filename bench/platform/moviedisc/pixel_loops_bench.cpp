// The engine's pixel loops one by one, each against the loop it replaced, in one run. A
// see-through 3000x2000 picture (a PNG with alpha, say) on its background, panned and zoomed
// into a 1920x1080 frame: painted pixel by pixel (the general loop that takes edges and bars)
// and sampled line by line over the background. Each turn paints both, in turns; counters:
// processor milliseconds a frame of each ("pixel_by_pixel_ms", "lines_ms", all render
// threads) and their ratio ("pixel_by_pixel_over_lines"). Built from the engine's own
// sources, as its pixel loop tests are. Run pinned on one core:
// `taskset -c 9 build/bin/quorvane_pixel_loops_bench`.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/moviedisc/core/picture_painter.h"
#include "platform/moviedisc/core/slices.h"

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
            const int a = std::clamp(255 - (x + y) * 255 / (width + height) + int(random() % 9), 0,
                                     255);
            p[0] = uint8_t(x * a / width), p[1] = uint8_t(y * a / height);
            p[2] = uint8_t((x ^ y) % 256 * a / 255), p[3] = uint8_t(a);
        }
    return image;
}

void BM_SeeThroughPicture(benchmark::State& state) {
    constexpr int kWidth = 1920, kHeight = 1080, kFramesPerTurn = 10;
    const Image image = seeThroughPicture(3000, 2000);
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4);
    double pixels = 0, lines = 0;
    int frames = 0;
    auto paintFrames = [&](bool pixelByPixel, int first) {
        setReferencePaintingForTesting(pixelByPixel);
        const double start = processorSeconds();
        for (int i = 0; i < kFramesPerTurn; ++i) {
            PictureLook look;
            look.background[0] = 20, look.background[1] = 40, look.background[2] = 60;
            const double p = double(first + i) / 100;  // a slow pan and zoom
            look.window = {0.1 * p, 0.05 * p, 0.1 + 0.1 * p};
            paintPictureBgrx(frame.data(), kWidth, kHeight, &image, look);
            benchmark::DoNotOptimize(frame.data());
        }
        return processorSeconds() - start;
    };
    for (auto _ : state) {
        pixels += paintFrames(true, frames);
        lines += paintFrames(false, frames);
        frames += kFramesPerTurn;
    }
    setReferencePaintingForTesting(false);
    state.counters["pixel_by_pixel_ms"] = pixels / frames * 1000;
    state.counters["lines_ms"] = lines / frames * 1000;
    state.counters["pixel_by_pixel_over_lines"] = pixels / lines;
}
BENCHMARK(BM_SeeThroughPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
