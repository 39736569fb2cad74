// A 30 x 30 table with a rich text in every cell. (a) The table control's
// refreshLayout followed by a paint against the table element's own paint of
// the same table at the same size and matrix, both from a dirty layout
// ("vs_element_paint", goal 1.5 at most). (b) The undo of a table operation,
// which puts the whole-table snapshot back (taken over, not copied), against
// one clone of the table
// ("vs_clone", goal 1.2 at most); "cell_undo_vs_clone" gives the undo of a
// style change of one cell (its backup alone) against the same clone. Run
// under a display (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/bench_support.h"
#include "graphics/components/operation_table_cells.h"
#include "graphics/components/operation_table_ctrl.h"
#include "graphics/components/table_ctrl.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_table.h"
#include "graphics/paint_context.h"

namespace graphics::components {
namespace {

constexpr int kSide = 30;

peru::P<CGraphicTable> richTable() {
    auto table = peru::newObject<CGraphicTable>();
    table->reset(kSide, kSide);
    for (int c = 0; c < kSide; ++c)
        table->getColumnAt(c)->setWidth(20);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            wxRichTextBuffer text;
            text.AddParagraph(wxString::Format("Cell %d/%d with some words", c, r));
            wxRichTextAttr bold;
            bold.SetFontWeight(wxFONTWEIGHT_BOLD);
            text.SetStyle(wxRichTextRange(0, 4), bold);
            table->getCellAt(c, r)->setRichTextBuffer(&text);
        }
    table->setSize(SPoint(20.0 * kSide, 10.0 * kSide));
    table->setTopLeft(SPoint(0, 0));
    return table;
}

struct STableBench {
    wxFrame* frame;
    CTableCtrl* ctrl;
    peru::P<CGraphicTable> element;
};

STableBench makeBench() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(820, 620));
    auto* ctrl = new CTableCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
    ctrl->SetClientSize(800, 600);
    frame->Show();
    peru::P<CGraphicTable> element = richTable();
    ctrl->setTable(element.get());
    return {frame, ctrl, element};
}

void BM_TableCtrlRefreshAndPaint(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    STableBench bench = makeBench();
    const wxSize client = bench.ctrl->GetClientSize();
    wxBitmap target(client.x, client.y);
    const SMatrix matrix = bench.ctrl->getTransform();
    double ctrlSeconds = 0, elementSeconds = 0;
    for (auto _ : state) {
        ctrlSeconds += bench::secondsOf([&] {
            bench.ctrl->setLayoutDirty(true);
            bench.ctrl->refreshLayout();
            wxMemoryDC dc(target);
            bench.ctrl->paintView(dc);
        });
        elementSeconds += bench::secondsOf([&] {
            bench.element->invalidateLayout(true);
            TEffectDC<wxMemoryDC, wxBitmap&> dc(target);
            SPaintContext context(&dc, nullptr);
            context.matrix = matrix;
            bench.element->paint(context);
        });
    }
    state.counters["vs_element_paint"] = elementSeconds > 0 ? ctrlSeconds / elementSeconds : 0;
    bench.frame->Destroy();
}
BENCHMARK(BM_TableCtrlRefreshAndPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TableUndo(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    STableBench bench = makeBench();
    peru::P<CGraphicTable> table = bench.ctrl->getTable();
    auto structural = peru::newObject<COperationTableCtrl>(bench.ctrl, "Resize column");
    structural->setColumnWidth(0, 25);
    wxRichTextAttr italic;
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);
    auto style = peru::newObject<COperationGraphicTableCellSetStyle>(
        "Change style", italic, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    style->addObject(table->getCellAt(3, 3).get());
    style->doOperation();
    double snapshotSeconds = 0, cellSeconds = 0, cloneSeconds = 0;
    for (auto _ : state) {
        structural->doOperation();
        snapshotSeconds += bench::secondsOf([&] { structural->undoOperation(); });
        cellSeconds += bench::secondsOf([&] { style->undoOperation(); });
        cloneSeconds += bench::secondsOf([&] { benchmark::DoNotOptimize(table->clone()); });
    }
    state.counters["vs_clone"] = cloneSeconds > 0 ? snapshotSeconds / cloneSeconds : 0;
    state.counters["cell_undo_vs_clone"] = cloneSeconds > 0 ? cellSeconds / cloneSeconds : 0;
    bench.frame->Destroy();
}
BENCHMARK(BM_TableUndo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace graphics::components
