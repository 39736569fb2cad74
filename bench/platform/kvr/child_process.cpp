// fork/posix_spawn with wait4, which gives each child's own peak memory.
#include "child_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

extern char **environ;

namespace kvrbench {

namespace {

ChildRun waitFor(pid_t pid, std::chrono::steady_clock::time_point start) {
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakMiB = usage.ru_maxrss / 1024.0;
        run.userSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
        run.systemSeconds = usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
        run.pageFaults = usage.ru_minflt;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

}  // namespace

ChildRun runInChild(const std::function<bool()> &work) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0)
        _exit(work() ? 0 : 1);
    return waitFor(pid, start);
}

ChildRun runProgram(const std::vector<std::string> &argv) {
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return ChildRun{};
    return waitFor(pid, start);
}

std::string benchFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "kvr_bench").string();
    std::filesystem::create_directories(path);
    return path;
}

bool sameBytes(const std::string &a, const std::string &b) {
    std::error_code error;
    auto size = std::filesystem::file_size(a, error);
    if (error || size == 0 || size != std::filesystem::file_size(b, error) || error)
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
            return false;
    }
    return true;
}

}  // namespace kvrbench
