// Pixel-format conversion of a 4096 x 4096 picture, in bytes per second:
// the table-driven scan converter against a plain byte-swizzle loop and
// libswscale (RGBA to BGRA, RGB24 to BGRA), and a 5-bit source that only
// the converter handles.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"

namespace {

using peru::P;
using peru::gui::CRGBAImage;
using peru::gui::CRGBAPixelFormat;
using peru::gui::IImageScan;

// The side sets every buffer size here: a four-byte format takes 4096 * 4096 * 4 = 67,108,864
// bytes.
constexpr int kSide = 4096;

// The bytes follow a fixed pattern, so each run converts the same picture. At four bytes per pixel
// the largest i * 31 + 7 is 2,080,374,760, which still fits a 32-bit int; a clearly larger side
// would overflow it before the cast to a byte.
P<CRGBAImage> makeImage(const CRGBAPixelFormat& format) {
    auto image = peru::newObject<CRGBAImage>(peru::gui::SImageSize{kSide, kSide}, format);
    for (int32_t i = 0; i < image->getPixelDataSize(); ++i)
        image->getPixels()[i] = uint8_t(i * 31 + 7);
    return image;
}

// After the bits per pixel come pairs of width and shift for red, green, blue and alpha. Here red
// is 8 bits at shift 0, the first byte in memory, while kBGRA has red at shift 16, the third byte.
// A width of 0 means the format has no alpha.
const CRGBAPixelFormat kRGBA(32, 8, 0, 8, 8, 8, 16, 8, 24);
const CRGBAPixelFormat kRGB(24, 8, 0, 8, 8, 8, 16, 0, 0);
const CRGBAPixelFormat kRGB555(16, 5, 10, 5, 5, 5, 0, 0, 0);
const CRGBAPixelFormat kBGRA(32, 8, 16, 8, 8, 8, 0, 8, 24);

void convertWithScan(benchmark::State& state, const CRGBAPixelFormat& from) {
    auto image = makeImage(from);
    auto target = peru::newObject<CRGBAPixelFormat>(kBGRA);
    std::vector<uint8_t> out(size_t(kSide) * kSide * 4);
    for (auto _ : state) {
        // A scan is used up by its next() loop, so each round needs a new one, and making it
        // counts in the measured time.
        P<IImageScan> scan = image->createScan(target.get(), nullptr, nullptr);
        uint8_t* o = out.data();
        while (scan->next()) {
            // The rows are packed without gaps, so together they must not exceed the four bytes
            // per pixel that out holds.
            std::memcpy(o, scan->getRow(0), size_t(scan->getRowBytes(0)));
            o += scan->getRowBytes(0);
        }
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts source bytes, so an RGB24 pixel adds 3 and an RGBA pixel 4. Compare rates
    // only between benchmarks with the same source format.
    state.SetBytesProcessed(int64_t(state.iterations()) * image->getPixelDataSize());
}

void BM_ScanConverterRGBAToBGRA(benchmark::State& state) { convertWithScan(state, kRGBA); }
void BM_ScanConverterRGB24ToBGRA(benchmark::State& state) { convertWithScan(state, kRGB); }
void BM_ScanConverterRGB555ToBGRA(benchmark::State& state) { convertWithScan(state, kRGB555); }

void BM_PlainLoopRGBAToBGRA(benchmark::State& state) {
    auto image = makeImage(kRGBA);
    std::vector<uint8_t> out(size_t(kSide) * kSide * 4);
    for (auto _ : state) {
        const uint8_t* in = image->getPixels();
        uint8_t* o = out.data();
        // The loop walks the picture as one array across row ends, which relies on rows of exactly
        // 4096 * 4 bytes.
        for (int64_t i = 0; i < int64_t(kSide) * kSide; ++i, in += 4, o += 4) {
            o[0] = in[2];
            o[1] = in[1];
            o[2] = in[0];
            o[3] = in[3];
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * image->getPixelDataSize());
}

// Both from and source describe the same bytes, one for our image and one for libswscale, so they
// must be changed together.
void convertWithSwscale(benchmark::State& state, const CRGBAPixelFormat& from,
                        AVPixelFormat source) {
    auto image = makeImage(from);
    std::vector<uint8_t> out(size_t(kSide) * kSide * 4);
    // Source and target have equal sizes, so only the pixel format changes. The context is made
    // once, outside the timed loop.
    SwsContext* context = sws_getContext(kSide, kSide, source, kSide, kSide, AV_PIX_FMT_BGRA,
                                         SWS_POINT, nullptr, nullptr, nullptr);
    const uint8_t* inPlanes[1] = {image->getPixels()};
    int inStrides[1] = {image->getStride()};
    uint8_t* outPlanes[1] = {out.data()};
    int outStrides[1] = {kSide * 4};
    for (auto _ : state) {
        sws_scale(context, inPlanes, inStrides, 0, kSide, outPlanes, outStrides);
        benchmark::DoNotOptimize(out.data());
    }
    sws_freeContext(context);
    state.SetBytesProcessed(int64_t(state.iterations()) * image->getPixelDataSize());
}

void BM_SwscaleRGBAToBGRA(benchmark::State& state) {
    convertWithSwscale(state, kRGBA, AV_PIX_FMT_RGBA);
}
void BM_SwscaleRGB24ToBGRA(benchmark::State& state) {
    convertWithSwscale(state, kRGB, AV_PIX_FMT_RGB24);
}

BENCHMARK(BM_ScanConverterRGBAToBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopRGBAToBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwscaleRGBAToBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanConverterRGB24ToBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwscaleRGB24ToBGRA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanConverterRGB555ToBGRA)->Unit(benchmark::kMillisecond);

}  // namespace
