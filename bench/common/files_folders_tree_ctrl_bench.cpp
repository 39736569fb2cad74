// Expanding a folder of 10,000 sub-folders in the folder tree (listing,
// items, icons from the cache, sort), against `find DIR -mindepth 1
// -maxdepth 1 -type d` over the same folder in the same run. "vs_find" is
// our time per expansion divided by find's (the goal: at most 5).
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "bench_gui.h"
#include "common/components/wx/files_folders_tree_ctrl.h"
#include "peru/win32/file_system_paths.h"

namespace {

using common::components::wx::CFilesFoldersTreeCtrl;

constexpr int kSubFolders = 10000;

bool startTreeBenchApp() { return lumi_bench::startBenchApp("common_tree_bench"); }

using lumi_bench::CBenchRootedFileSystem;

/// A folder with the sub-folders, made once and removed at exit.
const std::string& benchFolder() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-tree-bench-XXXXXX").string();
        std::string made = mkdtemp(pattern.data());
        for (int i = 0; i < kSubFolders; ++i)
            std::filesystem::create_directory(made + "/" + std::to_string(i));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(benchFolder(), ignored);
        });
        return made;
    }();
    return path;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExpandFolderOfTenThousandSubFolders(benchmark::State& state) {
    if (!startTreeBenchApp()) {
        state.SkipWithError("no display");
        return;
    }
    const std::string& folder = benchFolder();
    const std::string findCommand =
        "find '" + folder + "' -mindepth 1 -maxdepth 1 -type d > /dev/null";
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    double ours = 0, peer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peer += secondsOf([&] {
            if (std::system(findCommand.c_str()) != 0)
                state.SkipWithError("find failed");
        });
        auto* tree = new CFilesFoldersTreeCtrl(frame, wxID_ANY);
        peru::P<CBenchRootedFileSystem> fileSystem =
            peru::newObject<CBenchRootedFileSystem>(folder);
        state.ResumeTiming();
        // The only root is expanded, and so listed, as the tree is built.
        ours += secondsOf([&] {
            tree->addFileSystem(peru::String("Local"), fileSystem, peru::getIconFactory(), false);
        });
        state.PauseTiming();
        wxTreeItemIdValue cookie;
        const wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
        if (tree->GetChildrenCount(item, false) != size_t(kSubFolders))
            state.SkipWithError("not every sub-folder was listed");
        tree->Destroy();
        state.ResumeTiming();
    }
    frame->Destroy();
    state.counters["vs_find"] = peer > 0 ? ours / peer : 0;
    state.counters["find_ms"] = 1000 * peer / double(state.iterations());
}
BENCHMARK(BM_ExpandFolderOfTenThousandSubFolders)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
