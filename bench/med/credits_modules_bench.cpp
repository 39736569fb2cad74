// The credits template list for 30 modules (each rendered 512 pixels wide,
// scaled to its thumbnail), against drawing the same documents straight at
// thumbnail size with the document renderer ("vs_render_floor"; the goal:
// below 4, the larger render being the price of smooth text, and the whole
// list below 1 s on one core). "vs_512_render" sets the list against the
// large renders alone. Run under a display.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/frame.h>

#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "support/bench_app.h"

namespace {

constexpr int kModuleCount = 30;
constexpr double kAspect = 16.0 / 9.0;

/// A catalogue of fading modules: a title, two lines and, in every other
/// module, a picture place.
std::string writeCatalogue() {
    std::string text = "<catalogue><creditsmodules>";
    for (int i = 0; i < kModuleCount; ++i) {
        const std::string n = std::to_string(i);
        text += "<module type=\"ct_fading\" textid=\"b." + n + "\" text=\"Module " + n + "\">"
                "<text size=\"28\" align=\"center\" weight=\"bold\" text=\"Title " + n + "\">"
                "<bounds x=\"0.05\" y=\"0.1\" width=\"0.9\" height=\"0.2\"/></text>"
                "<text size=\"14\" align=\"left\" text=\"Role\">"
                "<bounds x=\"0.1\" y=\"0.4\" width=\"0.4\" height=\"0.1\"/></text>"
                "<text size=\"14\" align=\"right\" style=\"italic\" text=\"Name\">"
                "<bounds x=\"0.5\" y=\"0.4\" width=\"0.4\" height=\"0.1\"/></text>";
        if (i % 2 == 0)
            text += "<image><bounds x=\"0.3\" y=\"0.55\" width=\"0.4\" height=\"0.4\"/></image>";
        text += "</module>";
    }
    text += "</creditsmodules></catalogue>";
    const std::string path = "/tmp/lumi-credits-bench-" + std::to_string(getpid()) + ".xml";
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    return path;
}

void BM_CreditsModulesList(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_credits_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const std::string path = writeCatalogue();
    const wxFileName catalogue(path);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    peru::P<med::CCreditsWizardEditModulesListParser> parser;
    med::CCreditsWizardEditModulesListParser::create(parser, catalogue, 1, kAspect);

    auto build = [&] {
        auto* list = new med::CCreditsWizardEditModulesList(frame, wxID_ANY, 1, catalogue, kAspect);
        benchmark::DoNotOptimize(list->GetItemCount());
        list->Destroy();
    };
    auto renderAll = [&](int width, int height) {
        for (int i = 0; i < parser->getModuleCount(); ++i) {
            wxBitmap drawn = graphics::renderElementsToBitmap(
                width, height, graphics::SRect(0, 0, 100, 50), parser->getModuleDocument(i).get(),
                nullptr, false, graphics::SPoint(0, 0), 0);
            benchmark::DoNotOptimize(drawn.GetWidth());
        }
    };
    auto floor = [&] { renderAll(128, 72); };
    // The large render alone: what is left is the list's own work.
    auto large = [&] { renderAll(512, 288); };
    // Fonts and text layouts are made on the first paint.
    build();
    floor();
    double ours = 0, peer = 0, render = 0;
    for (auto _ : state) {
        ours += lumi_bench::timeOf(build);
        peer += lumi_bench::timeOf(floor);
        render += lumi_bench::timeOf(large);
    }
    state.counters["vs_render_floor"] = ours / peer;
    state.counters["vs_512_render"] = ours / render;
    state.counters["list_ms"] = 1000 * ours / double(state.iterations());
    frame->Destroy();
    std::remove(path.c_str());
}
BENCHMARK(BM_CreditsModulesList)->Unit(benchmark::kMillisecond);

}  // namespace
