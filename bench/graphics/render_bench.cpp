// A title (image, text, shape) rendered to a bitmap with alpha at 512 x 288
// and 1920 x 1080 against one plain wxGCDC paint of the same document
// ("vs_plain_gcdc", the goal: below 2.5 for the two passes and the alpha
// merge), and a table repaint against one that lays the table out again
// ("vs_layout", the goal: below 0.1). Run under a display.
#include <benchmark/benchmark.h>
#include <wx/dc.h>  // before dcgraph.h, which tests what dc.h defines
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>

#include "bench_support.h"
#include "graphics/document_renderer.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/matrix_stack.h"
#include "graphics/paint_context.h"

namespace {

using graphics::bench::secondsOf;
using graphics::bench::startGuiApp;

const graphics::SRect kTitleBox(0, 0, 160, 90);

wxBitmap gradient(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, x * 255 / width, y * 255 / height, 128);
    return wxBitmap(image);
}

/// A picture over the whole page, an ellipse and a two-line title.
peru::P<graphics::CGraphicDocument> makeTitle() {
    auto document = graphics::CGraphicDocument::create();
    document->add(peru::newObject<graphics::CGraphicImage>(kTitleBox, gradient(1280, 720)).get());
    auto shape = peru::newObject<graphics::CGraphicShape>(graphics::SRect(20, 20, 60, 40),
                                                         *wxBLACK_PEN, *wxYELLOW_BRUSH);
    shape->setShapeType(graphics::CGraphicShape::Ellipse);
    document->add(shape.get());
    auto text = peru::newObject<graphics::CGraphicText>();
    text->setPlainText("Summer in the mountains\nA film by the family", true);
    text->setCenter(graphics::SPoint(80, 60));
    text->setSize(graphics::SPoint(120, 30));
    document->add(text.get());
    document->setContentBox(kTitleBox);
    return document;
}

/// The renderer's placement of the title without the spare pixels' centring.
graphics::SMatrix fitMatrix(double width, double height) {
    const double scale = std::min((width - 2) / kTitleBox.width, (height - 2) / kTitleBox.height);
    return graphics::SMatrix::makeScale(scale, scale);
}

void BM_RenderTitle(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto title = makeTitle();
    auto render = [&] {
        wxBitmap result = graphics::renderElementsToBitmap(width, height, title.get(), nullptr, true,
                                                           graphics::SPoint(0, 0), 0);
        benchmark::DoNotOptimize(result.GetWidth());
    };
    auto paintOnce = [&] {
        wxBitmap target(width, height, 24);
        wxMemoryDC memory(target);
        wxGCDC dc(memory);
        graphics::SPaintContext context(&dc, nullptr);
        context.targetRect = graphics::SRect(0, 0, width, height);
        context.matrix = fitMatrix(width, height);
        title->paint(context);
    };
    // Fonts and scaled pictures are made on the first paint.
    render();
    paintOnce();
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += secondsOf(render);
        plain += secondsOf(paintOnce);
    }
    state.counters["vs_plain_gcdc"] = ours / plain;
}
BENCHMARK(BM_RenderTitle)->Args({512, 288})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_TableRepaint(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    auto table = peru::newObject<graphics::CGraphicTable>();
    table->insertColumns(0, 4, 40);
    for (int r = 0; r < 12; ++r) {
        table->appendRow(8);
        for (int c = 0; c < 4; ++c) {
            wxRichTextBuffer text;
            text.AddParagraph(wxString::Format("Cell %d, %d with some words", r, c));
            table->getCellAt(c, r)->setRichTextBuffer(&text);
        }
    }
    table->setCenter(graphics::SPoint(80, 60));
    wxBitmap target(800, 600, 24);
    graphics::CEffectDC dc(target);
    graphics::SPaintContext context(&dc, nullptr);
    context.matrix = graphics::SMatrix::identity();
    table->paint(context);
    double repaint = 0, relaid = 0;
    for (auto _ : state) {
        repaint += secondsOf([&] { table->paint(context); });
        relaid += secondsOf([&] {
            table->invalidateLayout(true);
            table->paint(context);
        });
    }
    state.counters["vs_layout"] = repaint / relaid;
}
BENCHMARK(BM_TableRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
