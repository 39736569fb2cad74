// The movie engine at 1080p against FFmpeg's zoompan filter, side by side in one run:
//  - Ken Burns from a 24-megapixel JPEG: frames per second of the engine (decode once,
//    shrink once, sample) and of `ffmpeg -loop 1 -i photo.jpg -vf zoompan=...`;
//  - pan jitter: mean |second difference| of a marker's centroid, px/frame^2;
//  - peak memory (RSS of a child process) with 10 and 100 photos;
//  - equal bytes with 1 and 4 render threads, and the speed-up.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "quorvane.h"

#include "bench_files.h"

namespace {

constexpr int kW = 1920, kH = 1080;

using quorvanebench::folder;
using quorvanebench::renderMovie;
using quorvanebench::run;

/// A 6000x4000 photo-like JPEG (ffmpeg's test pattern), made once.
const std::string& photo() {
    static std::string path = [] {
        std::string p = folder() + "/photo.jpg";
        run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=6000x4000 -frames:v 1 -q:v 3 " + p);
        return p;
    }();
    return path;
}

/// A 16:9 picture with a soft bright marker at its centre, made once.
const std::string& markerPicture() {
    static std::string path = [] {
        std::string p = folder() + "/marker.png";
        run("ffmpeg -y -loglevel error -f lavfi -i color=c=black:s=3840x2160 -vf "
            "\"geq=lum='255*exp(-((X-1920)*(X-1920)+(Y-1080)*(Y-1080))/(2*24*24))':cb=128:cr=128\" "
            "-frames:v 1 " +
            p);
        return p;
    }();
    return path;
}

std::string kenBurnsMovie(const std::string& picture, double duration, int count = 1) {
    std::string tracks;
    for (int i = 0; i < count; ++i) {
        std::string file = count == 1 ? picture : picture + "." + std::to_string(i) + ".jpg";
        tracks += "<track duration=\"" + std::to_string(duration) + "\" start=\"" +
                  std::to_string(i * duration) + "\" index=\"0\"><filter duration=\"" +
                  std::to_string(duration) +
                  "\" src=\"anim_kenburns.seq\"><string name=\"color\" value=\"#000000\"/><uri "
                  "name=\"first\" "
                  "value=\"file://" +
                  file +
                  "\"/><float name=\"startx\" value=\"0.05\"/><float name=\"starty\" "
                  "value=\"-0.03\"/><float name=\"startz\" value=\"0.02\"/><float name=\"endx\" "
                  "value=\"-0.08\"/>"
                  "<float name=\"endy\" value=\"0.05\"/><float name=\"endz\" "
                  "value=\"0.2\"/></filter></track>";
    }
    return "<infile><videotracklist duration=\"" + std::to_string(duration * count) + "\">" +
           tracks + "</videotracklist></infile>";
}

/// Brightness centroid of B,G,R,X or gray frames.
void centroid(const uint8_t* p, int bytesPerPixel, double& cx, double& cy) {
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double w = p[(size_t(y) * kW + x) * size_t(bytesPerPixel)];
            sum += w, sx += w * (x + 0.5), sy += w * (y + 0.5);
        }
    cx = sx / sum, cy = sy / sum;
}

double jitterOf(const std::vector<double>& xs, const std::vector<double>& ys) {
    double sum = 0;
    for (size_t i = 1; i + 1 < xs.size(); ++i)
        sum += std::hypot(xs[i + 1] - 2 * xs[i] + xs[i - 1], ys[i + 1] - 2 * ys[i] + ys[i - 1]);
    return xs.size() > 2 ? sum / double(xs.size() - 2) : 0;
}

const char* kZoompan = "zoompan=z='1+0.3*on/100':x='iw/2-(iw/zoom/2)+on*2':y='ih/2-(ih/zoom/"
                       "2)-on':d=100:s=1920x1080:fps=25";

double g_engineFps = 0;  // of this run, for the ratio against ffmpeg

void BM_KenBurns24MP_Engine(benchmark::State& state) {
    std::string movie = kenBurnsMovie(photo(), 4);
    int frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        frames += renderMovie(movie, [](const uint8_t*) {});
    g_engineFps =
        frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KenBurns24MP_Engine)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_KenBurns24MP_FfmpegZoompan(benchmark::State& state) {
    photo();  // made before the timing
    std::string command = "ffmpeg -loglevel error -loop 1 -i " + photo() + " -vf \"" + kZoompan +
                          "\" -frames:v 100 -f null -";
    int frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        run(command);
        frames += 100;
    }
    double fps =
        frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    if (g_engineFps > 0)
        state.counters["engine_over_ffmpeg"] = g_engineFps / fps;  // goal: at least 5
}
BENCHMARK(BM_KenBurns24MP_FfmpegZoompan)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

