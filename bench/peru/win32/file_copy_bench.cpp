// Copy throughput of one large file: the local file system's copy and the
// file-system manager's copy through streams, against `cp` in the same
// folder. The size in MiB comes from LUMI_COPY_BENCH_MB (default 256).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/file_system_manager.h"
#include "peru/method_not_implemented_error.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"

// Three benchmarks copy one shared source file, each to a target name of its own in the same
// temporary folder, so they work on the same data and file system. The source is made when the
// first of them asks for it and goes away with its folder at program exit. Each benchmark ends in
// finish, which reports the bytes copied and removes the target.
extern char** environ;

namespace {

int64_t benchBytes() {
    const char* mb = std::getenv("LUMI_COPY_BENCH_MB");
    int64_t size = mb != nullptr ? std::atoll(mb) : 256;
    // Text that is not a number reads as 0 and, like a negative value, falls back to 256. The
    // shift turns MiB into bytes: 256 becomes 268,435,456.
    return (size > 0 ? size : 256) << 20;
}

// A folder with the source file, made once per run.
struct SFixture {
    std::string folder;
    std::string source;
    SFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-copy-bench-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, so it needs a buffer it may change.
        folder = ::mkdtemp(pattern.data());
        source = folder + "/source.bin";
        std::ofstream out(source, std::ios::binary);
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 131);
        // The size is a whole number of MiB, so writing full blocks ends exactly on it.
        for (int64_t done = 0; done < benchBytes(); done += block.size()) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    ~SFixture() { std::filesystem::remove_all(folder); }
};

SFixture& fixture() {
    // Built on the first call, so a run that selects none of these benchmarks writes no file.
    static SFixture instance;
    return instance;
}

class CStreamCopyFileSystem : public peru::win32::CFileSystem {
public:
    void copyFile(const peru::IURI*, const peru::IURI*, bool, peru::IFileCopyListener*) override {
        // Refusing the direct copy leaves the manager only its own way, through streams. This is
        // the one file system that BM_ManagerStreamCopy adds.
        throw peru::CMethodNotImplementedError(u"copyFile");
    }
};

void finish(benchmark::State& state, const std::string& target) {
    state.SetBytesProcessed(state.iterations() * benchBytes());
    // The library may call a benchmark function several times while it settles the iteration
    // count, so each call starts without a target. Later iterations within a call write over the
    // existing one. Removing a target that was never made is no error.
    std::filesystem::remove(target);
}

void BM_FileSystemCopy(benchmark::State& state) {
    SFixture& f = fixture();
    peru::P<peru::win32::CFileSystem> fileSystem = peru::newObject<peru::win32::CFileSystem>();
    peru::P<peru::IURI> source = peru::win32::toFileURI(f.source, false);
    std::string target = f.folder + "/ours.bin";
    peru::P<peru::IURI> targetURI = peru::win32::toFileURI(target, false);
    for (auto _ : state)
        fileSystem->copyFile(source.get(), targetURI.get(), true, nullptr);
    finish(state, target);
}

void BM_ManagerStreamCopy(benchmark::State& state) {
    SFixture& f = fixture();
    peru::P<peru::CFileSystemManager> manager = peru::newObject<peru::CFileSystemManager>();
    manager->addFileSystem(peru::newObject<CStreamCopyFileSystem>().get());
    peru::P<peru::IURI> source = peru::win32::toFileURI(f.source, false);
    std::string target = f.folder + "/streams.bin";
    peru::P<peru::IURI> targetURI = peru::win32::toFileURI(target, false);
    for (auto _ : state)
        manager->copyFile(source.get(), targetURI.get(), true, nullptr);
    finish(state, target);
}

void BM_CpCommand(benchmark::State& state) {
    SFixture& f = fixture();
    std::string target = f.folder + "/cp.bin";
    for (auto _ : state) {
        std::vector<char*> argv = {const_cast<char*>("cp"), f.source.data(), target.data(),
                                   nullptr};
        pid_t child = 0;
        // posix_spawnp looks cp up in PATH and returns an error number directly, so any result but
        // 0 means that there is no child to wait for.
        if (::posix_spawnp(&child, "cp", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cp cannot be started");
            break;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    finish(state, target);
}

BENCHMARK(BM_FileSystemCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManagerStreamCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
// cp works in a child process, whose CPU time does not count as this one's; with wall-clock time
// the throughput covers the whole copy and compares with the other two.
BENCHMARK(BM_CpCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
