// A 40 x 10 mm skin button and a page of 12 painted through the state
// painter, against drawing the same layer pictures and caption straight
// with a wxGraphicsContext, in the same run. "vs_gc" is our time divided by
// the peer's (the goal: below 3).
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "../bench_support.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/skin/animation_layer.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/text_layer.h"

namespace {

using namespace graphics;
using namespace graphics::skin;

using graphics::bench::secondsOf;
using graphics::bench::startGuiApp;

// A device of 96 dots per inch: millimetres to pixels.
constexpr double kPixelsPerMillimetre = 96 / 25.4;

/// The button's picture at the raster's density (472 x 118 for 40 x 10 mm),
/// a gradient with rounded-off alpha corners.
wxBitmap buttonPicture() {
    wxImage image(472, 118);
    image.InitAlpha();
    for (int y = 0; y < 118; ++y)
        for (int x = 0; x < 472; ++x) {
            image.SetRGB(x, y, 30, 60 + y, 200 - y);
            const bool corner = (x < 8 || x >= 464) && (y < 8 || y >= 110);
            image.SetAlpha(x, y, corner ? 0 : 255);
        }
    return wxBitmap(image, 32);
}

struct SScene {
    wxBitmap picture = buttonPicture();
    wxFont font = wxFont(wxFontInfo(11).Bold().FaceName("Liberation Sans"));
    peru::P<CButtonSkin> skin = CButtonSkin::create("bench");
    std::vector<peru::P<CGraphicSkinButton>> buttons;

    explicit SScene(int count) {
        for (const auto& state : skin->getStates()) {
            peru::P<CAnimationLayer> layer = CAnimationLayer::create();
            layer->setOwnBitmap(picture);
            layer->setScaleMargins(SMargins(10, 10, 10, 10));
            state->addLayer(layer);
            peru::P<CTextLayer> caption = CTextLayer::create();
            caption->setFont(font);
            caption->setColour(*wxWHITE);
            caption->setAlignment(0.5, 0.5);
            state->addLayer(caption);
        }
        for (int i = 0; i < count; ++i) {
            peru::P<CGraphicSkinButton> button = peru::newObject<CGraphicSkinButton>(skin.get());
            button->setSize({40, 10});
            button->setCenter({30.0 + (i % 3) * 50, 15.0 + (i / 3) * 15});
            button->setLabel("Chapter");
            buttons.push_back(button);
        }
    }
};

template <class TDraw>
double timeNs(TDraw&& draw) {
    return 1e9 * secondsOf(draw);
}

double paintSkinButtons(wxBitmap& target, SScene& scene) {
    return timeNs([&] {
        CEffectDC dc(target);
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::makeScale(kPixelsPerMillimetre, kPixelsPerMillimetre);
        for (const auto& button : scene.buttons)
            button->paint(context);
    });
}

/// The peer: the same picture stretched into each button's pixels and the
/// caption centred on it, through one wxGraphicsContext.
double paintStraight(wxBitmap& target, SScene& scene) {
    return timeNs([&] {
        wxMemoryDC memory(target);
        wxGCDC dc(memory);
        wxGraphicsContext* context = dc.GetGraphicsContext();
        context->SetFont(scene.font, *wxWHITE);
        for (const auto& button : scene.buttons) {
            const SPoint centre = button->getCenter().multiplyScalar(kPixelsPerMillimetre);
            const SPoint size = button->getSize().multiplyScalar(kPixelsPerMillimetre);
            context->DrawBitmap(scene.picture, centre.x - size.x / 2, centre.y - size.y / 2,
                                size.x, size.y);
            double w = 0, h = 0;
            context->GetTextExtent(button->getLabel(), &w, &h);
            context->DrawText(button->getLabel(), centre.x - w / 2, centre.y - h / 2);
        }
    });
}

void BM_SkinButtons(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    SScene scene(count);
    wxBitmap target(720, 576, 24);
    double ours = 0, peer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peer += paintStraight(target, scene);
        state.ResumeTiming();
        ours += paintSkinButtons(target, scene);
    }
    const double paints = double(state.iterations());
    state.counters["ms_per_paint"] = ours / paints / 1e6;
    state.counters["peer_ms"] = peer / paints / 1e6;
    state.counters["vs_gc"] = peer > 0 ? ours / peer : 0;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SkinButtons)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
