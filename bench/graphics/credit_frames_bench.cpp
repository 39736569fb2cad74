// Scrolling credits frame by frame through the tile cache against rendering
// each frame's view of the document directly ("vs_uncached", the goal: well
// below 1), with the new tiles per frame ("tiles_per_frame") and the rows of
// new tiles per tile height scrolled ("rows_per_tile_height", the goal: at
// most 1). Run under a display.
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/richtext/richtextbuffer.h>

#include "bench_support.h"
#include "graphics/credit_frames.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"

namespace {

using graphics::bench::secondsOf;
using graphics::bench::startGuiApp;

// Scrolls a long document through a frame-sized window twice per iteration, once through a tile
// cache and once by rendering each view afresh, and compares the times. Each iteration makes a new
// tiling, so one scroll's tiles are not reused by the next and the rendered count covers a single
// scroll. The count after frame 0 is set aside, which separates filling the first view from the
// tiles that scrolling brings in. Sums over the iterations become averages only in the counters at
// the end.
constexpr int kPages = 10;
constexpr int kFrames = 300;
constexpr int kFrameWidth = 960;
constexpr int kFrameHeight = 540;
// The tiles divide the frame evenly: 960 / 240 = 4 columns and 540 / 135 = 4 rows. The column
// count used for the counters relies on this.
constexpr double kTileWidth = 240;
constexpr double kTileHeight = 135;

/// Ten frame-high pages of credits: eight lines of text on a box each.
peru::P<graphics::CGraphicDocument> creditsDocument() {
    auto document = graphics::CGraphicDocument::create();
    for (int page = 0; page < kPages; ++page) {
        for (int line = 0; line < 8; ++line) {
            const double y = page * kFrameHeight + 30 + line * 60;
            document->add(peru::newObject<graphics::CGraphicRectangle>(
                graphics::SRect(120, y, 720, 50), *wxBLACK_PEN, *wxWHITE_BRUSH));
            auto text = peru::newObject<graphics::CGraphicText>();
            wxRichTextBuffer buffer;
            buffer.AddParagraph(wxString::Format("Role %d.%d ........ A. Person", page, line));
            text->setRichTextBuffer(&buffer);
            // 25 is half the box's height, so the text, 40 high, leaves 5 above and below.
            text->setCenter(graphics::SPoint(480, y + 25));
            text->setSize(graphics::SPoint(700, 40));
            document->add(text);
        }
    }
    return document;
}

void BM_ScrollCredits(benchmark::State& state) {
    if (!startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    peru::P<graphics::CGraphicDocument> document = creditsDocument();
    const graphics::SRect content(0, 0, kFrameWidth, kPages * kFrameHeight);
    const graphics::SPoint window(kFrameWidth, kFrameHeight);
    // A double, because frame / duration in integers would be 0 for every frame.
    const double duration = kFrames;
    double cached = 0, uncached = 0;
    long newTiles = 0;
    long scrollTiles = 0;  // after the first frame's fill
    for (auto _ : state) {
        graphics::CGraphicBitmapTiling tiling(document, wxSize(kTileWidth, kTileHeight),
                                              graphics::SPoint(kTileWidth, kTileHeight), 30);
        cached += secondsOf([&] {
            long firstFill = 0;
            for (int frame = 0; frame < kFrames; ++frame) {
                // The bitmap is owned here and freed inside the timed code, just as on the
                // uncached side.
                std::unique_ptr<wxBitmap> bitmap(graphics::renderTiledBitmap(
                    &tiling, kFrameWidth, kFrameHeight, duration, nullptr, content, window, frame));
                benchmark::DoNotOptimize(bitmap.get());
                if (frame == 0)
                    firstFill = tiling.getRenderedCount();
            }
            scrollTiles += tiling.getRenderedCount() - firstFill;
        });
        newTiles += tiling.getRenderedCount();
        uncached += secondsOf([&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                // The window starts just above the content and moves 19.8 per frame: y is -540 at
                // frame 0, 2430 at frame 150 and 5380.2 at frame 299.
                const double y = (content.height + window.y) * (frame / duration) - window.y;
                std::unique_ptr<wxBitmap> bitmap(
                    graphics::makeBitmap(kFrameWidth, kFrameHeight, nullptr));
                graphics::renderDocumentArea(*bitmap, *document, kFrameWidth, kFrameHeight,
                                             graphics::SRect(0, y, kFrameWidth, kFrameHeight));
                benchmark::DoNotOptimize(bitmap.get());
            }
        });
    }
    const double runs = static_cast<double>(state.iterations());
    // 300 frames make 299 moves, so the distance is 5940 * 299 / 300 = 5920.2. It matches
    // scrollTiles, which leaves out the first frame's fill.
    const double scrolled = (content.height + window.y) * (kFrames - 1) / duration;
    const double columns = kFrameWidth / kTileWidth;
    state.counters["vs_uncached"] = cached / uncached;
    state.counters["tiles_per_frame"] = newTiles / runs / kFrames;
    // Tiles per run over 4 columns gives rows, and 5920.2 / 135 is about 43.85 tile heights: 172
    // tiles would be 43 rows and a value of about 0.98.
    state.counters["rows_per_tile_height"] = scrollTiles / runs / columns / (scrolled / kTileHeight);
    state.counters["ms_per_frame"] = cached / runs / kFrames * 1000;
}
BENCHMARK(BM_ScrollCredits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
