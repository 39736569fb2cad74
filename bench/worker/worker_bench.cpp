// worker/worker_bench.cpp: one slideshow of 30 s produced in process and
// through the render worker in turns in the same run, as a 1080p MPEG-2 file
// and as a DVD VOB with AC-3 sound (counter "ratio": the worker's best wall
// time over the in-process one, of 5 pairs), and how long an idle worker
// takes to pick up a request.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "mge/moviedisc/graph_builder_factory.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/slideshow_movie.h"
#include "tlm_kvr.h"

namespace {

/// What a production makes of the show.
struct SShow {
    const char* format;
    const char* file;
    int width, height, bitrate, maxBitrate;
};
const SShow kFullHd{"mux.mpeg2", "movie.mpg", 1920, 1080, 15000000, 25000000};
const SShow kDvd{"mux.mpeg2.ac3", "movie.vob", 720, 576, 8000000, 9800000};

/// The folder, pictures, context and factory shared by the benchmarks.
struct SSetting {
    SSetting() {
        char pattern[] = "/tmp/lumi-worker-bench-XXXXXX";
        folder = mkdtemp(pattern);
        const lumi_bench::SSlideshowMovie movie = lumi_bench::writeSlideshowMovie(folder);
        video = movie.video;
        audio = movie.audio;
        kvr_create(&context);
        for (const char* module : {"tlm_ffmpeg05.dll", "tlm_m2tsmux.dll", "tlm_wmf.dll"})
            kvr_loadPluginModule(context, module);
        factory = mge::moviedisc::createGraphBuilderFactory(context, nullptr);
    }
    ~SSetting() {
        factory = nullptr;
        kvr_destroy(context);
        std::filesystem::remove_all(folder);
    }
    peru::P<peru::IURI> uri(const std::string& name) const {
        const std::string path = folder + "/" + name;
        return peru::pathToURIViaSystem(peru::win32::fromUTF8Bytes(path));
    }
    /// Builds and runs one production; false when it did not finish.
    bool produce(bool outOfProcess, const SShow& show) {
        peru::P<mge::IGraphBuilder> builder = factory->createFfmpegGraphBuilder(
            outOfProcess, uri(show.file).get(), show.format, uri("").get(), false);
        mge::SVideoEncoderInfo v;
        v.width = show.width, v.height = show.height, v.bitrate = show.bitrate;
        v.maxBitrate = show.maxBitrate, v.frameRateNum = 25, v.frameRateDen = 1;
        v.infile = video.c_str(), v.baseUri = "file:///C:/";
        mge::SAudioEncoderInfo a;
        a.bitrate = 192000, a.sampleRate = 48000, a.channelCount = 2, a.infile = audio.c_str();
        a.baseUri = "file:///C:/";
        return builder->buildEncoder({v}, {a}, nullptr)->run(nullptr);
    }

    std::string folder;
    std::string video;
    std::string audio;
    kvr_context context = nullptr;
    peru::P<mge::IGraphBuilderFactory> factory;
};

SSetting& setting() {
    static SSetting shared;  // made on first use; the benchmarks run on one thread
    return shared;
}

double timed(bool outOfProcess, const SShow& show, benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    if (!setting().produce(outOfProcess, show))
        state.SkipWithError("the production did not finish");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// In-process and worker productions taken in turns, so that a change in the
/// machine's load falls on both alike; the ratio compares the fastest of each.
void BM_SlideshowInProcessAndThroughWorker(benchmark::State& state, const SShow& show) {
    constexpr int kPairs = 5;
    for (auto _ : state) {
        double inProcess = 1e30, worker = 1e30;
        for (int i = 0; i < kPairs; ++i) {
            inProcess = std::min(inProcess, timed(false, show, state));
            worker = std::min(worker, timed(true, show, state));
        }
        state.SetIterationTime(worker);
        state.counters["in_process_s"] = inProcess;
        state.counters["worker_s"] = worker;
        state.counters["ratio"] = worker / inProcess;
    }
}

/// Starting a worker until it answers its first request, and ending it.
void BM_WorkerStartAndEnd(benchmark::State& state) {
    for (auto _ : state) {
        peru::P<mge::IGraphBuilder> builder = setting().factory->createFfmpegGraphBuilder(
            true, setting().uri("start.mpg").get(), "mux.mpeg2", setting().uri("").get(), false);
        builder->setEncoderType(0);
    }
}

/// A request to a worker that has been idle for 250 ms (not a whole number of
/// the loop's 100 ms polls, which would flatter it).
void BM_IdleWorkerPickUp(benchmark::State& state) {
    peru::P<mge::IGraphBuilder> builder = setting().factory->createFfmpegGraphBuilder(
        true, setting().uri("idle.mpg").get(), "mux.mpeg2", setting().uri("").get(), false);
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        state.ResumeTiming();
        builder->setEncoderType(0);  // one request, one acknowledgement
    }
}

BENCHMARK_CAPTURE(BM_SlideshowInProcessAndThroughWorker, full_hd_mpeg2, kFullHd)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SlideshowInProcessAndThroughWorker, dvd_vob_ac3, kDvd)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WorkerStartAndEnd)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWorkerPickUp)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
