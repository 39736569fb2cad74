// GDI on BGRA memory against Cairo on the same 1920 x 1080 pixels:
// AlphaBlend (per-pixel alpha at constant 255 and 128) against cairo_paint /
// cairo_paint_with_alpha (OVER), the drawing's drawImage at opacity 1 and
// 0.5 against the same, an opaque BitBlt against a SOURCE paint, and the
// window region of 1024 x 1024 masks. "vs_cairo" is our time over Cairo's,
// both measured in the same run.
#include <cairo.h>

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/win32/dc_draw.h"
#include "peru/gui/win32/region_creator.h"
#include "support/cairo_peer.h"
#include "win32ui_gdi.h"

namespace {

using namespace win32ui;
using lumi_bench::CCairoPaint;
using lumi_bench::premultipliedPixels;
using lumi_bench::runAgainst;
using peru::P;
using peru::gui::win32::createRegionFromMask;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

/// A memory DC over a 1920 x 1080 DIB section.
struct SDib {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    uint32_t* pixels = nullptr;
    SDib() {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = kWidth;
        // A negative height makes the DIB top-down: row 0 lies first in memory, the order in which
        // the benchmarks copy their pixels in.
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The bitmap owns this memory, so the pointer is good only until the destructor deletes
        // the bitmap. At 32 bits per pixel the rows need no padding, which lets one memcpy fill
        // the whole picture.
        pixels = static_cast<uint32_t*>(bits);
        SelectObject(dc, bitmap);
    }
    ~SDib() {
        // The DC goes first because GDI does not delete a bitmap that is still selected into a DC.
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void BM_AlphaBlend(benchmark::State& state) {
    const BYTE constant = BYTE(state.range(0));
    std::vector<uint32_t> pixels = premultipliedPixels(kWidth, kHeight);
    // The byte constant becomes Cairo's 0 to 1 opacity, so both sides blend alike: 255 gives 1.0
    // and 128 gives about 0.502.
    CCairoPaint peer(pixels.data(), kWidth, kHeight, CAIRO_OPERATOR_OVER, constant / 255.0);
    SDib source;
    SDib target;
    std::memcpy(source.pixels, pixels.data(), pixels.size() * 4);
    // The target is filled once, with opaque grey; each later round blends onto the result of the
    // one before.
    std::fill_n(target.pixels, pixels.size(), 0xFF808080u);
    // AC_SRC_ALPHA expects colours already multiplied by their alpha, which is why the source is
    // premultiplied. The constant then scales every pixel once more; 255 leaves them as they are.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, constant, AC_SRC_ALPHA};
    runAgainst(state, peer, [&] {
        AlphaBlend(target.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, kWidth, kHeight, blend);
    });
}

// CDCDraw's constructor takes this callback. It ignores the size and returns null, so it never
// supplies a drawing.
P<peru::gui::IImageDraw> noMemoryDraw(const peru::CSize&) { return nullptr; }

void BM_DrawImage(benchmark::State& state) {
    // Benchmark arguments are whole numbers, so the opacity is passed in percent: 50 becomes 0.5.
    const double opacity = double(state.range(0)) / 100.0;
    std::vector<uint32_t> pixels = premultipliedPixels(kWidth, kHeight);
    CCairoPaint peer(pixels.data(), kWidth, kHeight, CAIRO_OPERATOR_OVER, opacity);
    // The drawing takes straight alpha; its own premultiplying is part of the cost.
    peru::gui::CRGBAPixelFormat format(32, 8, 16, 8, 8, 8, 0, 8, 24);
    P<peru::gui::CRGBAImage> image =
        peru::newObject<peru::gui::CRGBAImage>(peru::gui::SImageSize{kWidth, kHeight}, format);
    std::memcpy(image->getFirstRow(), pixels.data(), pixels.size() * 4);
    image->setOpaque(false);
    SDib target;
    P<peru::gui::win32::CDCDraw> draw =
        peru::newObject<peru::gui::win32::CDCDraw>(target.dc, false, &noMemoryDraw);
    draw->setOpacity(opacity);
    runAgainst(state, peer, [&] { draw->drawImage(peru::CPoint{0, 0}, image.get(), nullptr); });
}

void BM_BitBltOpaque(benchmark::State& state) {
    std::vector<uint32_t> pixels = premultipliedPixels(kWidth, kHeight);
    // Alpha is forced to 255, so 0x40102030 becomes 0xFF102030. Neither SRCCOPY nor SOURCE blends,
    // so both sides do a plain copy.
    for (uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    CCairoPaint peer(pixels.data(), kWidth, kHeight, CAIRO_OPERATOR_SOURCE, 1.0);
    SDib source;
    SDib target;
    std::memcpy(source.pixels, pixels.data(), pixels.size() * 4);
    runAgainst(state, peer,
               [&] { BitBlt(target.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, SRCCOPY); });
}

std::vector<uint8_t> maskOf(bool disc) {
    constexpr int side = 1024;
    std::vector<uint8_t> mask(size_t(side) * side);
    // The radius is 502 around (512, 512), which leaves a margin: in the middle row x = 10 is set
    // and x = 9 is clear.
    const int64_t r = side / 2 - 10;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int64_t dx = x - side / 2, dy = y - side / 2;
            // The checkerboard sets the pixels whose x + y is odd. No two of them share an edge,
            // so none can be joined into a larger rectangle and all 524,288 need their own.
            mask[size_t(y) * side + x] =
                disc ? (dx * dx + dy * dy <= r * r ? 255 : 0) : ((x + y) % 2 ? 255 : 0);
        }
    return mask;
}

void BM_CreateRegionFromMask(benchmark::State& state) {
    std::vector<uint8_t> mask = maskOf(state.range(0) == 0);
    for (auto _ : state) {
        HRGN region = nullptr;
        createRegionFromMask(region, mask.data(), 1024, 1024);
        benchmark::DoNotOptimize(region);
        // Each round makes a new region, and without this the handles would pile up over the
        // rounds. The deletion is part of the measured time.
        DeleteObject(region);
    }
    // The rectangles are counted by a separate creator after the loop, so the count adds nothing
    // to the time.
    peru::gui::win32::CRegionCreator creator;
    creator.setMask(mask.data(), 1024, 1024);
    state.counters["rects"] = double(creator.getRectList().size());
}

}  // namespace

BENCHMARK(BM_AlphaBlend)->Arg(255)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawImage)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitBltOpaque)->Unit(benchmark::kMillisecond);
// 0: a disc, 1: a checkerboard (512K rectangles).
BENCHMARK(BM_CreateRegionFromMask)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
