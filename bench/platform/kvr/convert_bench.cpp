// The converter node's same-size B,G,R,X to yuv420p conversion, 1080p and 576p: swscale
// as the node used it (bicubic, the frame interface over its threads) against the fast
// road over a slice pool (AVX2 where the processor has it, and SSE2), each on one thread and
// on every usable processor. Wall time per picture; the picture is a soft pattern with
// grain, as photos are.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/kvr/nodekit/slice_pool.h"
#include "platform/kvr/nodekit/usable_cores.h"

namespace {

using namespace kvr::nodekit;

struct Pictures {
    Pictures(int w, int h) : width(w), height(h), bgrx(size_t(w) * h * 4), yuv(size_t(w) * h * 3 / 2) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    bgrx[(size_t(y) * w + x) * 4 + c] =
                        uint8_t(128 + 100 * std::sin(x * 0.01 * (c + 1) + y * 0.013) + (x * 7 + y * 13) % 9);
    }
    VideoPlanes source() {
        VideoPlanes v;
        v.format = AV_PIX_FMT_BGR0;
        v.width = width, v.height = height;
        v.data[0] = bgrx.data();
        v.linesize[0] = width * 4;
        return v;
    }
    VideoPlanes target() {
        VideoPlanes v;
        v.format = AV_PIX_FMT_YUV420P;
        v.width = width, v.height = height;
        v.data[0] = yuv.data();
        v.data[1] = v.data[0] + size_t(width) * height;
        v.data[2] = v.data[1] + size_t(width / 2) * (height / 2);
        v.linesize[0] = width, v.linesize[1] = v.linesize[2] = width / 2;
        return v;
    }
    int width, height;
    std::vector<uint8_t> bgrx, yuv;
};

int threadsOf(const benchmark::State &state) { return state.range(2) ? std::min(usableCores(), 16) : 1; }

AVFrame *frameOver(const VideoPlanes &v) {
    AVFrame *f = av_frame_alloc();
    f->format = v.format;
    f->width = v.width, f->height = v.height;
    for (int p = 0; p < 4; ++p)
        f->data[p] = v.data[p], f->linesize[p] = v.linesize[p];
    return f;
}

void BM_Swscale(benchmark::State &state) {
    Pictures pictures(int(state.range(0)), int(state.range(1)));
    SwsContext *sws = sws_alloc_context();
    av_opt_set_int(sws, "srcw", pictures.width, 0);
    av_opt_set_int(sws, "srch", pictures.height, 0);
    av_opt_set_int(sws, "src_format", AV_PIX_FMT_BGR0, 0);
    av_opt_set_int(sws, "dstw", pictures.width, 0);
    av_opt_set_int(sws, "dsth", pictures.height, 0);
    av_opt_set_int(sws, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(sws, "sws_flags", SWS_BICUBIC, 0);
    av_opt_set_int(sws, "threads", threadsOf(state), 0);
    if (sws_init_context(sws, nullptr, nullptr) < 0) {
        state.SkipWithError("swscale context");
        return;
    }
    AVFrame *from = frameOver(pictures.source()), *to = frameOver(pictures.target());
    // sws_scale_frame wants reference-counted frames; the buffers stay the caller's.
    from->buf[0] = av_buffer_alloc(1);
    to->buf[0] = av_buffer_alloc(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(sws_scale_frame(sws, to, from));
    av_frame_free(&from);
    av_frame_free(&to);
    sws_freeContext(sws);
    state.counters["threads"] = threadsOf(state);
}

/// The fast road over a slice pool, on the instruction set given.
void fastOn(benchmark::State &state, Yuv420Road road) {
    Pictures pictures(int(state.range(0)), int(state.range(1)));
    SlicePool pool(threadsOf(state));
    const VideoPlanes src = pictures.source(), dst = pictures.target();
    for (auto _ : state) {
        pool.run(src.height, 2,
                 [&](int first, int end) { convertBgrxToYuv420On(road, src, dst, first, end); });
        benchmark::DoNotOptimize(pictures.yuv.data());
    }
    state.counters["threads"] = threadsOf(state);
}

void BM_Fast(benchmark::State &state) { fastOn(state, Yuv420Road::kAvx2); }
void BM_FastSse2(benchmark::State &state) { fastOn(state, Yuv420Road::kSse2); }

void sizes(benchmark::internal::Benchmark *b) {
    for (int threaded = 0; threaded < 2; ++threaded) {
        b->Args({1920, 1080, threaded});
        b->Args({720, 576, threaded});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Swscale)->Apply(sizes);
BENCHMARK(BM_Fast)->Apply(sizes);
BENCHMARK(BM_FastSse2)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
