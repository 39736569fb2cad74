// A folder of 100,000 empty files listed by the file list's fetch thread
// into a counting listener, and filled into a real list (rows, icons,
// sort) under a display, against `ls -f DIR` and `find DIR -maxdepth 1
// -printf '%s %T@ %f\n'` over the same folder in the same run. Counters:
// "fetch_vs_find" (goal at most 2), "first_batch_vs_ls" (the first 76
// entries handed over, goal at most 2), "list_vs_find" (goal at most 4) and
// "events" against "expected_events" (floor(n / 76) + 1: the full batches
// and the last).
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/components/wx/files_folders_list_ctrl_thread.h"
#include "peru/i_icon_factory.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"

namespace {

using common::components::wx::CFilesFoldersListCtrl;
using common::components::wx::CFilesFoldersListCtrlAddEvent;
using common::components::wx::CFilesFoldersListCtrlThread;
using common::components::wx::CFilesFoldersListCtrlThreadItem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 100000;

/// A folder with the files, made once and removed at exit.
const std::string& listBenchFolder() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-list-bench-XXXXXX").string();
        std::string made = mkdtemp(pattern.data());
        for (int i = 0; i < kFiles; ++i)
            std::ofstream(made + "/photo" + std::to_string(i) + ".jpg");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(listBenchFolder(), ignored);
        });
        return made;
    }();
    return path;
}

double listSecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Counts the entries and notes when the first batch's worth arrived.
class CCountingListener : public common::components::wx::IFilesFoldersListCtrlThreadListener {
public:
    void itemFetched(const peru::P<CFilesFoldersListCtrlThreadItem>&) override {
        if (++items == int(CFilesFoldersListCtrl::kBatchSize))
            firstBatch = Clock::now();
    }
    void fetchCancelled(int64_t) override { done = true; }
    void fetchFinished(int64_t) override { done = true; }
    void fetchFailed(const peru::CException&, int64_t, bool) override { done = true; }

    std::atomic<int> items{0};
    std::atomic<bool> done{false};
    Clock::time_point firstBatch;
};

/// The list, counting the batches it receives.
class CCountingList : public CFilesFoldersListCtrl {
public:
    explicit CCountingList(wxWindow* parent) : CFilesFoldersListCtrl(parent, wxID_ANY) {}
    int events = 0;
    bool lastHandled = false;
    /// Time spent adding the batches, and the last one with the sort.
    double batchSeconds = 0;
    double lastSeconds = 0;

protected:
    void onItemsAdded(CFilesFoldersListCtrlAddEvent& event) override {
        ++events;
        const auto start = Clock::now();
        CFilesFoldersListCtrl::onItemsAdded(event);
        (event.isLast ? lastSeconds : batchSeconds) +=
            std::chrono::duration<double>(Clock::now() - start).count();
        lastHandled = lastHandled || event.isLast;
    }
};

bool startListBenchApp() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "common_list_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

struct SPeerTimes {
    double ls = 0;
    double find = 0;
};

SPeerTimes timePeers(benchmark::State& state) {
    const std::string& folder = listBenchFolder();
    SPeerTimes times;
    times.ls = listSecondsOf([&] {
        if (std::system(("ls -f '" + folder + "' > /dev/null").c_str()) != 0)
            state.SkipWithError("ls failed");
    });
    times.find = listSecondsOf([&] {
        const std::string command =
            "find '" + folder + "' -maxdepth 1 -printf '%s %T@ %f\\n' > /dev/null";
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find failed");
    });
    return times;
}

void BM_FetchOneHundredThousandFiles(benchmark::State& state) {
    if (!startListBenchApp()) {
        state.SkipWithError("no display");
        return;
    }
    peru::P<peru::IURI> folder = peru::win32::toFileURI(listBenchFolder(), true);
    peru::P<peru::IFileSystem> fileSystem = peru::newObject<peru::win32::CFileSystem>();
    double fetch = 0, first = 0, ls = 0, find = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SPeerTimes peers = timePeers(state);
        ls += peers.ls;
        find += peers.find;
        CCountingListener listener;
        state.ResumeTiming();
        const auto start = Clock::now();
        auto bridge =
            peru::newObject<common::components::wx::CFilesFoldersListCtrlThreadListenerBridge>(
                &listener);
        auto* thread = new CFilesFoldersListCtrlThread(bridge, fileSystem, folder.get(), false, 1);
        if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
            state.SkipWithError("the thread did not start");
            break;
        }
        while (!listener.done)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        fetch += std::chrono::duration<double>(Clock::now() - start).count();
        first += std::chrono::duration<double>(listener.firstBatch - start).count();
        if (listener.items != kFiles)
            state.SkipWithError("not every file was fetched");
        bridge->detach();
    }
    // The detached threads end themselves just after their last report.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.counters["fetch_vs_find"] = find > 0 ? fetch / find : 0;
    state.counters["first_batch_vs_ls"] = ls > 0 ? first / ls : 0;
    state.counters["find_ms"] = 1000 * find / double(state.iterations());
    state.counters["ls_ms"] = 1000 * ls / double(state.iterations());
}
BENCHMARK(BM_FetchOneHundredThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillListWithOneHundredThousandFiles(benchmark::State& state) {
    if (!startListBenchApp()) {
        state.SkipWithError("no display");
        return;
    }
    peru::P<peru::IURI> folder = peru::win32::toFileURI(listBenchFolder(), true);
    peru::P<peru::IFileSystem> fileSystem = peru::newObject<peru::win32::CFileSystem>();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    double fill = 0, find = 0;
    int events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        find += timePeers(state).find;
        auto* list = new CCountingList(frame);
        list->fileSystemChanged(fileSystem.get(), peru::getIconFactory().get());
        state.ResumeTiming();
        fill += listSecondsOf([&] {
            list->folderSelected(folder.get());
            // The toolkit's main context, as the editor runs it.
            while (!list->lastHandled)
                g_main_context_iteration(nullptr, TRUE);
        });
        state.PauseTiming();
        if (list->GetItemCount() != kFiles)
            state.SkipWithError("not every file became a row");
        events = list->events;
        state.counters["batches_ms"] = 1000 * list->batchSeconds;
        state.counters["last_and_sort_ms"] = 1000 * list->lastSeconds;
        list->Destroy();
        state.ResumeTiming();
    }
    frame->Destroy();
    state.counters["list_vs_find"] = find > 0 ? fill / find : 0;
    state.counters["events"] = events;
    // Full batches, then the last one (empty when n is a multiple of 76).
    state.counters["expected_events"] = kFiles / int(CFilesFoldersListCtrl::kBatchSize) + 1;
}
BENCHMARK(BM_FillListWithOneHundredThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
