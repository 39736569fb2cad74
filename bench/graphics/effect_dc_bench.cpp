// Drawing 10,000 shapes and texts through the effect DC, against the same
// calls on a plain wxGCDC in the same run. The counter "vs_gcdc" is the
// effect DC's time divided by the plain one's (the goal: below 1.10).
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "graphics/effect_dc.h"

namespace {

bool startApp() {
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "graphics_bench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    return wxEntryStart(argc, argv);
}

// 5,000 rectangles with their own pen and brush, and 5,000 texts.
void drawScene(wxDC& dc) {
    dc.SetFont(wxFont(wxFontInfo(9)));
    for (int i = 0; i < 5000; ++i) {
        const unsigned char v = static_cast<unsigned char>(i);
        dc.SetPen(wxPen(wxColour(v, 0, 255 - v), 1 + i % 3));
        dc.SetBrush(wxBrush(wxColour(0, v, 128)));
        dc.DrawRectangle((i * 7) % 480, (i * 13) % 360, 20, 12);
        dc.SetTextForeground(wxColour(255 - v, v, 0));
        dc.DrawText("Title", (i * 11) % 480, (i * 17) % 360);
    }
}

template <class TDraw> double timeNs(TDraw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

double plainGcdcNs(wxBitmap& bitmap) {
    return timeNs([&] {
        wxMemoryDC memory(bitmap);
        wxGCDC dc(memory);
        drawScene(dc);
    });
}

double effectDcNs(wxBitmap& bitmap, bool greyscale) {
    return timeNs([&] {
        graphics::TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setGreyscale(greyscale);
        drawScene(dc);
    });
}

void BM_EffectDCScene(benchmark::State& state) {
    if (!startApp()) {
        state.SkipWithError("no display");
        return;
    }
    wxBitmap bitmap(512, 384, 24);
    const bool greyscale = state.range(0) != 0;
    double effect = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plain += plainGcdcNs(bitmap);
        state.ResumeTiming();
        effect += effectDcNs(bitmap, greyscale);
    }
    state.counters["vs_gcdc"] = plain > 0 ? effect / plain : 0;
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EffectDCScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
