// Runs each side of a comparison in a child process of its own, so that wall time and
// peak memory are measured alike for the graph and for the peer program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kvrbench {

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;  // the child's peak resident memory
    double userSeconds = 0;
    double systemSeconds = 0;
    long pageFaults = 0;  // minor ones: pages first touched
};

/// Runs work in a forked child; ok when it returned true.
ChildRun runInChild(const std::function<bool()> &work);
/// Runs a program (searched on PATH) with argv, without a shell; ok on exit code 0.
ChildRun runProgram(const std::vector<std::string> &argv);

/// The benchmarks' folder under the temporary folder.
std::string benchFolder();
/// True when both files hold the same bytes.
bool sameBytes(const std::string &a, const std::string &b);

}  // namespace kvrbench
