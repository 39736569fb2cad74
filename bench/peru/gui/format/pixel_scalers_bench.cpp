// Scaling a 24-megapixel photo (6000 x 4000, 4 bytes per pixel) to
// 1920 x 1280: our nearest and bilinear scalers against ImageMagick's
// SampleImage and ResizeImage (triangle filter) on the same pixels, in one
// run. ImageMagick is held to one thread, as our scalers use one; its time
// includes no file access, only the resize. Its triangle filter widens with
// the reduction (it averages every source pixel), which costs more and
// smooths more than our four-pixel mix; SampleImage is the like-for-like peer
// of the nearest scaler. Compare the rates (items_per_second = destination
// pixels) for the ratio.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <magick/MagickCore.h>

#include "peru/gui/format/pixel_scalers.h"

namespace {

constexpr int kSourceWidth = 6000, kSourceHeight = 4000;
constexpr int kWidth = 1920, kHeight = 1280;

const std::vector<uint8_t>& photo() {
    static const std::vector<uint8_t> pixels = [] {
        std::vector<uint8_t> bytes(size_t(kSourceWidth) * kSourceHeight * 4);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t((i * 2654435761u) >> 13);
        return bytes;
    }();
    return pixels;
}

void BM_ScaleNearest(benchmark::State& state) {
    const auto& source = photo();
    std::vector<uint8_t> dest(size_t(kWidth) * kHeight * 4);
    for (auto _ : state) {
        peru::gui::scaleNearest(source.data(), kSourceWidth, kSourceHeight, kSourceWidth * 4,
                                dest.data(), 0, 0, kWidth, kHeight, kWidth * 4);
        benchmark::DoNotOptimize(dest.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

void BM_ScaleBilinear(benchmark::State& state) {
    const auto& source = photo();
    std::vector<uint8_t> dest(size_t(kWidth) * kHeight * 4);
    for (auto _ : state) {
        peru::gui::scaleBilinear(source.data(), kSourceWidth, kSourceHeight, kSourceWidth * 4,
                                 dest.data(), 0, 0, kWidth, kHeight, kWidth * 4);
        benchmark::DoNotOptimize(dest.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

Image* magickPhoto(ExceptionInfo* exception) {
    static bool started = [] {
        MagickCoreGenesis(nullptr, MagickFalse);
        SetMagickResourceLimit(ThreadResource, 1);
        return true;
    }();
    (void)started;
    return ConstituteImage(kSourceWidth, kSourceHeight, "BGRA", CharPixel, photo().data(),
                           exception);
}

template <class TResize> void runMagick(benchmark::State& state, TResize resize) {
    ExceptionInfo* exception = AcquireExceptionInfo();
    Image* image = magickPhoto(exception);
    if (!image) {
        state.SkipWithError("ImageMagick could not take the picture");
        DestroyExceptionInfo(exception);
        return;
    }
    for (auto _ : state) {
        Image* scaled = resize(image, exception);
        benchmark::DoNotOptimize(scaled);
        if (scaled)
            DestroyImage(scaled);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
    DestroyImage(image);
    DestroyExceptionInfo(exception);
}

void BM_MagickSample(benchmark::State& state) {
    runMagick(state, [](Image* image, ExceptionInfo* exception) {
        return SampleImage(image, kWidth, kHeight, exception);
    });
}

void BM_MagickResizeTriangle(benchmark::State& state) {
    runMagick(state, [](Image* image, ExceptionInfo* exception) {
        return ResizeImage(image, kWidth, kHeight, TriangleFilter, 1.0, exception);
    });
}

}  // namespace

BENCHMARK(BM_ScaleNearest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagickSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleBilinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagickResizeTriangle)->Unit(benchmark::kMillisecond);
