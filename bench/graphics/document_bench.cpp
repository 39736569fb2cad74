// Reading a document with 50 embedded pictures of about 1 MB against
// decoding the same JPEG bytes with wxImage alone ("vs_wximage", the goal:
// within 1.5; "peak_rss_mb" the process's peak). A document holds its 50
// bitmaps, and fresh memory for them costs more than decoding on some
// machines: "vs_wximage_kept" compares with decoding that keeps the bitmaps
// too. Then an equal repaint of a
// 4000 x 3000 image element into 800 x 600 against one wxImage::Rescale
// ("vs_rescale", the goal: below 0.05). Run under a display.
#include <sys/resource.h>

#include <chrono>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include "bench_support.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/paint_context.h"

namespace {

using graphics::bench::secondsOf;
using graphics::bench::startGuiApp;

constexpr int kPictures = 50;

/// Noise compresses badly: 1450 x 1150 gives a JPEG of about 1 MB.
wxImage noisyImage(int width, int height) {
    wxImage image(width, height);
    std::mt19937 random(7);
    unsigned char* data = image.GetData();
    for (size_t i = 0; i < static_cast<size_t>(width) * height * 3; ++i)
        data[i] = static_cast<unsigned char>(random());
    return image;
}

void BM_ReadEmbeddedPictures(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    wxImage picture = noisyImage(1450, 1150);
    wxMemoryOutputStream jpeg;
    picture.SaveFile(jpeg, wxBITMAP_TYPE_JPEG);
    auto document = graphics::CGraphicDocument::create();
    for (int i = 0; i < kPictures; ++i)
        document->add(peru::newObject<graphics::CGraphicImage>(graphics::SRect(i, 0, 10, 10),
                                                              wxBitmap(picture)));
    auto writer = peru::newObject<graphics::CBase64Resources>();
    std::string xml = graphics::writeGraphicDocumentText(*document, "graphicdocument", *writer);
    std::vector<char> bytes(jpeg.GetLength());
    jpeg.CopyTo(bytes.data(), bytes.size());

    double ours = 0, theirs = 0, theirsKept = 0;
    for (auto _ : state) {
        ours += secondsOf([&] {
            auto read = graphics::CGraphicDocument::create();
            auto store = peru::newObject<graphics::CBase64Resources>();
            graphics::readGraphicDocumentText(*read, xml, *store);
            benchmark::DoNotOptimize(read->getCount());
        });
        theirs += secondsOf([&] {
            for (int i = 0; i < kPictures; ++i) {
                wxMemoryInputStream in(bytes.data(), bytes.size());
                wxImage image(in, wxBITMAP_TYPE_JPEG);
                wxBitmap bitmap(image);
                benchmark::DoNotOptimize(bitmap.IsOk());
            }
        });
        theirsKept += secondsOf([&] {
            std::vector<wxBitmap> kept;
            for (int i = 0; i < kPictures; ++i) {
                wxMemoryInputStream in(bytes.data(), bytes.size());
                kept.emplace_back(wxImage(in, wxBITMAP_TYPE_JPEG));
            }
            benchmark::DoNotOptimize(kept.back().IsOk());
        });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["picture_kb"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["vs_wximage"] = ours / theirs;
    state.counters["vs_wximage_kept"] = ours / theirsKept;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ReadEmbeddedPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EqualRepaint(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    wxImage big = noisyImage(4000, 3000);
    auto image = peru::newObject<graphics::CGraphicImage>(graphics::SRect(0, 0, 800, 600),
                                                         wxBitmap(big));
    wxBitmap target(800, 600, 32);
    graphics::CEffectDC dc(target);
    graphics::SPaintContext context(&dc, &target);
    context.matrix = graphics::SMatrix::identity();
    context.scaleMode = 1;
    image->paint(context);  // makes the scaled copy
    double repaint = 0;
    for (auto _ : state)
        repaint += secondsOf([&] { image->paint(context); });
    wxImage copy = big.Copy();
    double rescale = secondsOf([&] {
        copy.Rescale(800, 600, wxIMAGE_QUALITY_NORMAL);
        benchmark::DoNotOptimize(copy.GetData());
    });
    state.counters["vs_rescale"] = repaint / static_cast<double>(state.iterations()) / rescale;
}
BENCHMARK(BM_EqualRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
