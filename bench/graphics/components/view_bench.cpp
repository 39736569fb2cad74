// The canvas's paint of a 1280 x 720 window showing 200 elements (150
// pictures, 30 texts, 20 shapes) against a plain wxGCDC drawing the same
// pictures, texts and shapes at the same device rectangles into a picture
// blitted once ("vs_plain_gcdc", goal 1.5 at most), with a gradient and
// with a checkerboard background; and one step of each fade at 1280 x 720
// against the 5 ms tick ("vs_tick", goal for the fast fade 0.5 at most).
// Run under a display (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "graphics/bench_support.h"
#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"

namespace graphics::components {
namespace {

// Measures two costs as ratios: painting a full canvas into a bitmap, and advancing a fade by one
// step. makeScene builds a document whose element order paintPlain relies on to pick the matching
// plain call, and the canvas's own matrix places the plain drawing. BM_PaintView paints once
// untimed on both sides and then times both in every iteration, while BM_FadeStep starts a new
// controller whenever the last one has finished. Both keep their own sums through secondsOf, apart
// from the library's timer, and turn them into counters after the loop.
constexpr int kWidth = 1280, kHeight = 720;

// Holds the document together with the bitmap its images were given, so that paintPlain can draw
// the same picture without asking the elements for it.
struct SScene {
    peru::P<CGraphicDocument> document;
    wxBitmap picture;
};

SScene makeScene() {
    SScene scene;
    wxImage image(96, 64);
    // Both products fit in a byte: x * 2 ends at 190 and y * 4 at 252.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 2), 90,
                         static_cast<unsigned char>(y * 4));
    scene.picture = wxBitmap(image);
    scene.document = CGraphicDocument::create();
    for (int i = 0; i < 150; ++i) {
        peru::P<CGraphicImage> element;
        CGraphicImage::create(element);
        element->setBitmap(scene.picture);
        element->setSize(SPoint(24, 16));
        // Fifteen columns by ten rows: i = 149 is column 14, row 9, with its centre at (309, 165).
        // At 24 wide and 21 apart, neighbours in a row overlap by 3.
        element->setCenter(SPoint(15 + (i % 15) * 21, 12 + (i / 15) * 17));
        scene.document->add(element);
    }
    for (int i = 0; i < 30; ++i) {
        peru::P<CGraphicText> text;
        CGraphicText::create(text);
        text->setPlainText("Title", false);
        text->setSize(SPoint(30, 8));
        text->setCenter(SPoint(20 + (i % 10) * 31, 185 + (i / 10) * 9));
        scene.document->add(text);
    }
    for (int i = 0; i < 20; ++i)
        scene.document->add(peru::newObject<CGraphicShape>(
            SRect(5 + i * 15, 175, 12, 6), *wxBLACK_PEN, wxBrush(wxColour(200, 100, 20))));
    scene.document->setContentBox(SRect(0, 0, 320, 180));
    return scene;
}

/// The same drawing calls at the device rectangles the canvas uses.
void paintPlain(const SScene& scene, const SMatrix& m, wxBitmap& target) {
    wxBitmap picture(kWidth, kHeight);
    {
        // The block ends both DCs before the picture is used below: the wxGCDC has to finish its
        // output and the memory DC has to let go of the bitmap first.
        wxMemoryDC memory(picture);
        wxGCDC dc(memory);
        dc.GradientFillLinear(wxRect(0, 0, kWidth, kHeight), *wxWHITE, *wxLIGHT_GREY, wxDOWN);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        dc.SetFont(*wxNORMAL_FONT);
        // The index ranges follow the order in which makeScene adds: 0 to 149 pictures, 150 to 179
        // texts, 180 to 199 shapes. A count changed there must be changed here too.
        for (int i = 0; i < scene.document->getCount(); ++i) {
            peru::P<CGraphicElement> element = scene.document->getElement(i);
            const SRect box = m.transformRect(element->getBoundingRect());
            if (i < 150)
                gc->DrawBitmap(scene.picture, box.x, box.y, box.width, box.height);
            else if (i < 180)
                dc.DrawText("Title", int(box.x), int(box.y));
            else
                dc.DrawRectangle(box.toWxRect());
        }
    }
    wxMemoryDC out(target);
    out.DrawBitmap(picture, 0, 0);
}

void BM_PaintView(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CView(frame, wxID_ANY, wxPoint(0, 0), wxSize(kWidth, kHeight), wxNO_BORDER);
    view->SetClientSize(kWidth, kHeight);
    const SScene scene = makeScene();
    view->setDocument(scene.document);
    // Argument 0 keeps the view's own background; paintPlain draws its gradient for both
    // arguments, so the two runs share one baseline.
    if (state.range(0) == 1)
        view->setBackground(SFill(*wxWHITE, *wxLIGHT_GREY, 1));
    wxBitmap target(kWidth, kHeight);
    {
        wxMemoryDC warm(target);
        view->paintView(warm);  // caches and layouts
    }
    const SMatrix m = view->getTransform();
    // The plain side gets an untimed first paint as well, so first-use costs such as font loading
    // stay out of both sums.
    paintPlain(scene, m, target);
    double canvas = 0, plain = 0;
    for (auto _ : state) {
        // Pausing keeps the plain paint out of the time the library reports; its seconds still
        // reach the counter through the separate sum.
        state.PauseTiming();
        plain += bench::secondsOf([&] { paintPlain(scene, m, target); });
        state.ResumeTiming();
        canvas += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            view->paintView(dc);
        });
    }
    state.counters["vs_plain_gcdc"] = plain > 0 ? canvas / plain : 0;
    // Destroys the view too, as it is a child of the frame.
    frame->Destroy();
}
BENCHMARK(BM_PaintView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FadeStep(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    const bool fast = state.range(0) == 1;
    wxImage from(kWidth, kHeight), to(kWidth, kHeight);
    from.SetRGB(wxRect(0, 0, kWidth, kHeight), 20, 40, 60);
    to.SetRGB(wxRect(0, 0, kWidth, kHeight), 200, 180, 160);
    double seconds = 0;
    long steps = 0;
    peru::P<CTransitionController> controller;
    for (auto _ : state) {
        state.PauseTiming();
        // A finished fade is replaced while the timer is paused, so each timed step belongs to a
        // running fade and the cost of making the controller and its two bitmaps is left out.
        if (!controller || controller->isFinished()) {
            if (fast)
                controller = peru::newObject<CFastFadeTransitionController>(0, 255);
            else
                controller = peru::newObject<CFadeTransitionController>();
            controller->start(new wxBitmap(from), new wxBitmap(to));
        }
        state.ResumeTiming();
        seconds += bench::secondsOf([&] { controller->step(); });
        ++steps;
    }
    // Mean step divided by the 5 ms tick: 100 steps taking 0.1 s average 0.001 s, which gives 0.2.
    state.counters["vs_tick"] = steps > 0 ? seconds / steps / 0.005 : 0;
}
BENCHMARK(BM_FadeStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace graphics::components