double g_engineJitter = -1;  // of this run, for the comparison with ffmpeg

void BM_PanJitter_Engine(benchmark::State& state) {
    std::vector<double> xs, ys;
    std::string movie = kenBurnsMovie(markerPicture(), 4);
    for (auto _ : state)
        renderMovie(movie, [&](const uint8_t* p) {
            double cx, cy;
            centroid(p, 4, cx, cy);
            xs.push_back(cx), ys.push_back(cy);
        });
    g_engineJitter = jitterOf(xs, ys);
    state.counters["jitter_px"] = g_engineJitter;
}
BENCHMARK(BM_PanJitter_Engine)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PanJitter_FfmpegZoompan(benchmark::State& state) {
    std::vector<double> xs, ys;
    markerPicture();
    for (auto _ : state) {
        std::string command = "ffmpeg -loglevel error -loop 1 -i " + markerPicture() + " -vf \"" +
                              kZoompan + ",format=gray\" -frames:v 100 -f rawvideo -";
        FILE* pipe = popen(command.c_str(), "r");
        std::vector<uint8_t> frame(size_t(kW) * kH);
        while (pipe && std::fread(frame.data(), 1, frame.size(), pipe) == frame.size()) {
            double cx, cy;
            centroid(frame.data(), 1, cx, cy);
            xs.push_back(cx), ys.push_back(cy);
        }
        if (pipe)
            pclose(pipe);
    }
    state.counters["jitter_px"] = jitterOf(xs, ys);
    if (g_engineJitter >= 0 && jitterOf(xs, ys) > 0)
        state.counters["engine_over_ffmpeg"] = g_engineJitter / jitterOf(xs, ys);
}
BENCHMARK(BM_PanJitter_FfmpegZoompan)->Unit(benchmark::kSecond)->Iterations(1);

/// Peak RSS in MiB of a child that renders count photos, three frames each.
double peakRssOf(int count) {
    for (int i = 0; i < count; ++i) {
        std::string link = photo() + "." + std::to_string(i) + ".jpg";
        if (access(link.c_str(), F_OK) != 0 && symlink(photo().c_str(), link.c_str()) != 0)
            return -1;
    }
    std::string movie = kenBurnsMovie(photo(), 0.12, count);
    pid_t child = fork();
    if (child == 0) {
        renderMovie(movie, [](const uint8_t*) {});
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        _exit(int(std::min<long>(usage.ru_maxrss / 1024 / 4, 255)));  // in 4 MiB steps
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) * 4.0 : -1;
}

void BM_PeakRss_10_vs_100_Photos(benchmark::State& state) {
    double ten = 0, hundred = 0;
    for (auto _ : state) {
        ten = peakRssOf(10);
        hundred = peakRssOf(100);
    }
    state.counters["rss10_MiB"] = ten;
    state.counters["rss100_MiB"] = hundred;
    state.counters["ratio"] = hundred / ten;
}
BENCHMARK(BM_PeakRss_10_vs_100_Photos)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Threads_EqualBytes(benchmark::State& state) {
    std::string movie = kenBurnsMovie(photo(), 2);
    auto timed = [&](int threads, uint64_t& hash) {
        quorvane_setRenderThreads(threads);
        hash = 1469598103934665603ull;
        auto start = std::chrono::steady_clock::now();
        renderMovie(movie, [&](const uint8_t* p) {
            for (size_t i = 0; i < size_t(kW) * kH * 4; i += 61)
                hash = (hash ^ p[i]) * 1099511628211ull;
        });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    uint64_t one = 0, many = 0;
    double t1 = 0, tn = 0;
    for (auto _ : state) {
        t1 = timed(1, one);
        tn = timed(4, many);
    }
    quorvane_setRenderThreads(0);
    state.counters["equal"] = one == many ? 1 : 0;
    state.counters["speedup_4_threads"] = t1 / tn;
}
BENCHMARK(BM_Threads_EqualBytes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
