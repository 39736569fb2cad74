// Per-picture costs of the preview's own drawing against the 40 ms a picture may take at 25 fps
// (goal: each below 2 ms on one core, 5% of the budget), beside a plain memcpy of the same
// picture size as the floor:
//  - the level meter's next picture (analysis of 1024 samples and painting) at 400x225 and
//    1280x720;
//  - painting the main window's control set over a 640x360 picture at alpha 255 and during a
//    fade (an alpha not drawn before every picture, the worst case of the per-alpha cache).
//    The control rows need a display (xvfb-run -a).
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/button_control.h"
#include "moviedisc/preview/control_overlay.h"
#include "moviedisc/preview/static_image_control.h"
#include "moviedisc/preview/time_control.h"
#include "moviedisc/preview/two_image_volume_control.h"
#include "moviedisc/support/samples_chunk.h"

namespace preview = moviedisc::wx::preview;

namespace {

constexpr double kFrameBudgetMs = 40.0;

/// 0.02 s of 16-bit stereo noise as an engine chunk.
peru::P<moviedisc::IAudioChunk> noiseChunk(std::mt19937& random) {
    std::uniform_int_distribution<int> sample(-8000, 8000);
    std::vector<int16_t> samples(2 * 882);
    for (int16_t& s : samples)
        s = int16_t(sample(random));
    return peru::newObject<moviedisctest::CSamplesChunk>(std::move(samples), 2);
}

using Clock = std::chrono::steady_clock;

/// Milliseconds per picture since start, and their share of a picture's 40 ms.
void reportBudget(benchmark::State& state, Clock::time_point start) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                      double(std::max<int64_t>(1, state.iterations()));
    state.counters["ms_per_picture"] = ms;
    state.counters["share_of_40ms"] = ms / kFrameBudgetMs;
}

void BM_LevelMeterPicture(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    auto background = [](int w, int h) {
        preview::SMeterPicture p;
        p.width = w, p.height = h;
        p.pixels.assign(size_t(w) * size_t(h), 0xFF203040u);
        return p;
    };
    auto meter = peru::newObject<preview::CAudioAnalyzerAnimationExtractor>(
        1e9, width, height, background,
        preview::CAudioAnalyzerAnimationExtractor::SColours{0xFF1AB6FFu, 0xFF0033B3u, 0xFF1AB6FFu});
    meter->setBottomMargin(8);
    std::mt19937 random(1);
    std::vector<peru::P<moviedisc::IAudioChunk>> chunks;
    for (int i = 0; i < 8; ++i)
        chunks.push_back(noiseChunk(random));
    double time = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // As the player: two chunks of 0.02 s per picture, each queued with its time.
        meter->addChunk(time + 0.04, chunks[size_t(int(time * 50) % 8)]);
        meter->addChunk(time + 0.06, chunks[size_t(int(time * 50 + 1) % 8)]);
        benchmark::DoNotOptimize(meter->nextPicture());
        time += 0.04;
    }
    reportBudget(state, start);
}
BENCHMARK(BM_LevelMeterPicture)->Args({400, 225})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

void BM_MemcpyFloor(benchmark::State& state) {
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    reportBudget(state, start);
}
BENCHMARK(BM_MemcpyFloor)
    ->Args({400, 225})
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Unit(benchmark::kMicrosecond);

bool startToolkit() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "preview_pictures_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
            return false;
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxInitAllImageHandlers();
        return true;
    }();
    return started;
}

wxBitmap picture(int width, int height, unsigned char red, unsigned char alpha) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 128, 200);
    image.InitAlpha();
    std::memset(image.GetAlpha(), alpha, size_t(width) * size_t(height));
    return wxBitmap(image, 32);
}

/// The main window's control set: a bar, two separators, play, stop and close buttons, the
/// time and the volume slider, along the bottom of a 640x360 picture.
peru::P<preview::CControlOverlay> mainWindowControls(std::vector<wxBitmap>& pictures) {
    pictures = {picture(640, 40, 0, 160), picture(2, 30, 255, 255), picture(32, 32, 40, 255),
                picture(32, 32, 255, 255), picture(16, 16, 200, 255)};
    auto overlay = peru::newObject<preview::CControlOverlay>();
    auto bar = peru::newObject<preview::CStaticImageControl>(preview::SControlPosition{0, 320},
                                                             &pictures[0], false);
    overlay->addControl(bar);
    for (double x : {0.3, 0.7})
        overlay->addControl(peru::newObject<preview::CStaticImageControl>(
            preview::SControlPosition{x, 325}, &pictures[1], false));
    for (double x : {8.0, 44.0})
        overlay->addControl(peru::newObject<preview::CButtonControl>(
            preview::SControlPosition{x, 324}, &pictures[2], &pictures[3], false, nullptr, 1));
    overlay->addControl(peru::newObject<preview::CButtonControl>(
        preview::SControlPosition{0.99, 8}, &pictures[4], &pictures[4], false, nullptr, 2));
    auto time = peru::newObject<preview::CTimeControl>(preview::SControlPosition{0.4, 330},
                                                       *wxNORMAL_FONT, *wxWHITE);
    time->setTime(61.5);
    overlay->addControl(time);
    auto volume = peru::newObject<preview::CTwoImageVolumeControl>(
        preview::SControlPosition{0.85, 334}, nullptr, picture(100, 12, 90, 255),
        picture(100, 12, 30, 255), 5, 5);
    volume->setMaximum(100);
    volume->setValue(60);
    overlay->addControl(volume);
    return overlay;
}

void BM_MainWindowControls(benchmark::State& state) {
    if (!startToolkit()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    const bool fading = state.range(0) != 0;
    std::vector<wxBitmap> pictures;
    peru::P<preview::CControlOverlay> overlay = mainWindowControls(pictures);
    wxBitmap frame(640, 360, 24);
    wxMemoryDC dc(frame);
    const wxRect area(0, 0, 640, 360);
    int step = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const unsigned char alpha = fading ? (unsigned char)(step++ * 13 % 256) : 255;
        overlay->paint(area, dc, alpha);
    }
    dc.SelectObject(wxNullBitmap);
    reportBudget(state, start);
}
BENCHMARK(BM_MainWindowControls)->Arg(0)->Unit(benchmark::kMicrosecond);
// One sweep through every alpha: each picture meets an opacity not drawn before.
BENCHMARK(BM_MainWindowControls)->Arg(1)->Iterations(256)->Unit(benchmark::kMicrosecond);

}  // namespace
