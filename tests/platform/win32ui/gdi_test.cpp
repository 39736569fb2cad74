// GDI on BGRA memory: what primitives write (colours, never alpha), clipping
// and the window origin, text through Pango, block transfers, AlphaBlend
// against a python3/PIL reference, regions, and what bad handles and sizes
// get.
#include <cstring>
#include <random>
#include <string>

#include "recording_window.h"
#include "support/memory_dib.h"
#include "support/outside_tool.h"
#include "win32ui_gdi.h"

namespace win32ui::testing {
namespace {

/// A memory DC over a zeroed DIB, and whether every alpha byte is still 0.
struct SMemoryDC : lumi_test::SMemoryDib {
    SMemoryDC(int w, int h) : SMemoryDib(w, h) {}
    // Walks the pixels as one run of width * height values, so it relies on rows following each
    // other without padding. The shift by 24 keeps the top byte of each value, which is the alpha
    // byte: 0x00FF0000 passes and 0x80FF0000 does not.
    bool alphaAllZero() const {
        return std::all_of(pixels, pixels + width * height,
                           [](uint32_t pixel) { return (pixel >> 24) == 0; });
    }
};

// Owns a solid brush for the length of a scope. The tests hand the brush straight to FillRect or
// FrameRect and do not select it, so its destructor can delete it while the DC is still alive.
struct SBrushHolder {
    HBRUSH brush;
    explicit SBrushHolder(COLORREF colour) : brush(CreateSolidBrush(colour)) {}
    ~SBrushHolder() { DeleteObject(brush); }
};

using CGdiTest = CWin32uiTest;

TEST_F(CGdiTest, PrimitivesWriteColoursAndLeaveAlphaZero) {
    SMemoryDC memory(20, 20);
    SBrushHolder red(RGB(255, 0, 0));
    // The rectangle covers columns and rows 2 to 5, so (2, 2) is its first pixel and (6, 6) is the
    // first one past its corner.
    RECT rect{2, 2, 6, 6};
    EXPECT_EQ(1, FillRect(memory.dc, &rect, red.brush));
    EXPECT_EQ(0x00FF0000u, memory.at(2, 2)) << "BGRA: red in the third byte";
    EXPECT_EQ(0u, memory.at(6, 6)) << "right and bottom edges excluded";
    RECT frame{8, 8, 12, 12};
    FrameRect(memory.dc, &frame, red.brush);
    EXPECT_EQ(0x00FF0000u, memory.at(11, 8));
    EXPECT_EQ(0u, memory.at(9, 9)) << "a frame leaves its inside";
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(memory.dc, pen);
    MoveToEx(memory.dc, 0, 15, nullptr);
    // The line covers x 0 to 18 on row 15, so the pixel read at x 10 is well inside it. That row
    // is also clear of both rectangles.
    LineTo(memory.dc, 19, 15);
    SetBkMode(memory.dc, TRANSPARENT);
    // Text is drawn before the alpha check because glyph drawing is a separate path from fills and
    // lines and must leave the alpha byte alone as well.
    TextOutW(memory.dc, 0, 0, L"Wg", 2);
    // The old pen goes back into the DC first, so that the new one is no longer selected when it
    // is deleted.
    SelectObject(memory.dc, oldPen);
    DeleteObject(pen);
    EXPECT_EQ(0x000000FFu, memory.at(10, 15));
    EXPECT_TRUE(memory.alphaAllZero());

    // The second half starts from alpha 0x80 and black. A fill that cleared alpha would give
    // 0x00FF0000 and one that made pixels opaque 0xFFFF0000; keeping it gives 0x80FF0000.
    memory.fillAll(0x80000000u);
    FillRect(memory.dc, &rect, red.brush);
    EXPECT_EQ(0x80FF0000u, memory.at(3, 3)) << "alpha that was there stays";
}

TEST_F(CGdiTest, LineToExcludesItsEndPointWhichSetPixelAdds) {
    SMemoryDC memory(8, 3);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(memory.dc, pen);
    MoveToEx(memory.dc, 0, 0, nullptr);
    // From (0, 0) to (3, 0) the line paints x 0, 1 and 2, hence three pixels. SetPixel then adds x
    // 3 as the fourth.
    LineTo(memory.dc, 3, 0);
    EXPECT_EQ(3, memory.countNot(0));
    EXPECT_EQ(RGB(255, 255, 255), SetPixel(memory.dc, 3, 0, RGB(255, 255, 255)));
    EXPECT_EQ(4, memory.countNot(0));
    POINT position;
    // MoveToEx hands back the position it replaces, which is how the test reads where LineTo left
    // off. The answer is 3, the end point, although that pixel was not painted by the line.
    MoveToEx(memory.dc, 0, 0, &position);
    EXPECT_EQ(3, position.x) << "LineTo moves the current position";
    SelectObject(memory.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(CGdiTest, EllipseStaysInsideItsRectangle) {
    // Width 3 is the harder case: an outline centred on the rectangle's edge would spill over by a
    // pixel, and the check of the outside pixels would catch it.
    for (int penWidth : {1, 3}) {
        SMemoryDC memory(40, 30);
        HPEN pen = CreatePen(PS_SOLID, penWidth, RGB(0, 255, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(memory.dc, pen);
        SelectObject(memory.dc, brush);
        ASSERT_TRUE(Ellipse(memory.dc, 5, 4, 35, 24));
        int inside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // Right and bottom are exclusive, so the 30 by 20 area runs over x 5 to 34 and y 4
                // to 23.
                bool within = x >= 5 && x < 35 && y >= 4 && y < 24;
                if (!within) {
                    EXPECT_EQ(0u, memory.at(x, y)) << x << "," << y << " pen " << penWidth;
                }
                inside += within && memory.at(x, y) != 0;
            }
        // Column 20 is halfway between 5 and 35, where the curve reaches its highest point on row
        // 4. Row 14 is halfway between 4 and 24, so (20, 14) is the centre and shows the blue
        // brush.
        EXPECT_EQ(0x00FF00u, memory.at(20, 4)) << "the outline touches the top edge";
        EXPECT_EQ(0xFFu, memory.at(20, 14)) << "filled with the brush";
        // A full ellipse covers about pi / 4 of its rectangle, some 471 of 600 pixels. Asking for
        // more than 300 rules out a bare outline without depending on exact edge pixels.
        EXPECT_GT(inside, 30 * 20 / 2);
        EXPECT_TRUE(memory.alphaAllZero());
        // Stock objects replace the test's own pen and brush, so neither is selected in the DC
        // when it is deleted.
        SelectObject(memory.dc, GetStockObject(BLACK_PEN));
        SelectObject(memory.dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

TEST_F(CGdiTest, TransparentTextChangesOnlyGlyphPixelsAndOpaqueTextFillsItsCell) {
    SMemoryDC memory(120, 40);
    // A background that is neither black nor the text colour makes both glyph pixels and a filled
    // cell show up as changes.
    const uint32_t background = 0x00336699;
    memory.fillAll(background);
    SelectObject(memory.dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(memory.dc, RGB(255, 255, 255));
    SetBkMode(memory.dc, TRANSPARENT);
    SIZE extent;
    // The extent measured here is the cell that both halves of the test use as their boundary, so
    // font and string must stay the same for measuring and drawing.
    ASSERT_TRUE(GetTextExtentPoint32W(memory.dc, L"Hello", 5, &extent));
    TextOutW(memory.dc, 10, 5, L"Hello", 5);
    int changed = memory.countNot(background);
    EXPECT_GT(changed, 10);
    EXPECT_LT(changed, extent.cx * extent.cy / 2) << "the gaps between strokes stay";
    // Everything outside the cell at (10, 5) must be untouched, so glyphs may not overhang the
    // measured extent. The assertion stops at the first bad pixel instead of reporting thousands.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 10 || y < 5 || x >= 10 + extent.cx || y >= 5 + extent.cy) {
                ASSERT_EQ(background, memory.at(x, y)) << x << "," << y;
            }

    memory.fillAll(background);
    SetBkMode(memory.dc, OPAQUE);
    // Black with alpha 0 reads back as 0, which differs from the fill value, so a zero pixel
    // proves that the cell was painted.
    SetBkColor(memory.dc, RGB(0, 0, 0));
    TextOutW(memory.dc, 10, 5, L"Hello", 5);
    EXPECT_EQ(0u, memory.at(10, 5)) << "the cell's corner takes the background colour";
    // The cell excludes its right and bottom edges: its last pixel is at extent - 1, and the
    // column at 10 + extent.cx still has the old background.
    EXPECT_EQ(0u, memory.at(10 + extent.cx - 1, 5 + extent.cy - 1));
    EXPECT_EQ(background, memory.at(10 + extent.cx, 5));
}

TEST_F(CGdiTest, FontsMeasureByFaceAndHeight) {
    // No bitmap is selected into this DC, since measuring text needs a font but no pixels.
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(96, GetDeviceCaps(dc, LOGPIXELSX));
    EXPECT_EQ(96, GetDeviceCaps(dc, LOGPIXELSY));
    LOGFONTW gui;
    ASSERT_EQ(int(sizeof gui), GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui));
    // A negative lfHeight gives the height of the characters without internal leading; a positive
    // one, used further down, gives the height of the whole cell.
    EXPECT_EQ(-11, gui.lfHeight);
    EXPECT_STREQ(L"DejaVu Sans", gui.lfFaceName);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    wchar_t face[40];
    // The count includes the terminating null: "DejaVu Sans" has 11 characters, so 12 is returned.
    EXPECT_EQ(12, GetTextFaceW(dc, 40, face));
    EXPECT_STREQ(L"DejaVu Sans", face);

    SIZE shortText, longText;
    GetTextExtentPoint32W(dc, L"Hi", 2, &shortText);
    GetTextExtentPoint32W(dc, L"Hi there", 8, &longText);
    EXPECT_GT(longText.cx, shortText.cx);
    // Height comes from the font and not from the letters, so strings of different length and
    // shape measure equally high.
    EXPECT_EQ(shortText.cy, longText.cy);

    LOGFONTW large = gui;
    large.lfHeight = -24;
    HFONT font = CreateFontIndirectW(&large);
    SelectObject(dc, font);
    SIZE largeText;
    GetTextExtentPoint32W(dc, L"Hi", 2, &largeText);
    EXPECT_GT(largeText.cx, shortText.cx);
    EXPECT_GT(largeText.cy, shortText.cy);
    TEXTMETRICW metrics;
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
    EXPECT_EQ(largeText.cy, metrics.tmHeight);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    // Internal leading is the cell height less the character height. With lfHeight at -24 the
    // font's characters are 24 high, so whatever the cell has beyond that must be leading.
    EXPECT_EQ(metrics.tmHeight - 24, metrics.tmInternalLeading);

    LOGFONTW cell = gui;
    // Feeds the measured cell height back in as a request, which should lead to nearly the same
    // font. One pixel of difference is allowed because font sizes get rounded on the way.
    cell.lfHeight = metrics.tmHeight;  // positive: the cell height
    HFONT cellFont = CreateFontIndirectW(&cell);
    SelectObject(dc, cellFont);
    TEXTMETRICW cellMetrics;
    GetTextMetricsW(dc, &cellMetrics);
    EXPECT_NEAR(metrics.tmHeight, cellMetrics.tmHeight, 1);
    // Both created fonts have to be out of the DC before they are deleted; the larger one already
    // left it when cellFont was selected.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteObject(cellFont);
    DeleteDC(dc);
}

TEST_F(CGdiTest, DrawTextAlignsAndMeasures) {
    SMemoryDC memory(200, 40);
    SelectObject(memory.dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent;
    GetTextExtentPoint32W(memory.dc, L"Menu", 4, &extent);
    RECT measure{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and writes the size needed into the rectangle, which is why an
    // empty one will do. The length -1 means the string ends at its null. "&Menu" must measure the
    // same as "Menu" did above.
    EXPECT_EQ(extent.cy, DrawTextW(memory.dc, L"&Menu", -1, &measure, DT_CALCRECT | DT_SINGLELINE));
    EXPECT_EQ(extent.cx, measure.right) << "the prefix mark is not drawn";
    SetTextColor(memory.dc, RGB(255, 255, 255));
    SetBkMode(memory.dc, TRANSPARENT);
    RECT box{0, 0, 200, 40};
    // With right alignment the cell starts at x = 200 - extent.cx, and vertical centring puts its
    // top at (40 - extent.cy) / 2.
    DrawTextW(memory.dc, L"Menu", 4, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    int leftmost = 200, topmost = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (memory.at(x, y)) {
                leftmost = std::min(leftmost, x);
                topmost = std::min(topmost, y);
            }
    // These are lower bounds and not equalities, because a glyph's first lit pixel may lie a
    // little inside its cell.
    EXPECT_GE(leftmost, 200 - extent.cx);
    EXPECT_GE(topmost, (40 - extent.cy) / 2);
}

TEST_F(CGdiTest, ClipRegionAndWindowOriginApplyToEveryCall) {
    SMemoryDC memory(20, 20);
    SBrushHolder white(RGB(255, 255, 255));
    OffsetWindowOrgEx(memory.dc, -5, -5, nullptr);  // logical (0, 0) at device (5, 5)
    EXPECT_EQ(-1, GetClipRgn(memory.dc, nullptr)) << "a bad region handle";
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The return value tells the cases apart: -1 for an invalid region, 0 when the DC has no clip
    // region and 1 when the region has been filled in.
    EXPECT_EQ(0, GetClipRgn(memory.dc, region)) << "no clip region yet";
    EXPECT_EQ(SIMPLEREGION, IntersectClipRect(memory.dc, 0, 0, 4, 4));  // device (5,5)-(9,9)
    EXPECT_EQ(1, GetClipRgn(memory.dc, region));
    RECT box;
    GetRgnBox(region, &box);
    EXPECT_EQ(5, box.left) << "clip regions are in device coordinates";
    EXPECT_EQ(SIMPLEREGION, GetClipBox(memory.dc, &box));
    EXPECT_EQ(0, box.left) << "the clip box is logical";
    EXPECT_EQ(4, box.right);

    // In device coordinates this is (-5, -5) to (35, 35), larger than the bitmap, so nothing but
    // the clip limits the fill: 4 by 4 gives the 16 pixels counted.
    RECT all{-10, -10, 30, 30};
    FillRect(memory.dc, &all, white.brush);
    EXPECT_EQ(16, memory.countNot(0));
    EXPECT_NE(0u, memory.at(5, 5));
    // Logical (4, 4) is device (9, 9), the first pixel beyond the clip's exclusive corner.
    EXPECT_EQ(CLR_INVALID, SetPixel(memory.dc, 4, 4, 0)) << "outside the clip";
    RECT copyBox;

    SelectClipRgn(memory.dc, nullptr);
    // Without a clip region the box is the whole 20 by 20 bitmap in logical coordinates: 0 - 5 =
    // -5 on the left and 20 - 5 = 15 on the right.
    EXPECT_EQ(SIMPLEREGION, GetClipBox(memory.dc, &copyBox));
    EXPECT_EQ(-5, copyBox.left);
    EXPECT_EQ(15, copyBox.right);
    DeleteObject(region);
}

TEST_F(CGdiTest, BlockTransfersCopyAllFourBytesWithinBothDCs) {
    SMemoryDC source(4, 4);
    SMemoryDC target(8, 8);
    // Each pixel gets its own value, with alpha i + 1 and low byte i, so a misplaced pixel or a
    // lost alpha byte shows up. Pixel 0 is 0x01000000, not zero, so that countNot(0) counts it
    // too.
    for (int i = 0; i < 16; ++i)
        source.pixels[i] = 0x01000000u * uint32_t(i + 1) + uint32_t(i);
    // Starting at (6, 6) in an 8 by 8 target leaves room for 2 by 2 of the 16 pixels, hence the
    // count of 4. Being cut off still counts as success.
    EXPECT_TRUE(BitBlt(target.dc, 6, 6, 4, 4, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(source.at(0, 0), target.at(6, 6)) << "alpha bytes too";
    EXPECT_EQ(source.at(1, 1), target.at(7, 7));
    EXPECT_EQ(4, target.countNot(0)) << "clipped at the target's edge";

    target.fillAll(0);
    // The source is read from -2 to 5 but has pixels only from 0 to 3. Those land at 2 to 5 in the
    // target, and the rest of the target stays zero.
    BitBlt(target.dc, 0, 0, 8, 8, source.dc, -2, -2, SRCCOPY);
    EXPECT_EQ(source.at(0, 0), target.at(2, 2)) << "only what the source has";
    EXPECT_EQ(16, target.countNot(0));

    target.fillAll(0);
    // Doubling turns each source pixel into a 2 by 2 block, so a target position halves to its
    // source: (7, 7) comes from (3, 3) and (3, 5) from (1, 2).
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 8, 8, source.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(source.at(3, 3), target.at(7, 7));
    EXPECT_EQ(source.at(1, 2), target.at(3, 5));

    // The drawing writes an image row by row this way.
    target.fillAll(0);
    BITMAPINFO row{};
    row.bmiHeader.biWidth = 4;
    // A negative height means the top row comes first in memory; the header describes a single
    // row, and the loop passes a pointer to each one in turn.
    row.bmiHeader.biHeight = -1;
    row.bmiHeader.biBitCount = 32;
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(1, SetDIBitsToDevice(target.dc, 1, 2 + y, 4, 1, 0, 0, 0, 1, source.pixels + 4 * y,
                                       &row, DIB_RGB_COLORS));
    // The image starts at x 1 and y 2, so its last pixel (3, 3) ends up at (4, 5).
    EXPECT_EQ(source.at(0, 0), target.at(1, 2));
    EXPECT_EQ(source.at(3, 3), target.at(4, 5));
    EXPECT_EQ(16, target.countNot(0));
}

TEST_F(CGdiTest, BottomUpDibsKeepTheirLastRowFirstInMemory) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 2;
    // A positive height asks for a bottom-up bitmap.
    info.bmiHeader.biHeight = 3;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    SelectObject(dc, bitmap);
    SetPixel(dc, 0, 0, RGB(1, 2, 3));
    // Row 0 of three is stored last, at index (3 - 1) * 2 = 4. RGB(1, 2, 3) keeps red in its low
    // byte, while the pixel keeps blue there, so memory reads 0x00010203.
    EXPECT_EQ(0x00010203u, static_cast<uint32_t*>(bits)[4]) << "row 0 is the last in memory";
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(dc, 0, 0));
    // The DC goes first, which releases the bitmap selected into it; the bitmap can then be
    // deleted.
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(CGdiTest, BadSizesAndStaleOrWrongKindHandlesFail) {
    struct SCase {
        LONG width;
        LONG height;
    } cases[] = {{0, -5}, {5, 0}, {-5, -5}, {70000, -70000}};
    for (const SCase& entry : cases) {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = entry.width;
        info.bmiHeader.biHeight = entry.height;
        info.bmiHeader.biBitCount = 32;
        // Starts out non-null so that the check below proves a failed call clears the pointer.
        void* bits = &info;
        EXPECT_EQ(nullptr, CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0))
            << entry.width << "x" << entry.height;
        EXPECT_EQ(nullptr, bits);
    }
    // The count is compared again at the end: failed calls must not leave objects behind, and a
    // repeated delete must not remove anything twice.
    int before = test::getGdiObjectCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    RECT rect{0, 0, 1, 1};
    EXPECT_EQ(0, FillRect(dc, &rect, reinterpret_cast<HBRUSH>(pen))) << "a pen is no brush";
    EXPECT_EQ(-1, GetClipRgn(dc, reinterpret_cast<HRGN>(pen))) << "nor a region";
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)) << "stale";
    EXPECT_EQ(nullptr, SelectObject(dc, pen));
    EXPECT_TRUE(DeleteDC(dc));
    // The brush is valid here, so it is the deleted DC that makes this and the next two calls
    // fail.
    EXPECT_EQ(0, FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    EXPECT_FALSE(LineTo(dc, 1, 1));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))) << "stock objects stay";
    EXPECT_EQ(before, test::getGdiObjectCount());
}

TEST_F(CGdiTest, WindowDCsDrawOnTheTopLevelSurfaceOffsetAndClippedToTheChild) {
    HWND top = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 80});
    // The rectangle holds edges, not a size: 10 to 40 by 20 to 50 makes a child of 30 by 30
    // pixels.
    HWND child = createChild(top, {10, 20, 40, 50});
    SBackingSurface surface;
    ASSERT_TRUE(getBackingSurface(top, &surface));
    // Clears whatever creating the windows may have painted, so that every non-zero pixel counted
    // below comes from the fill.
    std::fill_n(surface.pixels, surface.width * surface.height, 0u);
    HDC dc = GetDC(child);
    ASSERT_NE(nullptr, dc);
    SBrushHolder white(RGB(255, 255, 255));
    // Far larger than the child on all sides, so only clipping can keep the count down to 30 * 30.
    RECT all{-100, -100, 200, 200};
    FillRect(dc, &all, white.brush);
    ReleaseDC(child, dc);
    int changed = 0;
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x)
            changed += surface.pixels[y * surface.width + x] != 0;
    EXPECT_EQ(30 * 30, changed);
    // The child's (0, 0) is at (10, 20) on the top-level surface.
    EXPECT_EQ(0x00FFFFFFu, surface.pixels[20 * surface.width + 10]);

    // Drops any update area still pending from creation; otherwise it would be merged with the
    // small rectangle and rcPaint would be larger than 5.
    ValidateRect(top, nullptr);
    RECT part{0, 0, 5, 5};
    InvalidateRect(top, &part, FALSE);
    PAINTSTRUCT paint;
    HDC paintDC = BeginPaint(top, &paint);
    ASSERT_NE(nullptr, paintDC);
    EXPECT_EQ(5, paint.rcPaint.right);
    RECT clip;
    GetClipBox(paintDC, &clip);
    EXPECT_EQ(5, clip.right) << "a paint DC draws only on the update";
    EndPaint(top, &paint);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE)) << "BeginPaint validates";
}

// AlphaBlend against a python3/PIL reference of the premultiplied formula.
TEST_F(CGdiTest, AlphaBlendMatchesThePremultipliedFormula) {
    const int size = 32;
    SMemoryDC source(size, size);
    SMemoryDC target(size, size);
    // A fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string input;
    for (int i = 0; i < size * size; ++i) {
        uint32_t alpha = random() % 256;
        uint32_t pixel = alpha << 24;
        // Keeping channels at or below alpha also keeps the result in range: the source adds at
        // most 255 * k and the target at most 255 * (1 - k), so the reference needs no clamping.
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= (random() % (alpha + 1)) << shift;  // premultiplied: channel <= alpha
        source.pixels[i] = pixel;
    }
    // Kept apart from the target because blending overwrites it, and every case has to start from
    // the same pixels the reference is given.
    std::vector<uint32_t> before(size_t(size * size));
    for (uint32_t& pixel : before)
        pixel = uint32_t(random());
    // The script splits its input by position: the first 32 * 32 * 4 = 4096 bytes are the source
    // and the rest is the target.
    input.append(reinterpret_cast<const char*>(source.pixels), size * size * 4);
    input.append(reinterpret_cast<const char*>(before.data()), size * size * 4);
    // Each source channel, alpha included, is scaled by the constant; the target is then weighted
    // by 1 - k, where k is the scaled alpha or, without per-pixel alpha, the constant alone. With
    // constant 128, an opaque source channel of 200 over 100 gives 100.4 + 49.8, rounded to 150.
    const std::string script =
        "import sys\nfrom PIL import Image\n"
        "data = open(sys.argv[1], 'rb').read()\nn = " +
        std::to_string(size) +
        "\nsrc = Image.frombytes('RGBA', (n, n), data[:n*n*4])\n"
        "dst = Image.frombytes('RGBA', (n, n), data[n*n*4:])\n"
        "sca, per = int(sys.argv[2]), sys.argv[3] == '1'\nout = Image.new('RGBA', (n, n))\n"
        "for y in range(n):\n  for x in range(n):\n"
        "    s = [c * sca / 255.0 for c in src.getpixel((x, y))]\n"
        "    d = dst.getpixel((x, y))\n"
        "    k = s[3] / 255.0 if per else sca / 255.0\n"
        "    out.putpixel((x, y), tuple(int(s[i] + d[i] * (1 - k) + 0.5) for i in range(4)))\n"
        "sys.stdout.buffer.write(out.tobytes())\n";
    std::string scriptPath = ::testing::TempDir() + "alpha_blend_reference.py";
    FILE* file = std::fopen(scriptPath.c_str(), "w");
    ASSERT_NE(nullptr, file);
    std::fputs(script.c_str(), file);
    std::fclose(file);

    // The cases cover per-pixel alpha alone, per-pixel alpha combined with a constant, and a
    // constant alone, where the source's alpha does not weight the target.
    struct SCase {
        int constant;
        bool perPixel;
    } cases[] = {{255, true}, {128, true}, {100, false}};
    for (const SCase& entry : cases) {
        std::copy(before.begin(), before.end(), target.pixels);
        BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(entry.constant),
                            BYTE(entry.perPixel ? AC_SRC_ALPHA : 0)};
        // The function is looked up by name at run time, so this also checks that the module loads
        // and exports it.
        auto alphaBlend = reinterpret_cast<AlphaBlendFunction>(
            GetProcAddress(LoadLibraryW(L"MSIMG32.DLL"), "AlphaBlend"));
        ASSERT_NE(nullptr, alphaBlend);
        ASSERT_TRUE(alphaBlend(target.dc, 0, 0, size, size, source.dc, 0, 0, size, size, blend));
        lumi_test::SToolResult reference =
            lumi_test::runTool("/usr/bin/python3 '" + scriptPath + "' @FILE@ " +
                                   std::to_string(entry.constant) + (entry.perPixel ? " 1" : " 0"),
                               input);
        ASSERT_EQ(0, reference.exitCode);
        // The loop below indexes the output by the target's size, so a short answer has to stop
        // the test here.
        ASSERT_EQ(size_t(size * size * 4), reference.output.size());
        // PIL reads the bytes as R, G, B, A; only the byte order matters here.
        const auto* expected = reinterpret_cast<const uint8_t*>(reference.output.data());
        const auto* actual = reinterpret_cast<const uint8_t*>(target.pixels);
        int worst = 0;
        for (int i = 0; i < size * size * 4; ++i)
            worst = std::max(worst, std::abs(int(expected[i]) - int(actual[i])));
        // One step per channel is tolerated, since integer blending may round differently from the
        // script's floating point.
        EXPECT_LE(worst, 1) << "constant " << entry.constant << " per pixel " << entry.perPixel;
    }
}

