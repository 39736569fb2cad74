// A 2 GiB data project (1000 files) burnt onto a virtual drive, against
// xorriso mapping the same tree into an image; each side runs alternately in
// every iteration, so both find the tree equally cached.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dskb2.h"

extern char** environ;

namespace {

constexpr int kFiles = 1000;
constexpr size_t kFileBytes = size_t(2) << 20;  // 2 MiB: 2000 MiB in all

std::string benchFolder() {
    const std::string folder = (std::filesystem::temp_directory_path() / "dskb2_bench").string();
    std::filesystem::create_directories(folder);
    return folder;
}

/// 1000 files of pseudo-random bytes (not sparse) in 10 folders.
std::string treeFolder() {
    const std::string tree = benchFolder() + "/tree";
    if (std::filesystem::exists(tree + "/done"))
        return tree;
    std::vector<uint64_t> block(kFileBytes / sizeof(uint64_t));
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kFiles; ++i) {
        const std::string folder = tree + "/folder" + std::to_string(i / 100);
        std::filesystem::create_directories(folder);
        for (uint64_t& word : block) {
            state ^= state << 13, state ^= state >> 7, state ^= state << 17;
            word = state;
        }
        std::ofstream(folder + "/file" + std::to_string(i) + ".bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(block.data()), std::streamsize(kFileBytes));
    }
    std::ofstream(tree + "/done");
    return tree;
}

/// A virtual BD-RE drive in the bench folder, emptied.
std::string driveFolder() {
    const std::string drive = benchFolder() + "/drives/bd";
    std::filesystem::create_directories(drive);
    std::ofstream(drive + "/drive.xml")
        << "<drive name=\"Bench BD-RE\" medium=\"14\" capacity=\"25025314816\"/>";
    std::filesystem::remove(drive + "/disc.iso");
    setenv("DSKB_VIRTUAL_DRIVES", (benchFolder() + "/drives").c_str(), 1);
    return drive;
}

std::u16string u16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

bool burnWithDskb2(const std::string& tree) {
    const DSKB_HANDLE instance = DSKB_CreateInstance(DSKB_API_VERSION);
    DSKB_EnumerateDrives(instance);
    const DSKB_HANDLE drive = DSKB_OpenDrive(instance, 0);
    const DSKB_HANDLE disc = DSKB_DriveOpenDisc(drive);
    const DSKB_HANDLE project = DSKB_CreateDataProject(instance);
    bool ok = DSKB_ProjectSetDestDisc(project, disc) == 1;
    const DSKB_HANDLE target = DSKB_ProjectGetVirtualDisc(project);
    for (int i = 0; ok && i < kFiles; ++i) {
        const std::string name =
            "folder" + std::to_string(i / 100) + "/file" + std::to_string(i) + ".bin";
        ok = DSKB_DiscDataAddFileW(target, u16(tree + "/" + name).c_str(), u16(name).c_str()) == 1;
    }
    ok = ok && DSKB_ProjectWrite(project) == 1;
    for (DSKB_HANDLE handle : {target, project, disc, drive, instance})
        DSKB_Release(handle);
    return ok;
}

bool burnWithXorriso(const std::string& tree, const std::string& image) {
    std::filesystem::remove(image);
    std::vector<std::string> argv = {"xorriso", "-outdev", "stdio:" + image, "-map", tree, "/"};
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

double seconds(const std::function<bool()>& work, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = work() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DataProjectAgainstXorriso(benchmark::State& state) {
    const std::string tree = treeFolder();
    const std::string peerImage = benchFolder() + "/xorriso.iso";
    double ours = 0, peer = 0;
    bool ok = true;
    for (auto _ : state) {
        driveFolder();
        ours += seconds([&] { return burnWithDskb2(tree); }, ok);
        peer += seconds([&] { return burnWithXorriso(tree, peerImage); }, ok);
    }
    if (!ok)
        state.SkipWithError("a write failed");
    std::filesystem::remove(peerImage);
    std::filesystem::remove(driveFolder() + "/disc.iso");
    const double runs = double(state.iterations());
    state.counters["dskb2_s"] = ours / runs;
    state.counters["xorriso_s"] = peer / runs;
    state.counters["ratio"] = ours / peer;
    state.SetBytesProcessed(int64_t(state.iterations()) * kFiles * int64_t(kFileBytes));
}
BENCHMARK(BM_DataProjectAgainstXorriso)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
