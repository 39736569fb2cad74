// The video frame grabber against FFmpeg's command line on the same 60-s 1080p H.264
// clip, side by side in one run: single pictures in mode 2 at 20 random times (each
// ffmpeg run seeks and scales one picture to 90x50), and a 10-s range in mode 3 against
// ffmpeg decoding the same 10 s at 25 pictures per second scaled to 50x28. Counters give
// each side's figure and the ratio. Run under a display (xvfb-run -a).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "med/media/kvr_video.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "support/run_program.h"

namespace {

using Clock = std::chrono::steady_clock;

using lumi_bench::runProgram;

/// The clip, made once in the temporary folder.
const std::string& clip() {
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "med_video_bench.mp4").string();
        if (!std::filesystem::exists(file))
            runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=d=60:s=1920x1080:r=30", "-c:v", "libx264", "-preset", "fast",
                        "-pix_fmt", "yuv420p", file});
        return file;
    }();
    return path;
}

peru::P<med::CKVRVideo> videoOf(int sizeMode) {
    const char* xml = "<media-info><decodeinfo-video decoder='ffmpeg05.decoder' "
                      "dll='tlm_ffmpeg05.dll'/></media-info>";
    return peru::newObject<med::CKVRVideo>(
        wxFileName(clip()), sizeMode, 1024, 16.0 / 9.0,
        peru::newObject<med::CMovieDiscHandlerMovieInfo>(xml, nullptr, 0, 0), nullptr);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_FrameBitmapAgainstFfmpeg(benchmark::State& state) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> pick(0.0, 59.0);
    std::vector<double> times(20);
    for (double& t : times)
        t = pick(random);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        peru::P<med::CKVRVideo> video = videoOf(2);
        Clock::time_point start = Clock::now();
        for (double t : times)
            benchmark::DoNotOptimize(video->getFrameBitmap(t));
        ours += secondsSince(start);
        start = Clock::now();
        for (double t : times)
            runProgram({"ffmpeg", "-v", "error", "-ss", std::to_string(t), "-i", clip(),
                        "-frames:v", "1", "-s", "90x50", "-f", "null", "-"});
        theirs += secondsSince(start);
    }
    const double pictures = double(state.iterations()) * times.size();
    state.counters["ours_ms_per_picture"] = ours / pictures * 1000;
    state.counters["ffmpeg_ms_per_picture"] = theirs / pictures * 1000;
    state.counters["ratio_ours_to_ffmpeg"] = ours / theirs;
}
BENCHMARK(BM_FrameBitmapAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameRangeAgainstFfmpeg(benchmark::State& state) {
    double ours = 0, theirs = 0, frames = 0;
    for (auto _ : state) {
        peru::P<med::CKVRVideo> video = videoOf(3);
        video->open();  // both sides start from an opened file
        Clock::time_point start = Clock::now();
        frames += video->getFrameRange(0.0, 10.0, nullptr).size();
        ours += secondsSince(start);
        start = Clock::now();
        runProgram({"ffmpeg", "-v", "error", "-ss", "0", "-t", "10", "-i", clip(), "-r", "25",
                    "-s", "50x28", "-f", "null", "-"});
        theirs += secondsSince(start);
    }
    // FFmpeg hands out the same 250 pictures of the 10 s.
    const double runs = double(state.iterations());
    state.counters["ours_frames_per_second"] = frames / ours;
    state.counters["ffmpeg_frames_per_second"] = 250 * runs / theirs;
    state.counters["ratio_ours_to_ffmpeg"] = (frames / ours) / (250 * runs / theirs);
}
BENCHMARK(BM_FrameRangeAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Bitmaps need the toolkit: one application for the run.
struct SToolkit {
    SToolkit() {
        static int argc = 1;
        static char name[] = "med_video_bench";
        static char* argv[] = {name, nullptr};
        wxEntryStart(argc, argv);
        wxInitAllImageHandlers();
    }
} const g_toolkit;

}  // namespace
