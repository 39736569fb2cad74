// YUV to RGB of a 1920 x 1080 picture per layout (YUY2, NV12, YV12): the
// picture classes' conversion against libswscale converting the same
// samples to BGRA, timed in the same run. Counters: ms per picture of each
// and the ratio ours / libswscale (the goal is 10 ms a picture on one core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "kvr2/common/yuv_pictures.h"
#include "peru/memory_block.h"
#include "peru/memory_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace kvr2::common;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Pairs a picture type with the libswscale format that reads the same block, so both sides convert
// identical bytes.
struct SLayout {
    int type;
    AVPixelFormat format;
    int bytes;
};

// The benchmark's argument indexes this table, so row order decides which layout each Arg times.
// YUY2 takes 2 bytes a pixel, 4147200 in all; the other two take 3/2, 3110400.
const SLayout kLayouts[] = {{IKVRPicture::TYPE_YUY2, AV_PIX_FMT_YUYV422, kWidth * kHeight * 2},
                            {IKVRPicture::TYPE_NV12, AV_PIX_FMT_NV12, kWidth * kHeight * 3 / 2},
                            {IKVRPicture::TYPE_YV12, AV_PIX_FMT_YUV420P, kWidth * kHeight * 3 / 2}};

// Runs inside the timed stretch, so creating the manager and the picture object counts towards our
// time. Any type other than YUY2 or NV12 becomes a YV12 picture.
peru::P<IKVRPicture> makePicture(int type, const peru::P<peru::IMemoryBlock>& block) {
    auto manager = peru::CMemoryManager::create();
    if (type == IKVRPicture::TYPE_YUY2)
        return peru::newObject<CYUY2Picture>(manager, 0.0, block, kWidth, kHeight, false);
    if (type == IKVRPicture::TYPE_NV12)
        return peru::newObject<CNV12Picture>(manager, 0.0, block, kWidth, kHeight, false);
    return peru::newObject<CYV12Picture>(manager, 0.0, block, kWidth, kHeight, false);
}

void BM_YUVToRGBAgainstSwscale(benchmark::State& state) {
    const SLayout& layout = kLayouts[state.range(0)];
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(layout.bytes);
    // Samples cycle through 16 to 235, since the remainder runs from 0 to 219.
    for (int i = 0; i < layout.bytes; ++i)
        block->getData()[i] = static_cast<uint8_t>(16 + (i * 7) % 220);
    // Source and target sizes are equal, so nothing is scaled and the work is pixel format
    // conversion.
    SwsContext* sws = sws_getContext(kWidth, kHeight, layout.format, kWidth, kHeight,
                                     AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    std::vector<uint8_t> target(static_cast<size_t>(kWidth) * kHeight * 4);
    const uint8_t* planes[3] = {block->getData(), nullptr, nullptr};
    int strides[3] = {kWidth * (layout.format == AV_PIX_FMT_YUYV422 ? 2 : 1), 0, 0};
    if (layout.format == AV_PIX_FMT_NV12) {
        planes[1] = block->getData() + kWidth * kHeight;
        strides[1] = kWidth;
    } else if (layout.format == AV_PIX_FMT_YUV420P) {
        planes[1] = block->getData() + kWidth * kHeight;
        // The second chroma plane starts at 2073600 + 518400 = 2592000 and its 518400 bytes end
        // exactly at the block's 3110400.
        planes[2] = planes[1] + kWidth * kHeight / 4;
        strides[1] = strides[2] = kWidth / 2;
    }
    uint8_t* out[1] = {target.data()};
    const int outStride[1] = {kWidth * 4};
    Clock::duration ours{}, theirs{};
    int64_t pictures = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        peru::P<IKVRPicture> rgb = makePicture(layout.type, block)->getRGBPicture();
        benchmark::DoNotOptimize(rgb.get());
        // One reading ends our span and starts the peer's. The RGB picture lives until the end of
        // the loop body, so releasing it falls in neither span.
        const auto middle = Clock::now();
        sws_scale(sws, planes, strides, 0, kHeight, out, outStride);
        benchmark::DoNotOptimize(target.data());
        ours += middle - start;
        theirs += Clock::now() - middle;
        ++pictures;
    }
    sws_freeContext(sws);
    // The benchmark's own time covers both conversions together; only these counters separate
    // them.
    const double oursMs = std::chrono::duration<double, std::milli>(ours).count() / pictures;
    const double theirsMs = std::chrono::duration<double, std::milli>(theirs).count() / pictures;
    state.counters["ours_ms"] = oursMs;
    state.counters["swscale_ms"] = theirsMs;
    state.counters["ratio"] = oursMs / theirsMs;
}
BENCHMARK(BM_YUVToRGBAgainstSwscale)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
