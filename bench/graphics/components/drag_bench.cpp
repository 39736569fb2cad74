// The drags' cost per pointer event. Snapping: `onMove` of a 3-element move
// with Alt, Ctrl and Shift down over documents of 100 and 1,000 elements
// (one in ten a free form of 50 vertices), with the snap targets kept
// against rebuilding them on every move ("vs_rebuild", goal 0.05 at most;
// "us_per_move" should stay below 1,000 at 1,000 elements). Resize and
// rotate: `onMove` of 20 elements against one paint of the canvas showing
// the same document ("vs_repaint", goal 0.1 at most). Run under a display
// (xvfb-run -a).
#include <cmath>

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "graphics/bench_support.h"
#include "graphics/components/drag_move_controller.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_rotate_controller.h"
#include "graphics/components/view.h"
#include "graphics/free_forms.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_shape.h"
#include "graphics/simple_figures.h"
#include "peru/wxutil/key_states.h"

namespace graphics::components {
namespace {

/// A star-like outline of 50 points.
class CBenchFreeForm : public CFreeForm {
public:
    CBenchFreeForm() : CFreeForm("bench", makePoints(outline()).get()) {}
    wxString getDisplayName() const override { return "bench"; }
    peru::P<CFreeForm> createNew() const override { return peru::newObject<CBenchFreeForm>(); }

private:
    static std::vector<SPoint> outline() {
        std::vector<SPoint> points;
        for (int i = 0; i < 50; ++i) {
            const double a = i * 2 * M_PI / 50, r = i % 2 ? 10 : 4;
            points.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        return points;
    }
};

/// `count` elements on a page, the first `dragged` selected.
peru::P<CGraphicDocument> benchDocument(int count, int dragged) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    peru::P<CFreeForm> form = peru::newObject<CBenchFreeForm>();
    for (int i = 0; i < count; ++i) {
        const SRect box(5 + (i % 40) * 12, 5 + (i / 40) * 9, 8, 6);
        auto shape = peru::newObject<CGraphicShape>(box, *wxBLACK_PEN, *wxWHITE_BRUSH);
        shape->addStateFlags(kStateSelectable);
        if (i % 10 == 9) {
            shape->setShapeType(CGraphicShape::FreeForm);
            shape->setFreeForm(form);
        }
        shape->setSelected(i < dragged);
        document->add(shape);
    }
    document->setContentBox(SRect(0, 0, 490, 240));
    return document;
}

peru::P<CDragInfos> infosOver(CGraphicDocument* document, int dragged) {
    auto infos = peru::newObject<CDragInfos>();
    infos->setDocument(document);
    for (int i = 0; i < dragged; ++i)
        infos->addElement(document->getElement(i));
    return infos;
}

void BM_SnappingMove(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    peru::P<CGraphicDocument> document = benchDocument(int(state.range(0)), 3);
    peru::P<CDragInfos> infos = infosOver(document, 3);
    const SMatrix view = SMatrix::makeScale(2, 2);
    wxutil::setKeyStatesForTesting(true, true, true);
    auto drag = peru::newObject<CDragMoveController>(nullptr, infos, 20, 20, view);
    drag->begin();
    drag->onMove(20, 20, view);  // builds the targets
    double kept = 0, rebuilt = 0;
    long moves = 0;
    int x = 21;
    for (auto _ : state) {
        x = x == 21 ? 23 : 21;  // slow moves: the keys' snapping applies
        kept += bench::secondsOf([&] { drag->onMove(x, 22, view); });
        infos->setIncludeSelected(false);  // the targets are made again
        rebuilt += bench::secondsOf([&] { drag->onMove(x, 22, view); });
        ++moves;
    }
    wxutil::clearKeyStatesForTesting();
    drag->cancel();
    state.counters["vs_rebuild"] = rebuilt > 0 ? kept / rebuilt : 0;
    state.counters["us_per_move"] = moves > 0 ? kept / moves * 1e6 : 0;
}
BENCHMARK(BM_SnappingMove)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ResizeRotateMove(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* canvas = new CView(frame, wxID_ANY, wxPoint(0, 0), wxSize(1280, 720), wxNO_BORDER);
    canvas->SetClientSize(1280, 720);
    peru::P<CGraphicDocument> document = benchDocument(300, 20);
    canvas->setDocument(document);
    wxBitmap target(1280, 720);
    {
        wxMemoryDC warm(target);  // lays the canvas out and fills its caches
        canvas->paintView(warm);
    }
    const SMatrix view = canvas->getTransform();
    peru::P<CDragInfos> infos = infosOver(document, 20);
    const SPoint corner = view.transformPoint(
        SPoint(infos->getBounds().x + infos->getBounds().width, infos->getBounds().y));
    wxutil::setKeyStatesForTesting(false, false, false);
    peru::P<CDragController> drag;
    if (state.range(0) == 0)
        drag = peru::newObject<CDragResizeController>(nullptr, infos, int(corner.x), int(corner.y),
                                                      view, kRoleTopRight);
    else
        drag = peru::newObject<CDragRotateController>(nullptr, infos, int(corner.x), int(corner.y),
                                                      view);
    drag->begin();
    double moving = 0, painting = 0;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        moving += bench::secondsOf(
            [&] { drag->onMove(int(corner.x) + step, int(corner.y) - step, view); });
        painting += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            canvas->paintView(dc);
        });
    }
    wxutil::clearKeyStatesForTesting();
    drag->cancel();
    state.counters["vs_repaint"] = painting > 0 ? moving / painting : 0;
    frame->Destroy();
}
BENCHMARK(BM_ResizeRotateMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphics::components
