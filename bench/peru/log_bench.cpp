// Log lines per second through the log manager into a text file log that
// flushes (hands to the disk) every line, on 1 and 8 threads, against the
// same lines written with write(2) + fsync(2) under one mutex, and with
// stdio + fflush (no disk flush). The folder comes from LUMI_LOG_BENCH_DIR
// (default: the system's temporary folder); results depend on its file
// system.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include <benchmark/benchmark.h>

#include "peru/log_manager.h"
#include "peru/system.h"
#include "peru/text_file_log.h"
#include "peru/uri_to_path.h"

namespace {

const char kText[] = "slide 17 of 240 rendered into the preview cache";

std::string benchFolder() {
    const char* folder = std::getenv("LUMI_LOG_BENCH_DIR");
    return folder && *folder ? folder : std::filesystem::temp_directory_path().string();
}

std::string benchFile(const char* name) {
    return benchFolder() + "/lumi-log-bench-" + std::to_string(getpid()) + "-" + name;
}

// One manager with one flushing file log, shared by the threads of a run.
struct SLogFixture {
    std::string path = benchFile("peru.log");
    peru::P<peru::ILogManager> manager = peru::newObject<peru::CLogManager>();
    SLogFixture() {
        peru::getSystem();  // made on this thread, before the others log
        peru::P<peru::IURI> uri = peru::pathToURIViaSystem(
            peru::String::fromUTF8(path.c_str(), static_cast<int>(path.size())));
        manager->addLog(peru::String(""),
                        peru::newObject<peru::CTextFileLog>(uri.get(), true).get());
    }
    ~SLogFixture() { std::filesystem::remove(path); }
};

void BM_LogManagerFlushedLines(benchmark::State& state) {
    static SLogFixture fixture;
    peru::String component("med");
    peru::String text(kText);
    for (auto _ : state)
        fixture.manager->logInfo(component, text);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogManagerFlushedLines)->Threads(1)->Threads(8)->UseRealTime();

// A file for the peers, removed at exit.
struct SPeerFile {
    std::string path;
    int fd;
    FILE* stream;
    explicit SPeerFile(const char* name)
        : path(benchFile(name)),
          fd(::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600)),
          stream(fdopen(::dup(fd), "w")) {}
    ~SPeerFile() {
        std::fclose(stream);
        ::close(fd);
        std::filesystem::remove(path);
    }
};

// The same line bytes with a plain write and fsync under one lock.
void BM_WriteFsyncLines(benchmark::State& state) {
    static std::mutex lock;
    static SPeerFile file("fsync.log");
    std::string line = std::string("09:05:07 [INFO] med: ") + kText + "\r\n";
    for (auto _ : state) {
        std::lock_guard<std::mutex> locked(lock);
        if (::write(file.fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            ::fsync(file.fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFsyncLines)->Threads(1)->Threads(8)->UseRealTime();

// stdio with fflush per line: the data reaches the kernel, not the disk.
void BM_StdioFflushLines(benchmark::State& state) {
    static SPeerFile file("stdio.log");
    for (auto _ : state) {
        std::fprintf(file.stream, "%02d:%02d:%02d [%s] %s: %s\r\n", 9, 5, 7, "INFO", "med", kText);
        std::fflush(file.stream);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdioFflushLines)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
