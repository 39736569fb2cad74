// Every transition at 1920x1080 through the engine's extractor, against the crossfade and
// against ffmpeg's xfade of the nearest kind on the same two pictures, in one run:
//  - frames per second of a 4-s transition (100 frames at 25 per second), both pictures
//    drawn each frame as in a production;
//  - `cpu_ms`: processor time per frame, all threads (ffmpeg's from its process), which a busy
//    machine disturbs far less than the wall time;
//  - `over_crossfade`: the transition's processor time per frame over the crossfade's (goal:
//    at most 1.5);
//  - `engine_over_ffmpeg` on the ffmpeg rows: the engine's frames per processor second of that
//    kind over xfade's;
//  - the Layered rows: the same frames composed in layers (QUORVANE_LAYERED_FRAMES), the road
//    every transition frame took before they were painted straight into bytes, with
//    `layered_over_straight`, their processor time per frame over the straight road's.
// Run pinned to two cores: taskset -c 0,1 build/bin/quorvane_transitions_bench
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "quorvane.h"

#include "bench_files.h"

namespace {

constexpr double kSeconds = 4;
constexpr int kFrames = 100;

using quorvanebench::folder;
using quorvanebench::run;

/// Two 1080p photo-like JPEGs (ffmpeg's test patterns), made once.
const std::string& picture(int which) {
    static const std::string paths[2] = {
        [] {
            std::string p = folder() + "/first.jpg";
            run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=1920x1080 -frames:v 1 -q:v 3 " + p);
            return p;
        }(),
        [] {
            std::string p = folder() + "/second.jpg";
            run("ffmpeg -y -loglevel error -f lavfi -i mandelbrot=s=1920x1080 -frames:v 1 -q:v 3 " +
                p);
            return p;
        }()};
    return paths[which];
}

std::string pictureItem(const std::string& file) {
    return "<filter duration=\"4\" src=\"anim_kenburns.seq\"><string name=\"color\" "
           "value=\"#000000\"/><uri name=\"first\" value=\"file://" +
           file + "\"/></filter>";
}

/// Both pictures for the whole movie, the transition over all of it.
std::string transitionMovie(const std::string& file, const std::string& params) {
    const std::string track = "<track start=\"0\" duration=\"4\" index=\"";
    return "<infile><videotracklist duration=\"4\">" + track + "0\">" + pictureItem(picture(0)) +
           "</track><track start=\"0\" duration=\"4.04\" index=\"0\">" + pictureItem(picture(1)) +
           "</track>" + track + "5\"><filter duration=\"4\" src=\"animations/" + file + "\">" +
           params + "</filter></track></videotracklist></infile>";
}


/// Processor seconds (user and system) of this process's threads or of its ended children.
double processorSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <class F> double secondsOf(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::map<std::string, double> g_engineCpu;  // processor seconds a frame, of this run, by file

/// One transition through the engine, painted straight into bytes or (layered) composed in
/// layers.
void engineRow(benchmark::State& state, const char* file, const char* params, bool layered) {
    const std::string movie = transitionMovie(file, params);
    picture(0), picture(1);  // made before the timing
    if (layered)
        setenv("QUORVANE_LAYERED_FRAMES", "1", 1);
    int frames = 0;
    double seconds = 0;
    const double cpuBefore = processorSeconds(RUSAGE_SELF);
    for (auto _ : state)
        seconds += secondsOf([&] { frames += quorvanebench::renderMovie(movie, [](const uint8_t*) {}); });
    unsetenv("QUORVANE_LAYERED_FRAMES");
    if (frames != kFrames * int(state.iterations()))
        state.SkipWithError("the movie did not render whole");
    const double cpu = (processorSeconds(RUSAGE_SELF) - cpuBefore) / frames;
    state.counters["fps"] = frames / seconds;
    state.counters["cpu_ms"] = cpu * 1000;
    if (layered) {
        const auto straight = g_engineCpu.find(file);
        if (straight != g_engineCpu.end())
            state.counters["layered_over_straight"] = cpu / straight->second;
        return;
    }
    g_engineCpu[file] = cpu;
    const auto crossfade = g_engineCpu.find("transition_crossfade.seq");
    if (crossfade != g_engineCpu.end())
        state.counters["over_crossfade"] = cpu / crossfade->second;
}

void ffmpegRow(benchmark::State& state, const char* kind, const char* engineFile) {
    picture(0), picture(1);
    const std::string input = " -framerate 25 -loop 1 -t 4 -i ";
    const std::string command = "ffmpeg -nostdin -loglevel error" + input + picture(0) + input +
                                picture(1) + " -filter_complex \"[0][1]xfade=transition=" + kind +
                                ":duration=4:offset=0,format=bgr0\" -f null -";
    double seconds = 0;
    int frames = 0;
    const double cpuBefore = processorSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        seconds += secondsOf([&] {
            if (run(command) != 0)
                state.SkipWithError("ffmpeg failed");
        });
        frames += kFrames;
    }
    const double cpu = (processorSeconds(RUSAGE_CHILDREN) - cpuBefore) / frames;
    state.counters["fps"] = frames / seconds;
    state.counters["cpu_ms"] = cpu * 1000;
    const auto engine = g_engineCpu.find(engineFile);
    if (engine != g_engineCpu.end())
        state.counters["engine_over_ffmpeg"] = cpu / engine->second;
}

#define ENGINE_ROW(name, file, params)                                                           \
    void BM_Engine_##name(benchmark::State& state) { engineRow(state, file, params, false); }          \
    BENCHMARK(BM_Engine_##name)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2)

#define LAYERED_ROW(name, file, params)                                                          \
    void BM_Layered_##name(benchmark::State& state) { engineRow(state, file, params, true); }        \
    BENCHMARK(BM_Layered_##name)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2)

#define FFMPEG_ROW(name, kind, file)                                                             \
    void BM_FfmpegXfade_##name(benchmark::State& state) { ffmpegRow(state, kind, file); }      \
    BENCHMARK(BM_FfmpegXfade_##name)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2)

const char* const kWipeLeft = "<float name=\"OffsetX\" value=\"0\"/><float name=\"OffsetY\" value=\"1\"/>";
const char* const kIrisMiddle =
    "<float name=\"OffsetX\" value=\"0.5\"/><float name=\"OffsetY\" value=\"0.5\"/>";
const char* const kPushRight = "<float name=\"factorX\" value=\"1\"/><float name=\"factorY\" value=\"0\"/>";
const char* const kClockwise = "<float name=\"factor_clockwise\" value=\"1\"/>";
const char* const kEightBars =
    "<integer name=\"countofitems\" value=\"8\"/><integer name=\"forward\" value=\"1\"/>";
const char* const kSideways =
    "<float name=\"factor_clockwise\" value=\"1\"/><float name=\"factor_horizontal\" value=\"1\"/>";
const char* const kUpwards =
    "<float name=\"factor_clockwise\" value=\"-1\"/><float name=\"factor_horizontal\" value=\"0\"/>";
const char* const kForward = "<integer name=\"forward\" value=\"1\"/>";

// Every transition as a row of ROW (name, file, options); the crossfade first: every later
// row is measured against it.
#define EACH_TRANSITION(ROW)                                                                     \
    ROW(Crossfade, "transition_crossfade.seq", "");                                              \
    ROW(Wipe, "transition_wipe.seq", kWipeLeft);                                                 \
    ROW(Iris, "transition_iris.seq", kIrisMiddle);                                               \
    ROW(Push, "transition_push.seq", kPushRight);                                                \
    ROW(Clock, "transition_clock.seq", kClockwise);                                              \
    ROW(Bars, "transition_bars.seq", kEightBars);                                                \
    ROW(CubeSideways, "transition_cube3d.seq", kSideways);                                       \
    ROW(FlipUpwards, "transition_flip3d.seq", kUpwards);                                         \
    ROW(PageCurl, "transition_page3d.seq", kForward)

EACH_TRANSITION(ENGINE_ROW);
EACH_TRANSITION(LAYERED_ROW);

FFMPEG_ROW(Fade, "fade", "transition_crossfade.seq");
FFMPEG_ROW(WipeLeft, "wipeleft", "transition_wipe.seq");
FFMPEG_ROW(CircleOpen, "circleopen", "transition_iris.seq");
FFMPEG_ROW(SlideLeft, "slideleft", "transition_push.seq");
FFMPEG_ROW(Radial, "radial", "transition_clock.seq");

}  // namespace
