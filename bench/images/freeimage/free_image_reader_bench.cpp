// A 24-megapixel JPEG (6000 x 4000, written once into a temporary file)
// fitted into 1920 x 1080: the reader (reduced-size JPEG decode, turn,
// bilinear fit with border) against FreeImage's full decode followed by its
// bilinear rescale, in one run. Compare the times for the ratio. Then the
// probe of the 244-byte progressive 16000 x 16000 header against the probe of
// a 64 x 32 photo: a header the file cannot hold costs no more than a photo.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "images/freeimage/free_image_reader.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kTargetWidth = 1920, kTargetHeight = 1080;

// A smooth photo-like picture, so that the JPEG has realistic size.
const std::string& photoPath() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string jpeg =
            std::string(folder && *folder ? folder : "/tmp") + "/lumi_bench_XXXXXX.jpg";
        const int fd = mkstemps(jpeg.data(), 4);
        if (fd >= 0)
            close(fd);
        FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < kWidth; ++x, row += 3) {
                row[0] = BYTE((x / 7 + y / 3) & 0xFF);
                row[1] = BYTE((x * y / 5000) & 0xFF);
                row[2] = BYTE((y / 11 + (x ^ y) / 64) & 0xFF);
            }
        }
        FreeImage_Save(FIF_JPEG, bitmap, jpeg.c_str(), JPEG_QUALITYGOOD);
        FreeImage_Unload(bitmap);
        std::atexit([] { std::remove(photoPath().c_str()); });
        return jpeg;
    }();
    return path;
}

void BM_ReaderFitsPhoto(benchmark::State& state) {
    const std::u16string path(photoPath().begin(), photoPath().end());
    std::vector<uint8_t> pixels(size_t(kTargetWidth) * kTargetHeight * 4);
    for (auto _ : state) {
        auto reader = freeimage::createFreeImageReader(path);
        reader->setSize(kTargetWidth, kTargetHeight);
        reader->load();
        reader->copyPixels(pixels.data(), kTargetWidth * 4);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_FreeImageLoadAndRescale(benchmark::State& state) {
    for (auto _ : state) {
        FIBITMAP* full = FreeImage_Load(FIF_JPEG, photoPath().c_str(), 0);
        FIBITMAP* scaled = FreeImage_Rescale(full, kTargetHeight * kWidth / kHeight, kTargetHeight,
                                             FILTER_BILINEAR);
        benchmark::DoNotOptimize(scaled);
        FreeImage_Unload(scaled);
        FreeImage_Unload(full);
    }
}

void probe(benchmark::State& state, const char* name) {
    const std::string file = std::string(LUMI_TEST_DATA_DIR) + "/" + name;
    const std::u16string path(file.begin(), file.end());
    for (auto _ : state) {
        auto reader = freeimage::createFreeImageReader(path);
        benchmark::DoNotOptimize(reader->probe());
    }
}

void BM_ProbeHeaderTheFileCannotHold(benchmark::State& state) {
    probe(state, "header_only_progressive_16000.jpg");
}

void BM_ProbePhoto(benchmark::State& state) { probe(state, "orientation_6.jpg"); }

}  // namespace

BENCHMARK(BM_ProbeHeaderTheFileCannotHold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbePhoto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderFitsPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeImageLoadAndRescale)->Unit(benchmark::kMillisecond);
