// One poll of the production wizard's burner page through the disc-writer
// binding (the disc state and the write speeds of a DVD-R in a virtual
// drive) against xorriso reading the same drive's table of contents
// ("xorriso -outdev stdio:<image> -toc"). Goals: "vs_xorriso" at most 1 and
// "ms_per_poll" far below the page's 500 ms poll period.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "med/production/disc/anvil_handler.h"
#include "support/run_program.h"

namespace {

/// A folder with one virtual drive holding an empty DVD-R and its image.
struct SVirtualDrive {
    SVirtualDrive() {
        char pattern[] = "/tmp/lumi-burner-bench-XXXXXX";
        root = mkdtemp(pattern);
        const std::string drive = root + "/drives/a-dvdr";
        std::filesystem::create_directories(drive);
        std::filesystem::create_directories(root + "/tmp");
        std::filesystem::permissions(root + "/tmp", std::filesystem::perms::owner_all);
        std::ofstream(drive + "/drive.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive name=\"Bench DVD-R\" "
               "medium=\"6\" capacity=\"4700372992\" state=\"empty\">\n"
               "  <speed value=\"16\"/>\n  <speed value=\"8\"/>\n</drive>\n";
        image = drive + "/disc.iso";
        std::ofstream(image).close();
        setenv("DSKB_VIRTUAL_DRIVES", (root + "/drives").c_str(), 1);
        setenv("TMPDIR", (root + "/tmp").c_str(), 1);
    }
    ~SVirtualDrive() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string root;
    std::string image;
};

SVirtualDrive& virtualDrive() {
    static SVirtualDrive drive;
    return drive;
}

double g_xorrisoMs = 0;

double millisecondsPerIteration(benchmark::State& state,
                                std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / double(state.iterations());
}

void xorrisoToc(benchmark::State& state) {
    const std::string image = virtualDrive().image;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        lumi_bench::runProgram({"sh", "-c",
                                "xorriso -outdev 'stdio:" + image + "' -toc >/dev/null 2>&1"});
    g_xorrisoMs = millisecondsPerIteration(state, start);
    state.counters["ms_per_toc"] = g_xorrisoMs;
}
BENCHMARK(xorrisoToc)->Unit(benchmark::kMillisecond)->UseRealTime();

void burnerPagePoll(benchmark::State& state) {
    virtualDrive();
    wxInitializer toolkit;
    auto handler = peru::newObject<med::CAnvilHandler>();
    handler->getDriveNames();  // the page lists the drives once, before polling
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler->getDvdDiscState(0));
        benchmark::DoNotOptimize(handler->getWriteSpeeds(0).size());
    }
    const double ms = millisecondsPerIteration(state, start);
    state.counters["ms_per_poll"] = ms;
    state.counters["vs_xorriso"] = g_xorrisoMs > 0 ? ms / g_xorrisoMs : 0;
}
BENCHMARK(burnerPagePoll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
