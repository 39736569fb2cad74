// The symbol grid's repaint of one screen at the end of the Unicode range
// against the same at its start ("vs_first_page", goal 1.2 at most: only the
// visible rows are painted), and one bitmap-button paint during a hover fade
// against a plain wxDC::DrawBitmap of its normal picture ("vs_drawbitmap",
// goal 4 at most). Run under a display (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/bench_support.h"
#include "graphics/components/bitmap_button.h"
#include "graphics/components/symbol_list_ctrl.h"

namespace graphics::components {
namespace {

void BM_SymbolGridPage(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(700, 400));
    auto* grid = new CSymbolListCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(500, 220));
    grid->SetSize(500, 220);
    grid->setUnicode(true);
    frame->Show();
    const wxSize client = grid->GetClientSize();
    wxBitmap target(client.x, client.y);
    auto paintPage = [&](size_t row) {
        grid->ScrollToRow(row);
        wxMemoryDC dc(target);
        grid->paintRows(dc, wxRect(client));
    };
    const size_t lastRow = grid->GetRowCount() - 1;
    paintPage(lastRow);  // fonts and glyph caches
    double first = 0, last = 0;
    for (auto _ : state) {
        first += bench::secondsOf([&] { paintPage(0); });
        last += bench::secondsOf([&] { paintPage(lastRow); });
    }
    state.counters["vs_first_page"] = first > 0 ? last / first : 0;
    frame->Destroy();
}
BENCHMARK(BM_SymbolGridPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

wxBitmap picture(const wxColour& colour, bool alpha) {
    wxImage image(64, 64);
    image.SetRGB(wxRect(0, 0, 64, 64), colour.Red(), colour.Green(), colour.Blue());
    if (alpha)
        image.InitAlpha();
    return wxBitmap(image);
}

void BM_BitmapButtonFadePaint(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    const wxBitmap normal = picture(*wxRED, true);
    auto* button = new CBitmapButton(frame, wxID_ANY, wxEmptyString, normal,
                                     picture(*wxGREEN, true), picture(*wxBLUE, true),
                                     wxDefaultPosition, wxSize(72, 72));
    button->setAnimated(true);
    button->animate(true);
    CBitmapButton::CButtonAnimator* animator = button->getAnimatorForTesting();
    animator->setStep(0.1);
    wxBitmap target(72, 72);
    double buttonSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        // Fades in and out all the time, as a pointer crossing buttons does.
        if (animator->getStep() == 0.0)
            animator->setStep(animator->getValue() >= 1.0 ? -0.1 : 0.1);
        buttonSeconds += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            button->paint(dc);
        });
        plainSeconds += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            dc.DrawBitmap(normal, 4, 4, true);
        });
    }
    state.counters["vs_drawbitmap"] = plainSeconds > 0 ? buttonSeconds / plainSeconds : 0;
    button->animate(false);
    frame->Destroy();
}
BENCHMARK(BM_BitmapButtonFadePaint)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace graphics::components
