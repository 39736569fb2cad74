// The scene-cut search against FFmpeg's own scene detection on the same 60-s 1280x720 clip
// without cuts, side by side in one run (both decode every frame once), and the frame
// comparison alone per frame at the search's picture size. Counters give each side's figure
// and the ratio. Run under a display (xvfb-run -a).
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>

#include "med/clip_editor/video_cut_detector.h"
#include "med/media/kvr_video.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "support/run_program.h"

namespace {

using Clock = std::chrono::steady_clock;
using lumi_bench::runProgram;

constexpr double kClipSeconds = 60;

/// The clip, made once in the temporary folder.
const std::string& clip() {
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "med_cut_search_bench.mp4").string();
        if (!std::filesystem::exists(file))
            runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=d=60:s=1280x720:r=25", "-c:v", "libx264", "-preset", "fast",
                        "-pix_fmt", "yuv420p", file});
        return file;
    }();
    return path;
}

peru::P<med::CKVRVideo> openSearchVideo(const wxFileName& file) {
    const char* xml = "<media-info><decodeinfo-video decoder='ffmpeg05.decoder' "
                      "dll='tlm_ffmpeg05.dll'/></media-info>";
    return peru::newObject<med::CKVRVideo>(
        file, med::CVideoCutDetector::kVideoSizeMode, 1024, 16.0 / 9.0,
        peru::newObject<med::CMovieDiscHandlerMovieInfo>(xml, nullptr, 0, 0), nullptr);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ForwardSearchAgainstFfmpeg(benchmark::State& state) {
    const med::SCutSearchClip searched{wxFileName(clip()), 0, kClipSeconds, 0, {}};
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        med::CVideoCutDetector detector(&openSearchVideo);
        benchmark::DoNotOptimize(detector.searchForward(searched, 0, 0, kClipSeconds));
        ours += secondsSince(start);
        start = Clock::now();
        runProgram({"ffmpeg", "-v", "error", "-i", clip(), "-vf", "select='gt(scene,0.3)'", "-f",
                    "null", "-"});
        theirs += secondsSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["ours_s"] = ours / runs;
    state.counters["ffmpeg_s"] = theirs / runs;
    state.counters["ratio_ours_to_ffmpeg"] = ours / theirs;
}
BENCHMARK(BM_ForwardSearchAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IsCutPerFrame(benchmark::State& state) {
    const wxSize size = med::CKVRVideo::pictureSize(med::CVideoCutDetector::kVideoSizeMode, 1024,
                                                    16.0 / 9.0);
    wxImage first(size.x, size.y, false), second(size.x, size.y, false);
    for (int i = 0; i < size.x * size.y * 3; ++i) {
        first.GetData()[i] = static_cast<unsigned char>(i * 7);
        second.GetData()[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    med::CVideoCutDetector detector;
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.isCut(first, second));
}
BENCHMARK(BM_IsCutPerFrame)->Unit(benchmark::kNanosecond);

/// Images and the framework's plug-ins need the toolkit: one application for the run.
struct SToolkit {
    SToolkit() {
        static int argc = 1;
        static char name[] = "med_cut_search_bench";
        static char* argv[] = {name, nullptr};
        wxEntryStart(argc, argv);
    }
} const g_toolkit;

}  // namespace
