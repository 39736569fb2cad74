// Helpers of the movie engine benchmarks: a folder of the run's own for the fixtures they make,
// and running a command line of ffmpeg or sox.
#pragma once

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace quorvanebench {

/// A folder of its own for the run's fixtures, removed at exit.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/quorvane_bench_XXXXXX";
        if (const char* dir = mkdtemp(pattern))
            path = dir;
    }
    ~Folder() {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
};

/// The run's folder (made on the first call), or /tmp when none could be made.
inline std::string folder() {
    static Folder made;
    return made.path.empty() ? std::string("/tmp") : made.path;
}

/// Runs a command line; its exit code, -1 when it did not end normally.
inline int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quorvanebench
