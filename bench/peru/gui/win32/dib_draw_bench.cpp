// The DIB drawing on 1920 x 1080: paint cycles of a double-buffered target
// through the pool (with the DIB sections made after the first cycle, which
// should be none), and blendFillRect and drawImage at opacity 0.5 against
// cairo_paint_with_alpha of the same pixels ("vs_cairo": ours over Cairo's,
// in the same run).
#include <cairo.h>

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/win32/dib_draw.h"
#include "peru/gui/win32/double_buffer_pool.h"
#include "support/cairo_peer.h"
#include "win32ui_test.h"

namespace {

using lumi_bench::CCairoPaint;
using lumi_bench::premultipliedPixels;
using lumi_bench::runAgainst;
using peru::CPoint;
using peru::CRect;
using peru::CSize;
using peru::newObject;
using peru::P;
using peru::gui::win32::CDIBDraw;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

void BM_DoubleBufferPaintCycle(benchmark::State& state) {
    P<CDIBDraw> target = newObject<CDIBDraw>(CSize{kScreenWidth, kScreenHeight});
    peru::gui::win32::CDoubleBufferPool pool;
    // One paint cycle borrows a buffer, fills it, copies it to the target and gives it back. The
    // colour must be set before the fill that uses it, and the commit must come before the
    // release, after which the pool may hand the buffer out again.
    auto paint = [&] {
        P<peru::gui::win32::CDoubleBuffer> buffer = pool.getDoubleBuffer(nullptr, target.get());
        buffer->setColour(0x336699);
        buffer->fillRect(CRect{0, 0, kScreenWidth, kScreenHeight});
        buffer->commitTo(target.get());
        pool.releaseDoubleBuffer(buffer);
    };
    paint();  // the warm-up makes the one buffer
    // The counts are reset after the warm-up, so the DIB section made for the first buffer, or for
    // the target, is not included.
    win32ui::test::resetGdiCallCounts();
    for (auto _ : state)
        paint();
    // This is a total over all rounds, not a figure per round: a pool that made a new section in
    // every cycle would show 1000.
    state.counters["dib_sections_after_warmup"] =
        double(win32ui::test::getGdiCallCount("CreateDIBSection"));
}

void BM_BlendFillRect(benchmark::State& state) {
    // These pixels go only to the Cairo peer; our side fills with one colour. Both blend the full
    // 1920 x 1080 area at half opacity.
    std::vector<uint32_t> pixels = premultipliedPixels(kScreenWidth, kScreenHeight);
    CCairoPaint peer(pixels.data(), kScreenWidth, kScreenHeight, CAIRO_OPERATOR_OVER, 0.5);
    P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{kScreenWidth, kScreenHeight});
    draw->setColour(0x336699);
    draw->setOpacity(0.5);
    runAgainst(state, peer, [&] { draw->fillRect(CRect{0, 0, kScreenWidth, kScreenHeight}); });
}

void BM_DibDrawImage(benchmark::State& state) {
    std::vector<uint32_t> pixels = premultipliedPixels(kScreenWidth, kScreenHeight);
    CCairoPaint peer(pixels.data(), kScreenWidth, kScreenHeight, CAIRO_OPERATOR_OVER, 0.5);
    // Blue is at shift 0, red at 16 and alpha at 24, which matches the 32-bit words that
    // premultipliedPixels returns.
    peru::gui::CRGBAPixelFormat format(32, 8, 16, 8, 8, 8, 0, 8, 24);
    P<peru::gui::CRGBAImage> image = newObject<peru::gui::CRGBAImage>(
        peru::gui::SImageSize{kScreenWidth, kScreenHeight}, format);
    // One copy of 1920 * 1080 * 4 = 8,294,400 bytes fills the image, as rows of four-byte pixels
    // need no padding.
    std::memcpy(image->getFirstRow(), pixels.data(), pixels.size() * 4);
    image->setOpaque(false);
    P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{kScreenWidth, kScreenHeight});
    draw->setOpacity(0.5);
    runAgainst(state, peer, [&] { draw->drawImage(CPoint{0, 0}, image.get(), nullptr); });
}

}  // namespace

// The iteration count is fixed, so the section counter always refers to the same 1000 cycles and
// can be compared between runs.
BENCHMARK(BM_DoubleBufferPaintCycle)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendFillRect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DibDrawImage)->Unit(benchmark::kMillisecond);
