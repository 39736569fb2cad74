// The six thumbnails of both formats of a theme with 50 elements, against
// drawing the same documents (whole, logos, subtitles) with the document
// renderer at the same doubled size ("vs_render_floor"; the goal: below 1.3,
// as fitting and the alpha pass cost little). Run under a display.
#include <chrono>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "med/theme/theme.h"
#include "med/theme/theme_names.h"
#include "med/theme/thumbnail_creator.h"
#include "support/bench_app.h"

namespace {

/// 50 elements: rectangles in three colours, every fifth a logo, every
/// seventh a subtitle text.
peru::P<graphics::CGraphicDocument> decoration(const graphics::SRect& area) {
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->setContentBox(area);
    const wxColour colours[] = {*wxRED, *wxBLUE, wxColour(30, 160, 60)};
    for (int i = 0; i < 50; ++i) {
        const graphics::SRect box((i * 13) % 140, (i * 7) % int(area.height - 10), 20, 10);
        peru::P<graphics::CGraphicElement> element;
        if (i % 7 == 0) {
            auto text = peru::newObject<graphics::CGraphicText>();
            text->setPlainText("$$INSERTSUBTITLE$$", false);
            text->setSize(graphics::SPoint(box.width * 2, box.height));
            text->setTopLeft(graphics::SPoint(box.x, box.y));
            text->addTag(med::theme::categoryKey(med::theme::kCategorySubtitle));
            element = text;
        } else {
            element = peru::newObject<graphics::CGraphicRectangle>(box, wxPen(colours[i % 3]),
                                                                   wxBrush(colours[i % 3]));
            if (i % 5 == 0)
                element->addTag(med::theme::categoryKey(med::theme::kCategoryLogo));
        }
        document->add(element.get());
    }
    return document;
}

void BM_ThemeThumbnails(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_bench")) {
        state.SkipWithError("no display");
        return;
    }
    peru::P<med::theme::CTheme> theme = peru::newObject<med::theme::CTheme>();
    for (int index = 0; index < 2; ++index) {
        peru::P<med::theme::CThemeFormat> format = theme->getFormatAt(index);
        format->setDocument(decoration(format->getRect()));
    }
    const wxRect area(0, 0, 160, 120);
    auto creator = peru::newObject<med::theme::CThumbnailCreator>(area, wxBitmap(160, 120, 24));
    // The floor: the same three documents per format, drawn once each.
    std::vector<peru::P<graphics::CGraphicDocument>> parts[2];
    for (int index = 0; index < 2; ++index) {
        peru::P<graphics::CGraphicDocument> whole = theme->getFormatAt(index)->getDocument();
        parts[index].push_back(whole);
        for (int category : {med::theme::kCategoryLogo, med::theme::kCategorySubtitle}) {
            peru::P<graphics::CGraphicDocument> part = graphics::CGraphicDocument::create();
            part->setContentBox(whole->getContentBox());
            for (int i = 0; i < whole->getCount(); ++i)
                if (whole->getElement(i)->hasTag(med::theme::categoryKey(category)))
                    part->add(whole->getElement(i).get());
            parts[index].push_back(part);
        }
    }
    const double aspects[] = {4.0 / 3.0, 16.0 / 9.0};
    auto floor = [&] {
        for (int index = 0; index < 2; ++index) {
            const wxRect rect = creator->pictureRect(aspects[index]);
            for (const auto& part : parts[index]) {
                wxBitmap drawn = graphics::renderElementsToBitmap(
                    2.0 * rect.GetWidth(), 2.0 * rect.GetHeight(), part.get(), nullptr, true,
                    graphics::SPoint(0, 0), 1);
                benchmark::DoNotOptimize(drawn.GetWidth());
            }
        }
    };
    auto render = [&] { creator->render(*theme); };
    // Fonts and text layouts are made on the first paint.
    render();
    floor();
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours += lumi_bench::timeOf(render);
        peer += lumi_bench::timeOf(floor);
    }
    state.counters["vs_render_floor"] = ours / peer;
}
BENCHMARK(BM_ThemeThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace
