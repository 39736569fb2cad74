// The canvas's hit test of one pointer position that hits nothing over
// 1,000 elements and a 9-handle control layer, through the layers, against
// a plain loop of rectangle tests over the same 1,009 device rectangles
// ("vs_plain_loop", goal 3 at most); and painting 20 cached screen buttons
// against 20 plain DrawBitmap calls of their looks ("vs_drawbitmap", goal
// 1.5 at most). Run under a display (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "graphics/bench_support.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/simple_figures.h"

namespace graphics::components {
namespace {

// The canvas, the bitmaps painted into and the visible rectangle all take this one size, so that
// coordinates mean the same in each.
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

/// Opens the canvas's paint context to the benchmark.
class CBenchView : public CView {
public:
    using CView::CView;
    // The view fills the context itself, so the matrix used for the plain rectangles and the
    // pointer is the one the hit test gets.
    SPaintContext contextFor(wxDC& dc) {
        SPaintContext context(&dc, this);
        fillPaintContext(context);
        return context;
    }
};

void BM_HitTestLayers(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CBenchView(frame, wxID_ANY, wxPoint(0, 0), wxSize(kWindowWidth, kWindowHeight),
                                wxNO_BORDER);
    view->SetClientSize(kWindowWidth, kWindowHeight);
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    // 40 columns by 25 rows at a pitch of 8 by 7. The last element, i = 999, starts at (314, 170)
    // and ends at (320, 175), inside the content box set below.
    for (int i = 0; i < 1000; ++i) {
        auto rectangle = peru::newObject<CGraphicRectangle>(
            SRect(2 + (i % 40) * 8, 2 + (i / 40) * 7, 6, 5), *wxBLACK_PEN, *wxWHITE_BRUSH);
        rectangle->addStateFlags(kStateSelectable);
        document->add(rectangle);
    }
    document->setContentBox(SRect(0, 0, 324, 180));
    view->setDocument(document);
    SViewLayer handles;
    handles.id = 2;
    handles.controls = CGraphicControls::create();
    for (int i = 0; i < 9; ++i)
        handles.controls->add(peru::newObject<CGraphicHotspot>(SRect(250 + i * 6, 170, 4, 4)));
    view->addLayer(handles);

    wxBitmap target(kWindowWidth, kWindowHeight);
    wxMemoryDC dc(target);
    view->paintView(dc);
    SPaintContext context = view->contextFor(dc);
    std::vector<SRect> rects;
    // The rectangles are brought to device units before the timing, so the plain loop pays for
    // comparisons alone. Elements come first and handles last.
    for (int i = 0; i < document->getCount(); ++i)
        rects.push_back(context.matrix.transformRect(document->getElement(i)->getBoundingRect()));
    for (int i = 0; i < handles.controls->getCount(); ++i)
        rects.push_back(
            context.matrix.transformRect(handles.controls->getElement(i)->getBoundingRect()));
    // Between the rows of rectangles: every layer and element is tested.
    const SPoint miss = context.matrix.transformPoint(SPoint(9, 8));
    // The first column ends at x = 8 and the second starts at 10; the first row ends at y = 7 and
    // the second starts at 9. So (9, 8) lies in both gaps, and the cast moves it by less than a
    // pixel.
    const int x = static_cast<int>(miss.x), y = static_cast<int>(miss.y);

    double layers = 0, plain = 0;
    for (auto _ : state) {
        layers += bench::secondsOf([&] {
            // A hundred repeats make the clock reads a small part of the measured time; the plain
            // side repeats as often, so the ratio stays fair.
            for (int r = 0; r < 100; ++r)
                benchmark::DoNotOptimize(view->hitTest(x, y, context, 17));
        });
        plain += bench::secondsOf([&] {
            for (int r = 0; r < 100; ++r) {
                int found = -1;
                // Runs from the last rectangle to the first, handles before elements. The test
                // comes before the decrement, so index 0 is still visited and the unsigned counter
                // is never used after wrapping.
                for (size_t i = rects.size(); i-- > 0;)
                    if (rects[i].containsXY(x, y)) {
                        found = static_cast<int>(i);
                        break;
                    }
                // Keeps the compiler from dropping the search, whose result is not used otherwise.
                benchmark::DoNotOptimize(found);
            }
        });
    }
    // A hit could end either search early and make the ratio meaningless, so the run is then
    // marked as failed.
    if (view->hitTest(x, y, context, 17))
        state.SkipWithError("the pointer hits an element");
    state.counters["vs_plain_loop"] = plain > 0 ? layers / plain : 0;
    frame->Destroy();
}
// The time reported per iteration covers both sides together; only the counter compares them.
BENCHMARK(BM_HitTestLayers)->Unit(benchmark::kMicrosecond);

void BM_PaintScreenButtons(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto buttons = CGraphicScreenControls::create();
    std::vector<wxBitmap> looks;
    for (int i = 0; i < 20; ++i) {
        auto button = peru::newObject<CGraphicScreenButton>(nullptr, 100 + i, i % 4);
        button->setLabel("Button");
        button->setAnchor(0);
        button->setSize(SPoint(80, 24));
        // Five columns by four rows, 90 by 30 apart. Buttons of 80 by 24 therefore leave gaps of
        // 10 and 6 and never overlap.
        button->setCenter(SPoint(50 + (i % 5) * 90, 20 + (i / 5) * 30));
        // Taken after label and size are set, and before the timing, so the plain side draws
        // finished pictures.
        looks.push_back(*button->getCachedLook());
        buttons->add(button);
    }
    wxBitmap target(kWindowWidth, kWindowHeight, 24);
    wxMemoryDC dc(target);
    SPaintContext context(&dc, nullptr);
    // This context has no view to fill it, so the visible area is set by hand to the whole bitmap.
    context.visibleRect = SRect(0, 0, kWindowWidth, kWindowHeight);
    double cached = 0, plain = 0;
    for (auto _ : state) {
        cached += bench::secondsOf([&] { buttons->paint(context); });
        plain += bench::secondsOf([&] {
            for (int i = 0; i < 20; ++i) {
                // The position is asked for inside the timed part, so the plain side pays for
                // placing each button too.
                const SRect rect = buttons->getControlAt(i)->getScreenRect(context);
                dc.DrawBitmap(looks[size_t(i)], int(rect.x), int(rect.y), true);
            }
        });
    }
    state.counters["vs_drawbitmap"] = plain > 0 ? cached / plain : 0;
}
BENCHMARK(BM_PaintScreenButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphics::components
