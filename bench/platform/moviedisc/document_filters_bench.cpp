// Graphic documents in a 1080p slideshow, in one run: a 60-second slideshow of twelve
// photos with a subtitle on every photo and 20 s of scrolling credits, against the same
// slideshow without texts. The documents are drawn once by the bridge and composed per
// frame, so the texts should cost little: goal `with_texts_over_without` under 1.10.
// Run under a display: `xvfb-run -a build/bin/quorvane_graphics_bench`.
#include <chrono>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "quorvane.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kPhotos = 12;
constexpr double kPhotoSeconds = 5;

bool startToolkit() {
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "quorvane_graphics_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        const bool ok = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        wxInitAllImageHandlers();
        return ok;
    }();
    return started;
}

/// A folder of its own for the run's photos, removed at exit.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/quorvane_graphics_bench_XXXXXX";
        if (const char* dir = mkdtemp(pattern))
            path = dir;
    }
    ~Folder() {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
};

const std::string& folder() {
    static Folder made;
    return made.path;
}

std::string photo(int i) {
    const std::string path = folder() + "/photo" + std::to_string(i) + ".jpg";
    if (access(path.c_str(), R_OK) != 0)
        std::system(("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=3000x2000 -vf hue=h=" +
                     std::to_string(i * 30) + " -frames:v 1 -q:v 3 '" + path + "'")
                        .c_str());
    return path;
}

void addLine(graphics::CGraphicDocument& document, const wxString& text, double x, double y,
             double width) {
    auto element = peru::newObject<graphics::CGraphicText>();
    wxRichTextBuffer buffer;
    buffer.AddParagraph(text);
    element->setRichTextBuffer(&buffer);
    element->setCenter(graphics::SPoint(x, y));
    element->setSize(graphics::SPoint(width, 60));
    document.add(element);
}

std::string documentText(graphics::CGraphicDocument& document) {
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    return graphics::writeGraphicDocumentText(document, "graphicdocument", *store, 1);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

std::string number(double value) { return std::to_string(value); }

std::string trackOf(double start, double duration, int index, const std::string& item) {
    return "<track start=\"" + number(start) + "\" duration=\"" + number(duration) +
           "\" index=\"" + std::to_string(index) + "\">" + item + "</track>";
}

std::string filterOf(const std::string& src, double duration, const std::string& parameters) {
    return "<filter duration=\"" + number(duration) + "\" src=\"" + src + "\">" + parameters +
           "</filter>";
}

std::string stringParam(const std::string& name, const std::string& value) {
    return "<string name=\"" + name + "\" value=\"" + value + "\"/>";
}

std::string slideshow(bool texts) {
    std::string tracks;
    for (int i = 0; i < kPhotos; ++i) {
        const double start = i * kPhotoSeconds;
        tracks += trackOf(start, kPhotoSeconds, -100000000 + i,
                          filterOf("anim_kenburns.seq", kPhotoSeconds,
                                   "<uri name=\"first\" value=\"file://" + photo(i) +
                                       "\"/><float name=\"endz\" value=\"0.15\"/>"));
        if (!texts)
            continue;
        peru::P<graphics::CGraphicDocument> subtitle = graphics::CGraphicDocument::create();
        addLine(*subtitle, wxString::Format("Day %d at the lake", i + 1), 640, 640, 900);
        subtitle->setContentBox(graphics::SRect(0, 0, 1280, 720));
        const int index = 10000000 + i * 3;
        tracks += trackOf(start, kPhotoSeconds, index,
                          filterOf("filter_subtitle.filter", kPhotoSeconds,
                                   "<passthrough name=\"plugindata\">" +
                                       escaped(documentText(*subtitle)) + "</passthrough>"));
        tracks += trackOf(start, 0.5, index + 1,
                          filterOf("filter_fade.filter", 0.5,
                                   stringParam("fadein", "true") + stringParam("alphafade", "true")));
        tracks += trackOf(start + kPhotoSeconds - 0.5, 0.5, index + 1,
                          filterOf("filter_fade.filter", 0.5,
                                   stringParam("fadein", "false") +
                                       stringParam("alphafade", "true")));
    }
    if (texts) {
        peru::P<graphics::CGraphicDocument> credits = graphics::CGraphicDocument::create();
        for (int line = 0; line < 40; ++line)
            addLine(*credits, wxString::Format("Role %d ........ A. Person", line), 640,
                    60 + line * 90, 1000);
        credits->setContentBox(graphics::SRect(0, 0, 1280, 3700));
        tracks += trackOf(40, 20, 9999999,
                          filterOf("filter_credits.filter", 20,
                                   stringParam("backgroundtype", "bt_singlecolor") +
                                       stringParam("color", "#101820") +
                                       stringParam("type", "ct_scrolling") +
                                       "<passthrough name=\"plugindata_0\">" +
                                       escaped(documentText(*credits)) + "</passthrough>"));
        // The fades the production writer lays over credits at the end of a movie.
        tracks += trackOf(40, 1, 10000000 + kPhotos * 3,
                          filterOf("filter_fade.filter", 1,
                                   stringParam("fadein", "true") + stringParam("alphafade", "false")));
        tracks += trackOf(59, 1, 10000000 + kPhotos * 3,
                          filterOf("filter_fade.filter", 1,
                                   stringParam("fadein", "false") +
                                       stringParam("alphafade", "false")));
    }
    return "<infile><videotracklist duration=\"60\">" + tracks + "</videotracklist></infile>";
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Seconds to pull every frame (0 on failure), and to pull them all again with the
/// same extractor, whose documents are drawn by then.
double renderSeconds(const std::string& movie, int& frames, double* again = nullptr) {
    quorvane_animation_node_params p{};
    p.width = kW, p.height = kH, p.infile = movie.c_str(), p.baseUri = "C:\\";
    p.frameRateNum = 25, p.frameRateDen = 1;
    const auto start = std::chrono::steady_clock::now();
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    if (!x)
        return 0;
    x->vtbl->play(x);
    frames = 0;
    while (x->vtbl->advance(x))
        ++frames;
    const double seconds = secondsSince(start);
    if (again) {
        x->vtbl->rewind(x);
        const auto second = std::chrono::steady_clock::now();
        while (x->vtbl->advance(x)) {
        }
        *again = secondsSince(second);
    }
    x->vtbl->release(x);
    return seconds;
}

double g_withoutSeconds = 0;  // of this run, for the ratio

void BM_Slideshow1080p_WithoutTexts(benchmark::State& state) {
    const std::string movie = slideshow(false);
    int frames = 0;
    for (auto _ : state)
        g_withoutSeconds = renderSeconds(movie, frames);
    state.counters["frames"] = frames;
    state.counters["fps"] = g_withoutSeconds > 0 ? frames / g_withoutSeconds : 0;
}
BENCHMARK(BM_Slideshow1080p_WithoutTexts)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_Slideshow1080p_SubtitlesAndCredits(benchmark::State& state) {
    if (!startToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    const std::string movie = slideshow(true);
    int frames = 0;
    double seconds = 0;
    double again = 0;
    for (auto _ : state)
        seconds = renderSeconds(movie, frames, &again);
    state.counters["frames"] = frames;
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
    if (g_withoutSeconds > 0 && seconds > 0) {
        state.counters["with_texts_over_without"] = seconds / g_withoutSeconds;  // goal < 1.10
        // The frames alone, their documents drawn before.
        state.counters["composing_over_without"] = again / g_withoutSeconds;
    }
}
BENCHMARK(BM_Slideshow1080p_SubtitlesAndCredits)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
