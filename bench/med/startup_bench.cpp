// med/startup_bench.cpp: the editor's start-up to its first idle event
// (splash shortened to 0 ms) against a program that only shows a toolkit
// frame, both started on the same display in the same run; run under a
// display (xvfb-run -a). Counters: both times, the editor's extra time and
// ratio, and its longest step between two trace lines. Goal: at most 1.5 s
// more than the bare frame, no step over 300 ms.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

struct SStartTimes {
    double firstIdleMs = -1;
    double longestStepMs = 0;
    std::string longestStep;
};

std::string programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

/// Starts `program` with `extra` added to the environment and stamps each
/// line it writes to stderr until "first idle event"; then waits for its end.
SStartTimes timeStart(const std::string& program, const std::vector<std::string>& extra) {
    std::vector<std::string> environment = extra;
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    const TClock::time_point start = TClock::now();
    pid_t pid = -1;
    const bool spawned =
        posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    SStartTimes times;
    TClock::time_point previous = start;
    std::string line, pending;
    char buffer[4096];
    // Helpers the toolkit starts (a session bus) may keep the pipe open after
    // the program ended: the program's own end stops the reading.
    bool ended = !spawned;
    while (!ended && TClock::now() - start < std::chrono::seconds(60)) {
        pollfd readable = {ends[0], POLLIN, 0};
        ssize_t n = 0;
        if (poll(&readable, 1, 50) > 0 && (n = read(ends[0], buffer, sizeof buffer)) <= 0)
            n = 0;
        if (n == 0) {
            ended = waitpid(pid, nullptr, WNOHANG) == pid;
            continue;
        }
        const TClock::time_point now = TClock::now();
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const double stepMs = std::chrono::duration<double, std::milli>(now - previous).count();
            previous = now;
            if (stepMs > times.longestStepMs) {
                times.longestStepMs = stepMs;
                times.longestStep = line;
            }
            if (line == "first idle event" && times.firstIdleMs < 0)
                times.firstIdleMs = std::chrono::duration<double, std::milli>(now - start).count();
        }
    }
    close(ends[0]);
    if (spawned && !ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return times;
}

/// A fresh home for the editor's runs: its own lock, settings and
/// temporary folder, and a silent ALSA device.
std::vector<std::string> editorEnvironment(const std::string& home) {
    std::filesystem::create_directories(home + "/run");
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(home + "/tmp");
    std::ofstream(home + "/.asoundrc") << "pcm.!default { type null }\n";
    return {"HOME=" + home,
            "XDG_DATA_HOME=" + home + "/.local/share",
            "XDG_CONFIG_HOME=" + home + "/.config",
            "XDG_RUNTIME_DIR=" + home + "/run",
            "TMPDIR=" + home + "/tmp",
            "LUMI_SPLASH_MS=0",
            "LUMI_EXIT_ON_FIRST_IDLE=1",
            "LUMI_TEST_PROBLEM_REPORT_ANSWER=no",
            "LUMI_WX_LOG_TO_STDERR=1",
            "PERU_TRACE=1",
            "NO_AT_BRIDGE=1",
            "JACK_NO_START_SERVER=1"};
}

void BM_StartupToFirstIdle(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumi-bench-XXXXXX").string();
    const std::string home = mkdtemp(pattern.data());
    const std::vector<std::string> environment = editorEnvironment(home);
    const std::string folder = programFolder();
    double bareMs = 0, editorMs = 0, longestStepMs = 0;
    std::string longestStep;
    for (auto _ : state) {
        const SStartTimes bare = timeStart(folder + "/med_bare_frame", {"NO_AT_BRIDGE=1"});
        const SStartTimes editor = timeStart(folder + "/lumivista", environment);
        if (bare.firstIdleMs < 0 || editor.firstIdleMs < 0) {
            state.SkipWithError("a program did not reach its first idle event");
            break;
        }
        state.SetIterationTime(editor.firstIdleMs / 1000.0);
        bareMs += bare.firstIdleMs;
        editorMs += editor.firstIdleMs;
        if (editor.longestStepMs > longestStepMs) {
            longestStepMs = editor.longestStepMs;
            longestStep = editor.longestStep;
        }
    }
    std::filesystem::remove_all(home);
    const double runs = static_cast<double>(state.iterations());
    if (runs > 0) {
        state.counters["bare_ms"] = bareMs / runs;
        state.counters["editor_ms"] = editorMs / runs;
        state.counters["extra_ms"] = (editorMs - bareMs) / runs;
        state.counters["ratio"] = editorMs / bareMs;
        state.counters["longest_step_ms"] = longestStepMs;
        state.SetLabel("longest step ends at: " + longestStep);
    }
}
BENCHMARK(BM_StartupToFirstIdle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
