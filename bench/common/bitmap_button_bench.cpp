// A 200 x 40 skinned button (background, icon, text) painted into a memory
// DC, against the native push button and its label of the same size in the
// same run. "vs_native" is our time per paint divided by the peer's (the
// goal: at most 2); "remeasures" counts best-size measurements between
// paints (it must stay 0).
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/renderer.h>

#include "common/components/wx/bitmap_button.h"

namespace {

using namespace common::components::wx;

constexpr int kWidth = 200;
constexpr int kHeight = 40;

bool startGuiApp() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "common_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

wxBitmap gradient(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, 30 + x / 2, 60 + y * 3, 180);
    return wxBitmap(image, 24);
}

template <class TPaint> double nanosecondsOf(TPaint&& paint) {
    const auto start = std::chrono::steady_clock::now();
    paint();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_SkinnedButtonPaint(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* button = new CBitmapButton(frame, wxID_ANY, "");
    const wxFont font(wxFontInfo(11).FaceName("DejaVu Sans"));
    button->setStateBackground(kButtonNormal, new wxBitmap(gradient(kWidth, kHeight)), true);
    button->setStateIcon(kButtonNormal, gradient(16, 16), wxPoint(8, 0), kIconCentreVertical);
    button->setTextBesideIcon(true);
    button->setStateTextMargins(kButtonNormal, wxPoint(8, 0), wxPoint(4, 0));
    button->setStateFont(kButtonNormal, font);
    button->setStateText(kButtonNormal, "&Produce movie");
    button->GetBestSize();
    const int measuredBefore = button->getBestSizeComputationsForTesting();

    wxBitmap target(kWidth, kHeight, 24);
    wxMemoryDC dc(target);
    const wxRect area(0, 0, kWidth, kHeight);
    double ours = 0, peer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peer += nanosecondsOf([&] {
            wxRendererNative::Get().DrawPushButton(frame, dc, area, 0);
            dc.SetFont(font);
            dc.DrawLabel("Produce movie", area, wxALIGN_CENTER, 0);
        });
        state.ResumeTiming();
        ours += nanosecondsOf([&] { button->drawCurrentState(dc, kWidth, kHeight); });
    }
    const double paints = double(state.iterations());
    state.counters["us_per_paint"] = ours / paints / 1e3;
    state.counters["native_us"] = peer / paints / 1e3;
    state.counters["vs_native"] = peer > 0 ? ours / peer : 0;
    state.counters["remeasures"] = button->getBestSizeComputationsForTesting() - measuredBefore;
    frame->Destroy();
}
BENCHMARK(BM_SkinnedButtonPaint)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
