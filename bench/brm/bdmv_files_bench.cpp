// Writing the clip information and playlist files of a 3-hour movie (one key frame per
// second) with their backups, as the Blu-ray disc writes them, against `cp` copying the same
// files to two folders in the same run. The counter "ratio" is our time divided by cp's.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/filesystem/bluray/clip_values.h"
#include "brm/filesystem/bluray/output_files.h"
#include "peru/i_uri.h"
#include "peru/uri_to_path.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace brm::filesystem::bluray;

constexpr int64_t kSeconds = 3 * 3600;

/// A 3-hour stream of 8 Mbit/s with one key frame per second.
ffmpeg05_meta::CFfmpeg05Metadata threeHourMetadata() {
    // Integer division gives 8000000 / 8 / 192 = 5208 whole packets of 192 bytes per second.
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    const int64_t packetsPerSecond = 8000000 / 8 / 192;
    metadata.setValues(48000000, 54000000 + kSeconds * 90000, kSeconds * packetsPerSecond,
                       kSeconds * packetsPerSecond, 1920, 1080, 48000, 2, 25, 1);
    // Second 10799 is the last key frame, at 54000000 + 10799 * 90000 = 1025910000, one second of
    // 90 kHz ticks before the end time 1026000000 set above.
    for (int64_t second = 0; second < kSeconds; ++second)
        metadata.addKeyframe({54000000 + second * 90000, second * 25, second * packetsPerSecond,
                              packetsPerSecond / 4});
    return metadata;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WriteClipAndPlaylistFiles(benchmark::State& state) {
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's folders.
    const fs::path root =
        fs::temp_directory_path() / ("lumi_bdmv_bench_" + std::to_string(getpid()));
    // cp1 and cp2 must exist before the loop, since cp accepts two source files only when the
    // target is a directory.
    for (const char* folder : {"BDMV/CLIPINF", "BDMV/PLAYLIST", "BDMV/BACKUP/CLIPINF",
                               "BDMV/BACKUP/PLAYLIST", "cp1", "cp2"})
        fs::create_directories(root / folder);
    const std::string rootText = root.string() + "/";
    peru::P<peru::IURI> output =
        peru::pathToURIViaSystem(peru::String::fromUTF8(rootText.c_str(), int(rootText.size())));
    // Built once ahead of the loop, so making the 10800 key frames counts in neither time.
    const ffmpeg05_meta::CFfmpeg05Metadata metadata = threeHourMetadata();
    const std::vector<double> chapters = {600, 1200, 1800, 2400, 3000};
    // The sources are the files our writer produces, so our half of an iteration has to run before
    // this command.
    const std::string copy =
        "cp '" + (root / "BDMV/CLIPINF/00000.clpi").string() + "' '" +
        (root / "BDMV/PLAYLIST/00000.mpls").string() + "' '" + (root / "cp1").string() +
        "' && cp '" + (root / "BDMV/CLIPINF/00000.clpi").string() + "' '" +
        (root / "BDMV/PLAYLIST/00000.mpls").string() + "' '" + (root / "cp2").string() + "'";
    double ours = 0, peer = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        // Building the structures, and freeing them at the end of each statement, counts in our
        // time along with the writing.
        writeStructureFile(*buildClipInfo(metadata), output.get(), "CLIPINF/00000.clpi", nullptr);
        writeStructureFile(*buildPlayList(metadata, "00000", chapters), output.get(),
                           "PLAYLIST/00000.mpls", nullptr);
        ours += secondsSince(start);
        start = Clock::now();
        // The peer's time includes starting a shell and two cp processes.
        benchmark::DoNotOptimize(std::system(copy.c_str()));
        peer += secondsSince(start);
    }
    // Sizes of the main files only, without the backups; they must be read before the folder is
    // removed.
    state.counters["bytes"] = double(fs::file_size(root / "BDMV/CLIPINF/00000.clpi") +
                                     fs::file_size(root / "BDMV/PLAYLIST/00000.mpls"));
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    fs::remove_all(root);
}

// Without manual timing, the wall time reported per iteration covers our writing and cp together;
// only "ratio" separates them.
BENCHMARK(BM_WriteClipAndPlaylistFiles)->Unit(benchmark::kMillisecond);

}  // namespace
