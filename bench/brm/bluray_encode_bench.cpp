// Four 20-second 1280x720 slideshows encoded into Blu-ray M2TS streams by the parallel
// stream encoder with the worker flag (one vornexa process per movie), once with one worker
// and once with four, in the same run. Counters: "speedup" is the one-worker wall time over
// the four-worker one (goal: at least "goal" = 0.7 x min(4, cores)), "cores" the hardware
// threads, "peak_workers_mb_1" and "peak_workers_mb_4" the largest resident memory of all
// worker processes together, sampled every 50 ms. The workers start the toolkit: run it
// under xvfb-run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "brm/filesystem/bluray/video_encoder.h"
#include "brm/movie_description.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/uri_to_path.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMovies = 4;
constexpr double kSeconds = 20;
constexpr int kPhotos = 4;

int run(const std::string& command) { return std::system(command.c_str()); }

/// Resident kilobytes of this process's vornexa children, summed.
long workerKilobytes() {
    long total = 0;
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream status(entry.path() / "status");
        std::string line, name;
        long rss = 0;
        bool child = false;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("PPid:", 0) == 0)
                child = line.substr(line.find_first_not_of(" \t", 5)) == parent;
            else if (line.rfind("VmRSS:", 0) == 0)
                rss = std::atol(line.c_str() + 6);
        }
        if (child && name == "vornexa")
            total += rss;
    }
    return total;
}

peru::P<moviedisc::infilexml::CInfile> slideshow(const fs::path& root) {
    std::string tracks;
    const double each = kSeconds / kPhotos;
    for (int i = 0; i < kPhotos; ++i) {
        const std::string start = std::to_string(i * each), length = std::to_string(each);
        tracks += "<track duration=\"" + length + "\" start=\"" + start + "\" index=\"" +
                  std::to_string(i) + "\" enabled=\"1\"><filter duration=\"" + length +
                  "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
                  (root / ("photo_" + std::to_string(i + 1) + ".jpg")).string() +
                  "\"/></filter></track>";
    }
    const std::string seconds = std::to_string(kSeconds);
    return lumi_bench::describeMovie("show", seconds, tracks);
}

/// Encodes the four movies with `workers` at once; wall seconds, and the workers' peak
/// resident kilobytes in `peakKb`.
double encodeAll(const fs::path& root, int workers, long& peakKb) {
    using brm::discmenuxml::CDisplaySettings;
    using brm::discmenuxml::CInfile;
    peru::P<CDisplaySettings> display = peru::newObject<CDisplaySettings>();
    display->setFormat(CDisplaySettings::FORMAT_BLURAY);
    display->setDisplayFormat(CDisplaySettings::DISPLAY_PAL);
    display->setWidth(1920);
    display->setHeight(1080);
    peru::P<brm::discmenuxml::CInfiles> infiles = peru::newObject<brm::discmenuxml::CInfiles>();
    for (int i = 0; i < kMovies; ++i) {
        peru::P<CInfile> infile = peru::newObject<CInfile>();
        infile->setId(peru::String(("0000" + std::to_string(i)).c_str()));
        infile->setType(CInfile::TYPE_MOVIE);
        infile->setSubtype(CInfile::SUBTYPE_SLIDESHOW);
        infile->setWidth(1280);
        infile->setHeight(720);
        infile->setMovieDescription(slideshow(root));
        infiles->addInfile(infile);
    }
    const fs::path out = root / ("out" + std::to_string(workers));
    fs::create_directories(out);
    // 25 000 000 000 bytes free, as two halves.
    peru::P<brm::filesystem::bluray::CVideoEncoder> encoder =
        peru::newObject<brm::filesystem::bluray::CVideoEncoder>(
            true, display, int32_t(0xD0E3F00), int32_t(5), infiles, nullptr, nullptr, nullptr);
    encoder->setParallelWorkers(workers);
    brm::filesystem::TOutputMap map;
    std::atomic<bool> done{false};
    peakKb = 0;
    std::thread sampler([&] {
        while (!done.load()) {
            peakKb = std::max(peakKb, workerKilobytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    encoder->encode(peru::pathToURIViaSystem(peru::String((out.string() + "/").c_str())).get(),
                    nullptr, nullptr, nullptr, map);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    sampler.join();
    return seconds;
}

void BM_FourMoviesInWorkers(benchmark::State& state) {
    char pattern[] = "/tmp/lumi_bluray_bench_XXXXXX";
    const fs::path root = mkdtemp(pattern);
    if (run("ffmpeg -v error -f lavfi -i testsrc2=s=1920x1080:r=1 -frames:v " +
            std::to_string(kPhotos) + " -q:v 3 '" + (root / "photo_%d.jpg").string() + "'") != 0) {
        state.SkipWithError("ffmpeg could not make the photos");
        return;
    }
    double one = 0, four = 0;
    long peakOne = 0, peakFour = 0;
    for (auto _ : state) {
        one = encodeAll(root, 1, peakOne);
        four = encodeAll(root, 4, peakFour);
        state.SetIterationTime(four);
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    state.counters["seconds_1"] = one;
    state.counters["seconds_4"] = four;
    state.counters["speedup"] = one / four;
    state.counters["goal"] = 0.7 * std::min(4u, cores);
    state.counters["cores"] = cores;
    state.counters["peak_workers_mb_1"] = double(peakOne) / 1024;
    state.counters["peak_workers_mb_4"] = double(peakFour) / 1024;
    fs::remove_all(root);
}
BENCHMARK(BM_FourMoviesInWorkers)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
