// Painting one timeline row of plain items into a memory DC, culled to the
// visible seconds from `firstIndexForTime` on, against a plain loop that
// draws only the visible items' rectangles ("vs_plain_loop"; the goal: below
// 1.2, and the same for any number of items off screen). Run under a
// display.
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "graphics/matrix.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "support/bench_app.h"

namespace {

// One-second items at 20 px/s in a window 800 pixels wide: about 41 shown.
constexpr double kZoom = 20;
constexpr int kWidth = 800;

void BM_CulledRowPaint(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_row_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    peru::P<med::CDynamicRowListBoxRowImpl> row = new med::CDynamicRowListBoxRowImpl;
    for (int i = 0; i < count; ++i)
        row->addItem(new med::CDynamicRowListBoxRowItem(row.get(), i, i + 1));
    // The view half way along the row.
    const double from = count / 2.0 + 0.5;
    const double to = from + kWidth / kZoom;
    med::SDynamicRowListBoxContext context;
    context.transform =
        graphics::SMatrix::multiply(graphics::SMatrix::makeTranslation(5 - from * kZoom, 0),
                                    graphics::SMatrix::makeScale(kZoom, 1));
    context.area = wxRect(0, 0, kWidth, 60);
    context.visibleFrom = from;
    context.visibleTo = to;

    wxBitmap bitmap(kWidth, 60, 24);
    wxMemoryDC dc(bitmap);
    auto ours = [&] { row->paint(dc, context); };
    // The floor: the visible items' rectangles, found by a plain loop that
    // already knows where they are.
    const int first = static_cast<int>(from);
    const int last = static_cast<int>(to);
    auto plain = [&] {
        dc.SetClippingRegion(context.area);
        for (int i = first; i <= last; ++i) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxGREEN_BRUSH);
            dc.DrawRectangle(static_cast<int>(5 + (i - from) * kZoom), 0, static_cast<int>(kZoom),
                             50);
        }
        dc.DestroyClippingRegion();
    };
    ours();
    plain();
    double oursTime = 0, plainTime = 0;
    for (auto _ : state) {
        for (int round = 0; round < 20; ++round) {
            oursTime += lumi_bench::timeOf(ours);
            plainTime += lumi_bench::timeOf(plain);
        }
    }
    state.counters["vs_plain_loop"] = oursTime / plainTime;
    state.counters["us_per_paint"] = oursTime / (20.0 * state.iterations()) * 1e6;
}
BENCHMARK(BM_CulledRowPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
