// Picture acquisition against its peers, in one run each: a 20 MB body from
// the loopback picture server through `loadFromLocation` against
// `curl -o /dev/null` of the same address ("vs_curl", goal 1.5 at most); the
// longest gap between dispatched timer events while the server trickles a
// picture ("longest_gap_ms", goal 100 at most); and a 300 dpi colour scan of
// SANE's test backend through the scanner binding against `scanimage` of
// the same configuration ("vs_scanimage", goal 1.3 at most). Run under a
// display (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "graphics/bench_support.h"
#include "graphics/components/acquire_image_dialog.h"
#include "graphics/components/scan_manager.h"
#include "peru/net/win32/net_creators.h"
#include "peru/uri.h"
#include "support/child_process.h"

namespace graphics::components {
namespace {

using TClock = std::chrono::steady_clock;

double secondsSince(TClock::time_point start) {
    return std::chrono::duration<double>(TClock::now() - start).count();
}

/// A private folder for the server's files and SANE's configuration; SANE
/// reads SANE_CONFIG_DIR once per process.
const std::string& benchFolder() {
    static const std::string path = [] {
        char pattern[] = "/tmp/lumi_acquire_bench_XXXXXX";
        const std::string made = mkdtemp(pattern) ? pattern : "";
        setenv("SANE_CONFIG_DIR", made.c_str(), 1);
        std::ofstream(made + "/dll.conf") << "test\n";
        return made;
    }();
    return path;
}

/// The tests' picture server over the bench folder.
class CServer {
public:
    CServer()
        : m_portFile(benchFolder() + "/port"),
          m_process({"python3", "-S", LUMI_ACQUIRE_TEST_DIR "/picture_server.py", "--folder",
                     benchFolder(), "--port-file", m_portFile}) {
        for (int i = 0; i < 6000 && !std::filesystem::exists(m_portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(m_portFile) >> m_port;
    }
    ~CServer() { std::filesystem::remove(m_portFile); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    bool isReady() const { return m_port > 0; }

private:
    std::string m_portFile;
    lumi_test::CChildProcess m_process;
    int m_port = 0;
};

/// A dialog whose messages go nowhere.
CAcquireImageDialog* makeDialog() {
    auto* dialog = new CAcquireImageDialog(nullptr, nullptr);
    dialog->setMessageBoxForTesting([](const wxString&, const wxString&, long, wxWindow*) {
        return wxOK;
    });
    return dialog;
}

void BM_DownloadVsCurl(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    benchFolder();
    peru::net::win32::registerNetCreators();
    CServer server;
    if (!server.isReady()) {
        state.SkipWithError("the picture server did not start");
        return;
    }
    const std::string address = server.url("/bytes/20000000");
    CAcquireImageDialog* dialog = makeDialog();
    peru::P<peru::CURI> uri = peru::newObject<peru::CURI>(peru::String(address.c_str()));
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        peru::P<peru::IMemoryBlock> bytes = dialog->loadFromLocation(*uri, nullptr);
        ours += secondsSince(start);
        if (!bytes || bytes->getSize() != 20000000) {
            state.SkipWithError("the download failed");
            break;
        }
        start = TClock::now();
        if (std::system(("curl -s -o /dev/null '" + address + "'").c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
        theirs += secondsSince(start);
    }
    dialog->Destroy();
    state.counters["ours_MBps"] = 20.0 * double(state.iterations()) / ours;
    state.counters["curl_MBps"] = 20.0 * double(state.iterations()) / theirs;
    state.counters["vs_curl"] = ours / theirs;
}

BENCHMARK(BM_DownloadVsCurl)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LongestGapWhileTrickling(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    wxInitAllImageHandlers();
    peru::net::win32::registerNetCreators();
    const std::string picture = benchFolder() + "/trickle.png";
    if (std::system(("convert -size 300x300 plasma:fractal -seed 7 '" + picture + "'").c_str()) !=
        0) {
        state.SkipWithError("ImageMagick failed");
        return;
    }
    CServer server;
    CAcquireImageDialog* dialog = makeDialog();
    double longest = 0;
    int ticks = 0;
    for (auto _ : state) {
        wxTimer timer;
        auto last = TClock::now();
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            longest = std::max(longest, secondsSince(last) * 1000);
            last = TClock::now();
            ++ticks;
        });
        // Inside the dialog's own loop, as a click on "From Internet" runs.
        wxTheApp->CallAfter([&] {
            timer.Start(5);
            last = TClock::now();
            dialog->acquireFromAddress(server.url("/trickle/trickle.png"));
            timer.Stop();
            dialog->EndModal(5101);
        });
        dialog->ShowModal();
    }
    dialog->Destroy();
    if (ticks == 0)
        state.SkipWithError("no timer event came during the download");
    state.counters["longest_gap_ms"] = longest;
}

BENCHMARK(BM_LongestGapWhileTrickling)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Keeps nothing: the scan's cost is the measure.
class CDiscard : public IImageScanner::IListener {
public:
    void onImage(wxBitmap*) override { ++pictures; }
    int pictures = 0;
};

void BM_ScanVsScanimage(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    std::ofstream(benchFolder() + "/test.conf")
        << "mode Color\ndepth 8\nresolution 300\ntest-picture \"Color pattern\"\n";
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    getScanManager()->setMessageBoxForTesting(
        [](const wxString&, const wxString&, long, wxWindow*) { return wxOK; });
    CDiscard listener;
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        {
            peru::P<IImageScanner> scanner = getScanManager()->getScanner(frame);
            scanner->setListener(&listener);
            scanner->acquire(nullptr);
        }
        ours += secondsSince(start);
        start = TClock::now();
        if (std::system("scanimage -d test:0 --format=pnm > /dev/null 2>&1") != 0) {
            state.SkipWithError("scanimage failed");
            break;
        }
        theirs += secondsSince(start);
    }
    if (listener.pictures != int(state.iterations()))
        state.SkipWithError("a scan delivered no picture");
    frame->Destroy();
    state.counters["vs_scanimage"] = ours / theirs;
}

BENCHMARK(BM_ScanVsScanimage)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphics::components
