// Reading the date taken of 500 JPEGs in process against exiftool's
// "-DateTimeOriginal -s3" over the same 500 files in one run, side by side.
// The counters give each side's time per file and the ratio (goal: ours at
// least 5 times faster).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include "med/shell/picture_loading.h"

// POSIX leaves this declaration to the program. posix_spawnp below hands it on, so children run
// with the environment of the benchmark.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPictureCount = 500;

// Takes the arguments by value because the spawn call wants writable char pointers. They point
// into the strings of argv, which must not change until the call is over. True means the program
// started and exited with 0; death by a signal counts as failure.
bool runProgram(std::vector<std::string> argv, bool quiet) {
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    // The spawn call finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Redirects descriptor 1 only, so error messages of the child still appear.
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = 0;
    // The order matters: pid is valid only after a spawn that returned 0, and status only after
    // waitpid has returned that same child.
    const bool ran = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

/// 500 copies of a 1600 x 1200 photo with its date taken, made once.
const std::vector<std::string>& pictures() {
    // The initializer of a static local runs once per process; later calls return the same list.
    // The folder is not removed, so later runs find the pictures in it.
    static const std::vector<std::string> files = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "med_picture_date_bench";
        std::filesystem::create_directories(folder);
        const std::string first = (folder / "photo0.jpg").string();
        // The date is written into the first photo before any copy is made, so the copies carry it
        // too.
        if (!std::filesystem::exists(first)) {
            runProgram({"convert", "-size", "1600x1200", "plasma:", "-quality", "90", first}, true);
            runProgram({"exiftool", "-q", "-overwrite_original",
                        "-DateTimeOriginal=2016:08:09 10:11:12", first},
                       true);
        }
        std::vector<std::string> list;
        for (int i = 0; i < kPictureCount; ++i) {
            const std::string file = (folder / ("photo" + std::to_string(i) + ".jpg")).string();
            // Fills in only the missing copies, since copy_file throws on an existing target. For
            // i = 0 the file is the first photo itself.
            if (!std::filesystem::exists(file))
                std::filesystem::copy_file(first, file);
            list.push_back(file);
        }
        return list;
    }();
    return files;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_DateTakenAgainstExiftool(benchmark::State& state) {
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (const std::string& file : pictures())
            benchmark::DoNotOptimize(med::readPictureDate(wxFileName(file)));
        ours += secondsSince(start);
        // One exiftool process gets all 500 paths, so its start-up cost is shared among them. The
        // list is built before the clock restarts.
        std::vector<std::string> argv = {"exiftool", "-DateTimeOriginal", "-s3"};
        argv.insert(argv.end(), pictures().begin(), pictures().end());
        start = Clock::now();
        runProgram(argv, true);
        theirs += secondsSince(start);
    }
    // Three passes over 500 files make 1500 reads, so a total of 3 s would show as 2 ms per file.
    const double files = double(state.iterations()) * kPictureCount;
    state.counters["ours_ms_per_file"] = ours / files * 1000;
    state.counters["exiftool_ms_per_file"] = theirs / files * 1000;
    // Theirs over ours, so larger is better and the goal is a value of 5 or more.
    state.counters["speedup_over_exiftool"] = theirs / ours;
}
BENCHMARK(BM_DateTakenAgainstExiftool)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
