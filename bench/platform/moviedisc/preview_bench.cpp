// The preview's render-ahead extractor against ffmpeg decoding the same slideshow, in one run
// (run it on two cores: taskset -c 2,3 build/bin/quorvane_preview_bench):
//  - a 60-s slideshow of twelve 24-megapixel JPEGs with Ken Burns and crossfades, rendered at
//    640x360 by the buffered extractor, against `ffmpeg -i slideshow.mp4 -vf scale=640:360 -f
//    null -` decoding that slideshow as 1080p H.264 (the engine's own 1080p frames encoded by
//    ffmpeg's libx264); goal: at least 1.0x ffmpeg's frames per second and 2x the 25-fps rate;
//  - time from a seek to the first ready frame, median and p95 over 20 random seeks, beside
//    `ffmpeg -ss T -i slideshow.mp4 -frames:v 1 -f null -`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "quorvane.h"

#include "bench_files.h"
#include "support/ken_burns_filter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPhotos = 12;
// Slides of 5 s, each crossfading into the next for 1 s; the last one holds to 60 s.
constexpr double kSlide = 5.0, kFade = 1.0, kMovie = 60.0;

using quorvanebench::folder;
using quorvanebench::run;

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

/// Twelve 6000x4000 photo-like JPEGs, each a different test pattern hue, made once.
std::vector<std::string> photos() {
    static std::vector<std::string> made = [] {
        std::vector<std::string> paths;
        for (int i = 0; i < kPhotos; ++i) {
            std::string p = folder() + "/photo" + std::to_string(i) + ".jpg";
            run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=6000x4000 -vf hue=h=" +
                std::to_string(i * 30) + " -frames:v 1 -q:v 3 " + p);
            paths.push_back(p);
        }
        return paths;
    }();
    return made;
}

std::string slideshow() {
    static std::string text = [] {
        std::string tracks;
        const std::vector<std::string> files = photos();
        for (int i = 0; i < kPhotos; ++i) {
            const double start = i * (kSlide - kFade);
            const double length = i + 1 == kPhotos ? kMovie - start : kSlide;
            const bool odd = i % 2;
            tracks += "<track duration=\"" + std::to_string(length) + "\" start=\"" +
                      std::to_string(start) + "\" index=\"0\">" +
                      lumi_bench::kenBurnsFilter("anim_kenburns.seq", std::to_string(length),
                                                 files[size_t(i)], odd) +
                      "</track>";
            if (i > 0)
                tracks += "<track duration=\"1\" start=\"" + std::to_string(start) +
                          "\" index=\"5\"><filter duration=\"1\" "
                          "src=\"transitions/transition_crossfade.seq\"/></track>";
        }
        return "<infile><videotracklist duration=\"" + std::to_string(kMovie) + "\">" + tracks +
               "</videotracklist></infile>";
    }();
    return text;
}

struct Extractor {
    quorvane_extractor* x = nullptr;
    std::string movie;
    Extractor(int width, int height, int buffered) : movie(slideshow()) {
        quorvane_animation_node_params p{};
        p.width = width, p.height = height, p.infile = movie.c_str(), p.baseUri = "C:\\";
        p.frameRateNum = 25, p.frameRateDen = 1;
        x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, buffered, 0, nullptr);
        if (x)
            x->vtbl->play(x);
    }
    ~Extractor() {
        if (x)
            x->vtbl->release(x);
    }
};

/// The slideshow as 1080p H.264: the engine's frames piped into ffmpeg's libx264, made once.
const std::string& producedMovie() {
    static std::string path = [] {
        std::string p = folder() + "/slideshow.mp4";
        Extractor e(1920, 1080, 1);
        FILE* pipe =
            popen(("ffmpeg -y -loglevel error -f rawvideo -pix_fmt bgr0 -s 1920x1080 -r 25 "
                   "-i - -c:v libx264 -preset veryfast -pix_fmt yuv420p " +
                   p)
                      .c_str(),
                  "w");
        while (e.x && pipe && e.x->vtbl->advance(e.x)) {
            void* pixels;
            int stride;
            e.x->vtbl->lockFrame(e.x, &pixels, &stride);
            std::fwrite(pixels, size_t(stride), 1080, pipe);
            e.x->vtbl->unlockFrame(e.x);
        }
        if (pipe)
            pclose(pipe);
        return p;
    }();
    return path;
}

double g_engineFps = 0;

void BM_Preview640x360_BufferedExtractor(benchmark::State& state) {
    slideshow();  // the photos are made before the timing
    int frames = 0;
    double elapsed = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Extractor e(640, 360, 1);
        while (e.x && e.x->vtbl->advance(e.x))
            ++frames;
        elapsed += seconds(start);
    }
    g_engineFps = frames / elapsed;
    state.counters["fps"] = g_engineFps;
    state.counters["over_25fps"] = g_engineFps / 25;  // goal: at least 2
    state.counters["threads"] = quorvane_getRenderThreads();
}
BENCHMARK(BM_Preview640x360_BufferedExtractor)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_Preview640x360_FfmpegDecode(benchmark::State& state) {
    const std::string movie = producedMovie();
    double elapsed = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        run("ffmpeg -loglevel error -i " + movie + " -vf scale=640:360 -f null -");
        elapsed += seconds(start);
    }
    const double fps = kMovie * 25 / elapsed;
    state.counters["fps"] = fps;
    if (g_engineFps > 0)
        state.counters["engine_over_ffmpeg"] = g_engineFps / fps;  // goal: at least 1
}
BENCHMARK(BM_Preview640x360_FfmpegDecode)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

/// 20 seek targets spread over the movie, the same for both rows.
std::vector<double> seekTargets() {
    std::mt19937 random(58);
    std::uniform_real_distribution<double> at(0, kMovie - 1);
    std::vector<double> targets(20);
    for (double& t : targets)
        t = at(random);
    return targets;
}

void reportQuantiles(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))];
}

double g_engineSeekMedian = 0;

void BM_Preview640x360_SeekToFirstFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        Extractor e(640, 360, 1);
        if (!e.x)
            break;
        e.x->vtbl->advance(e.x);  // as a playing preview: started
        for (double t : seekTargets()) {
            auto start = Clock::now();
            e.x->vtbl->seek(e.x, t, 0);
            e.x->vtbl->advance(e.x);
            ms.push_back(seconds(start) * 1000);
        }
    }
    reportQuantiles(state, ms);
    g_engineSeekMedian = state.counters["median_ms"];
}
BENCHMARK(BM_Preview640x360_SeekToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_Preview640x360_FfmpegSeekToFirstFrame(benchmark::State& state) {
    const std::string movie = producedMovie();
    std::vector<double> ms;
    for (auto _ : state)
        for (double t : seekTargets()) {
            auto start = Clock::now();
            run("ffmpeg -loglevel error -ss " + std::to_string(t) + " -i " + movie +
                " -frames:v 1 -f null -");
            ms.push_back(seconds(start) * 1000);
        }
    reportQuantiles(state, ms);
    if (g_engineSeekMedian > 0)
        state.counters["engine_over_ffmpeg_median"] =
            g_engineSeekMedian / state.counters["median_ms"];
}
BENCHMARK(BM_Preview640x360_FfmpegSeekToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
