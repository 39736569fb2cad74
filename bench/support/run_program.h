// What the benchmarks that time an outside peer program share: starting it
// with an argument vector (no shell) and waiting for its end.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace lumi_bench {

/// Runs `argv` (the program found on the search path); true when it exited
/// with 0.
inline bool runProgram(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    int status = 0;
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What one run of a program cost.
struct SRunCost {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;     // its largest resident set, as GNU time reports it
    double processorSeconds = 0;  // user and system time summed over its threads
};

/// Runs `argv` like runProgram under /usr/bin/time and measures its wall time, processor time
/// and peak memory (a child spawned straight from a big process would report that one's peak).
inline SRunCost runProgramCounted(std::vector<std::string> argv, const std::string& scratch) {
    argv.insert(argv.begin(), {"/usr/bin/time", "-f", "%M %U %S", "-o", scratch});
    SRunCost cost;
    const auto start = std::chrono::steady_clock::now();
    cost.ok = runProgram(argv);
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (FILE* file = std::fopen(scratch.c_str(), "r")) {
        double kilobytes = 0, user = 0, system = 0;
        if (std::fscanf(file, "%lf %lf %lf", &kilobytes, &user, &system) == 3) {
            cost.peakMegabytes = kilobytes / 1024;
            cost.processorSeconds = user + system;
        }
        std::fclose(file);
    }
    return cost;
}

}  // namespace lumi_bench
