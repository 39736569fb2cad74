// The editor's frame cost per pointer move while it drags 3 of 200 elements
// (150 pictures, 30 texts, 20 shapes) in a 1280 x 720 window: the pointer
// move and the repaint from the cached background, against a full paint of
// the same document ("vs_full_repaint", goal 0.2 at most: the cost follows
// the dragged elements, not the document), and against a plain wxMemoryDC
// that blits the same cached background and draws the 3 pictures with
// DrawBitmap ("vs_plain_dc", goal 2 at most). Run under a display
// (xvfb-run -a).
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/bench_support.h"
#include "graphics/components/drag_move_controller.h"
#include "graphics/components/editor.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"
#include "peru/wxutil/key_states.h"

namespace graphics::components {
namespace {

constexpr int kEditorWidth = 1280, kEditorHeight = 720;

/// 150 pictures, 30 texts and 20 shapes, all selectable.
peru::P<CGraphicDocument> makeDragScene(const wxBitmap& picture) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (int i = 0; i < 150; ++i) {
        peru::P<CGraphicImage> element;
        CGraphicImage::create(element);
        element->setBitmap(picture);
        element->setSize(SPoint(24, 16));
        element->setCenter(SPoint(15 + (i % 15) * 21, 12 + (i / 15) * 17));
        document->add(element);
    }
    for (int i = 0; i < 30; ++i) {
        peru::P<CGraphicText> text;
        CGraphicText::create(text);
        text->setPlainText("Title", false);
        text->setSize(SPoint(30, 8));
        text->setCenter(SPoint(20 + (i % 10) * 31, 185 + (i / 10) * 9));
        document->add(text);
    }
    for (int i = 0; i < 20; ++i)
        document->add(peru::newObject<CGraphicShape>(SRect(5 + i * 15, 175, 12, 6), *wxBLACK_PEN,
                                                     wxBrush(wxColour(200, 100, 20))));
    for (int i = 0; i < document->getCount(); ++i)
        document->getElement(i)->addStateFlags(kStateSelectable);
    document->setContentBox(SRect(0, 0, 320, 220));
    return document;
}

void BM_EditorDragFrame(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    wxImage image(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 2), 90,
                         static_cast<unsigned char>(y * 4));
    const wxBitmap picture(image);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* editor = new CEditor(frame, wxID_ANY, wxPoint(0, 0),
                               wxSize(kEditorWidth, kEditorHeight), wxNO_BORDER);
    editor->SetClientSize(kEditorWidth, kEditorHeight);
    editor->showCaption(false);
    auto* canvas = new CView(frame, wxID_ANY, wxPoint(0, 0), wxSize(kEditorWidth, kEditorHeight),
                             wxNO_BORDER);
    canvas->SetClientSize(kEditorWidth, kEditorHeight);
    frame->Show();
    wxutil::setKeyStatesForTesting(false, false, false);
    peru::P<CGraphicDocument> document = makeDragScene(picture);
    editor->setDocument(document);
    canvas->setDocument(document);
    wxBitmap target(kEditorWidth, kEditorHeight);
    {
        wxMemoryDC warm(target);  // lays both windows out and fills their caches
        editor->paintView(warm);
        canvas->paintView(warm);
    }
    for (int i = 0; i < 3; ++i)
        editor->addToSelection(document->getElement(i), false);
    editor->updateSelectionHandles();
    const SMatrix view = editor->getTransform();
    const SPoint start = view.transformPoint(document->getElement(1)->getCenter());
    const int x0 = int(start.x), y0 = int(start.y);
    editor->startDrag(
        peru::newObject<CDragMoveController>(nullptr, editor->makeDragInfos(), x0, y0, view), x0,
        y0);
    {
        wxMemoryDC first(target);  // builds the cached background
        editor->paintView(first);
    }
    // The plain peer: the same background and the 3 pictures at their size.
    const wxBitmap background = *editor->getDragBackgroundForTesting();
    const SRect pictureBox = view.transformRect(document->getElement(0)->getBoundingRect());
    const wxBitmap scaled(
        image.Scale(int(pictureBox.width), int(pictureBox.height), wxIMAGE_QUALITY_NORMAL));

    double dragging = 0, moving = 0, full = 0, plain = 0;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        moving += bench::secondsOf(
            [&] { editor->getActiveDrag()->onMove(x0 + step, y0 + step / 2, view); });
        dragging += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            editor->paintView(dc);
        });
        full += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            canvas->paintView(dc);
        });
        plain += bench::secondsOf([&] {
            wxMemoryDC dc(target);
            dc.DrawBitmap(background, 0, 0, false);
            for (int i = 0; i < 3; ++i)
                dc.DrawBitmap(scaled, int(pictureBox.x) + step + i * 30, int(pictureBox.y) + step / 2,
                              false);
        });
    }
    dragging += moving;
    state.counters["move_share"] = dragging > 0 ? moving / dragging : 0;
    state.counters["background_builds"] = editor->getDragBackgroundBuildsForTesting();
    editor->endDrag(true);
    wxutil::clearKeyStatesForTesting();
    state.counters["vs_full_repaint"] = full > 0 ? dragging / full : 0;
    state.counters["vs_plain_dc"] = plain > 0 ? dragging / plain : 0;
    frame->Destroy();
}
BENCHMARK(BM_EditorDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphics::components