TEST_F(CGdiTest, RegionsCombineAndComeFromRegionData) {
    // Mirrors the layout of RGNDATA with room for three rectangles right behind the header, so its
    // address can be passed as one.
    struct SRects {
        RGNDATAHEADER header;
        RECT rects[3];
    } data;
    data.header.iType = RDH_RECTANGLES;
    data.header.nCount = 3;
    data.header.nRgnSize = sizeof data.rects;
    data.rects[0] = RECT{0, 0, 10, 10};
    data.rects[1] = RECT{5, 5, 15, 15};  // overlapping and unordered are fine
    data.rects[2] = RECT{20, 0, 30, 5};
    HRGN region = ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    ASSERT_NE(nullptr, region);
    RECT box;
    EXPECT_EQ(COMPLEXREGION, GetRgnBox(region, &box));
    EXPECT_EQ(30, box.right);
    // (12, 12) lies in the second rectangle only. (12, 2) is inside the bounding box but in the
    // gap between the first and third rectangles, so a region reduced to its box would fail here.
    EXPECT_TRUE(PtInRegion(region, 12, 12));
    EXPECT_FALSE(PtInRegion(region, 12, 2));
    EXPECT_EQ(nullptr, ExtCreateRegion(nullptr, sizeof data - 1, reinterpret_cast<RGNDATA*>(&data)))
        << "the rectangles must fit the size given";

    HRGN square = CreateRectRgn(0, 0, 10, 10);
    HRGN other = CreateRectRgn(5, 5, 15, 15);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    // The two squares overlap in (5, 5) to (10, 10). The intersection is one rectangle; taking the
    // overlap away leaves an L shape, which is complex but has the same box as the whole square.
    // The point (7, 7) is in the overlap, so it is outside for both RGN_DIFF and RGN_XOR.
    struct SMode {
        int mode;
        int kind;
        RECT box;
        POINT inside;
        POINT outside;
    } modes[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {7, 7}, {2, 2}},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {12, 2}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {2, 2}, {7, 7}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {7, 7}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {7, 7}, {12, 12}},
    };
    for (const SMode& entry : modes) {
        // The result region is replaced on each round, so nothing needs to be reset between modes.
        EXPECT_EQ(entry.kind, CombineRgn(result, square, other, entry.mode)) << entry.mode;
        GetRgnBox(result, &box);
        EXPECT_EQ(entry.box.left, box.left) << entry.mode;
        EXPECT_EQ(entry.box.bottom, box.bottom) << entry.mode;
        EXPECT_TRUE(PtInRegion(result, entry.inside.x, entry.inside.y)) << entry.mode;
        EXPECT_FALSE(PtInRegion(result, entry.outside.x, entry.outside.y)) << entry.mode;
    }
    EXPECT_TRUE(SetRectRgn(result, 0, 0, 10, 10));
    EXPECT_TRUE(EqualRgn(result, square));
    EXPECT_EQ(NULLREGION, CombineRgn(result, square, square, RGN_DIFF));
    EXPECT_EQ(NULLREGION, GetRgnBox(result, &box));

    // Called without a buffer, GetRegionData returns the size it needs; the second call then fills
    // a buffer of that size.
    DWORD needed = GetRegionData(region, 0, nullptr);
    std::vector<char> bytes(needed);
    auto* back = reinterpret_cast<RGNDATA*>(bytes.data());
    ASSERT_EQ(needed, GetRegionData(region, needed, back));
    HRGN again = ExtCreateRegion(nullptr, needed, back);
    EXPECT_TRUE(EqualRgn(region, again));
    // The same data that was just accepted is now refused, which shows that the switch causes the
    // failure. It has to be turned off again, or later calls would fail as well.
    test::setExtCreateRegionFails(true);
    EXPECT_EQ(nullptr, ExtCreateRegion(nullptr, needed, back));
    test::setExtCreateRegionFails(false);
    for (HRGN each : {region, square, other, result, again})
        EXPECT_TRUE(DeleteObject(each));
    // The handle was deleted in the loop above, so asking for its box reports an error and not an
    // empty region.
    EXPECT_EQ(ERROR_REGION, GetRgnBox(region, &box));
}

}  // namespace
}  // namespace win32ui::testing
