// Moving a DVD's video files into VIDEO_TS as the DVD creator does (moveVideoTsFiles):
// 2 GiB of VOB files from a temporary folder on another file system (/dev/shm) onto the
// disk, against `cp` of the same files followed by `rm`, in the same run; the counter
// "ratio" is the peer's time divided by ours (throughput relative to cp + rm, goal >= 0.9).
// On one file system the move is a rename: the 4 MiB and the 512 MiB file take the same
// time.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "brm/filesystem/dvd/video_ts_files.h"
#include "peru/uri_to_path.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMiB = 1024 * 1024;

/// Writes `count` VOB files of `bytes` each (a repeating non-zero pattern, so no copy can
/// skip holes) into `folder`.
void writeVobs(const fs::path& folder, int count, int64_t bytes) {
    fs::create_directories(folder);
    std::vector<char> block(static_cast<size_t>(kMiB));
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char(i * 31 + 7);
    for (int n = 1; n <= count; ++n) {
        std::ofstream out(folder / ("VTS_01_" + std::to_string(n) + ".VOB"), std::ios::binary);
        for (int64_t written = 0; written < bytes; written += kMiB)
            out.write(block.data(), std::streamsize(block.size()));
    }
}

peru::P<peru::IURI> folderUri(const fs::path& folder) {
    return peru::pathToURIViaSystem(peru::String((folder.string() + "/").c_str()));
}

struct SFolders {
    fs::path source;
    fs::path output;
};

SFolders freshFolders(const fs::path& sourceRoot) {
    SFolders folders{sourceRoot / "lumi_vob_bench", fs::current_path() / "lumi_vob_bench_out"};
    fs::remove_all(folders.source);
    fs::remove_all(folders.output);
    fs::create_directories(folders.output / "VIDEO_TS");
    return folders;
}

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Moves (or copies and removes) 4 fresh files of 512 MiB from /dev/shm onto the disk and
/// syncs; answers the seconds taken.
double timedTransfer(bool ours) {
    SFolders folders = freshFolders("/dev/shm");
    writeVobs(folders.source, 4, 512 * kMiB);
    std::system("sync");
    const std::string copy = "cp " + folders.source.string() + "/VTS_* " +
                             (folders.output / "VIDEO_TS").string() + "/ && rm " +
                             folders.source.string() + "/VTS_* && sync";
    const double seconds = secondsOf([&] {
        if (ours) {
            brm::filesystem::dvd::moveVideoTsFiles(folderUri(folders.source).get(),
                                                   peru::String(folders.output.string().c_str()),
                                                   nullptr);
            std::system("sync");
        } else {
            benchmark::DoNotOptimize(std::system(copy.c_str()));
        }
    });
    fs::remove_all(folders.source);
    fs::remove_all(folders.output);
    return seconds;
}

/// 2 GiB across file systems, ours and cp + rm taking turns at going first (the machine's
/// writeback state favours neither).
void BM_MoveAcrossFileSystems(benchmark::State& state) {
    double ours = 0;
    double peer = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        double moved = 0;
        if (oursFirst) {
            moved = timedTransfer(true);
            peer += timedTransfer(false);
        } else {
            peer += timedTransfer(false);
            moved = timedTransfer(true);
        }
        oursFirst = !oursFirst;
        ours += moved;
        state.ResumeTiming();
        state.SetIterationTime(moved);
    }
    state.counters["ratio"] = peer / ours;
    state.counters["MiB/s"] = 2048.0 * double(state.iterations()) / ours;
    state.counters["cp_rm_MiB/s"] = 2048.0 * double(state.iterations()) / peer;
}
BENCHMARK(BM_MoveAcrossFileSystems)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

/// One file renamed within the disk's file system; the argument is its size in MiB.
void BM_RenameOnOneFileSystem(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SFolders folders = freshFolders(fs::current_path());
        writeVobs(folders.source, 1, state.range(0) * kMiB);
        state.ResumeTiming();
        brm::filesystem::dvd::moveVideoTsFiles(folderUri(folders.source).get(),
                                               peru::String(folders.output.string().c_str()),
                                               nullptr);
        state.PauseTiming();
        fs::remove_all(folders.source);
        fs::remove_all(folders.output);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenameOnOneFileSystem)->Arg(4)->Arg(512)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
