// The file collector's search over 100,000 files in 100 folders, without the
// dialog and its wait, against find's walk of the same tree with the same
// case-blind extension test, in one run ("vs_find", goal at most 2).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/dialog/wx/file_search.h"
#include "peru/uri.h"
#include "peru/win32/file_system_paths.h"

namespace {

using common::dialog::wx::CFileSearch;
using common::dialog::wx::CPlainFileSearchState;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;

/// A tree of kFolders folders of kFilesPerFolder empty files, half of them
/// ".JPG" or ".jpg", made once and removed at exit.
const std::string& tree() {
    static const std::string root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-bench-XXXXXX").string();
        std::string path = mkdtemp(pattern.data());
        for (int folder = 0; folder < kFolders; ++folder) {
            std::string dir = path + "/folder" + std::to_string(folder);
            std::filesystem::create_directory(dir);
            for (int file = 0; file < kFilesPerFolder; ++file)
                std::ofstream(dir + "/picture" + std::to_string(file) +
                              (file % 4 == 0 ? ".JPG" : file % 2 ? ".png" : ".jpg"));
        }
        std::atexit([] { std::filesystem::remove_all(root); });
        return path;
    }();
    return root;
}

double runFind(const std::string& root) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execlp("find", "find", root.c_str(), "-type", "f", "-iname", "*.jpg", nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FileSearch(benchmark::State& state) {
    const std::string& root = tree();
    wxArrayString extensions;
    extensions.Add(".jpg");
    double ours = 0, peer = 0;
    size_t found = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CPlainFileSearchState search;
        search.folders.push_back(peru::win32::toFileURI(root, true));
        CFileSearch(search, extensions).run([] { return false; });
        found = search.found.size();
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        peer += runFind(root);
        state.ResumeTiming();
    }
    state.counters["files"] = static_cast<double>(found);
    state.counters["vs_find"] = ours / peer;
}
BENCHMARK(BM_FileSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
