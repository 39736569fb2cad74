// med/media_info_bench.cpp: media information plus loudness of a 4-minute MP3 and a
// 4-minute WAV through the editor's engine binding, against ffprobe plus
// `ffmpeg -af ebur128` on the same files, in one run (counter "ratio": ours / theirs).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_movie_info.h"

namespace {

// The steady clock does not jump when the system time is changed, so the difference is never
// negative.
double secondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A 4-minute stereo tone in the folder, made by sox.
std::string makeTone(const char* extension) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string("med_bench_tone.") + extension))
            .string();
    // sox picks the output format from the path's extension, so the same command makes both files.
    // The quotes keep a temporary folder with spaces in one piece.
    const std::string command = "sox -n -r 44100 -c 2 '" + path +
                                "' synth 240 sine 440 vol 0.3 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    return path;
}

void BM_MediaInfoAndLoudnessAgainstFfmpeg(benchmark::State& state, const char* extension) {
    const std::string file = makeTone(extension);
    if (file.empty()) {
        state.SkipWithError("sox could not make the tone");
        return;
    }
    // Made once outside the loop, so its construction is not in our time.
    peru::P<med::CMovieDiscHandler> handler = peru::newObject<med::CMovieDiscHandler>();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto info = handler->readMediaInfoEx(wxString::FromUTF8(file.c_str()), 0, 0, 0, 2,
                                             nullptr);
        // The loudness pass belongs to our time, as the ebur128 pass belongs to the other side's.
        double gain = handler->NormalizeAnalyze(file.c_str(), 0, 0);
        benchmark::DoNotOptimize(gain);
        ours += secondsOf(start);
        if (!info)
            state.SkipWithError("no media information");

        start = std::chrono::steady_clock::now();
        // The && starts ffmpeg only if ffprobe succeeded, so one exit status covers both. Starting
        // the shell and the two programs counts in their time.
        const std::string probe = "ffprobe -v error -show_format -show_streams '" + file +
                                  "' >/dev/null 2>&1 && ffmpeg -nostdin -v error -i '" + file +
                                  "' -af ebur128 -f null - >/dev/null 2>&1";
        if (std::system(probe.c_str()) != 0)
            state.SkipWithError("ffprobe or ffmpeg failed");
        theirs += secondsOf(start);
    }
    // Both sums cover the same number of passes, so they divide directly: 3 s against 6 s gives
    // 0.5. Zero stands for no measured time on their side.
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    std::filesystem::remove(file);
}

BENCHMARK_CAPTURE(BM_MediaInfoAndLoudnessAgainstFfmpeg, mp3, "mp3")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_MediaInfoAndLoudnessAgainstFfmpeg, wav, "wav")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
