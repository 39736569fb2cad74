// Effect device contexts: the effects act on calls made through a plain
// wxDC& (as painters and wxRichTextBuffer make them), over bitmaps, over
// other effect DCs and in a window's paint handler. Colours are checked on
// solid areas only: text edges are antialiased.
#include "graphics/effect_dc.h"

#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/colour_functions.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/geometry_printers.h"
#include "graphics/pixels.h"
#include "support/gui_app.h"

namespace graphics {
namespace {

class EffectDCTest : public lumi_test::CGuiTest {};

// Takes a plain wxDC&, which forwards calls to its implementation object. An effect that existed
// only as methods of the derived DC class would not be reached from here.
void fillThroughPlainDC(wxDC& dc, const wxColour& colour, const wxRect& rect,
                        wxBrushStyle style = wxBRUSHSTYLE_SOLID) {
    // With a pen set, DrawRectangle would also draw an outline, and its pixels would disturb the
    // comparisons.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour, style));
    dc.DrawRectangle(rect);
}

// Large bold letters have strokes wide enough for a solid core, so exact colours can be counted
// despite the antialiased edges.
void drawBigText(wxDC& dc, const wxString& text, const wxColour& colour) {
    dc.SetFont(wxFont(wxFontInfo(40).Bold()));
    dc.SetTextForeground(colour);
    dc.DrawText(text, 10, 5);
}

TEST_F(EffectDCTest, GreyscaleActsThroughPlainDC) {
    wxBitmap bitmap = solidBitmap(40, 40, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> effect(bitmap);
        effect.setGreyscale(true);
        wxDC& dc = effect;
        fillThroughPlainDC(dc, wxColour(200, 100, 50), wxRect(0, 0, 20, 40));
        dc.SetTextForeground(wxColour(200, 100, 50, 7));
        // The getter returns the converted colour, not the one passed in, and the alpha of 7 is
        // replaced by 255.
        EXPECT_EQ(dc.GetTextForeground(), wxColour(124, 124, 124, 255));
        // A pen 6 wide around x = 30 covers about 27 to 33, so the pixel checked at x = 30 lies
        // well inside the line.
        dc.SetPen(wxPen(wxColour(200, 100, 50), 6));
        dc.DrawLine(30, 0, 30, 40);
    }
    EXPECT_EQ(pixel(bitmap, 10, 10), wxColour(124, 124, 124));
    EXPECT_EQ(pixel(bitmap, 30, 20), wxColour(124, 124, 124));
}

TEST_F(EffectDCTest, MaskModeWhitensBrushesAndKeepsPins) {
    wxBitmap bitmap = solidBitmap(60, 60, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> effect(bitmap);
        const wxPen pinned(wxColour(0, 0, 255), 6);
        // The pinned pen wins over both later SetPen calls and mask mode: it stays blue, where an
        // ordinary brush turns white.
        effect.setFixedPen(&pinned);
        effect.setMaskMode(true);
        wxDC& dc = effect;
        dc.SetBrush(wxBrush(wxColour(10, 20, 30), wxBRUSHSTYLE_CROSSDIAG_HATCH));
        EXPECT_EQ(dc.GetBrush().GetColour(), *wxWHITE);
        EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_CROSSDIAG_HATCH);
        EXPECT_EQ(dc.GetTextForeground(), *wxWHITE);
        dc.SetPen(*wxRED_PEN);  // ignored while pinned
        EXPECT_EQ(dc.GetPen().GetColour(), wxColour(0, 0, 255));
        dc.DrawLine(50, 0, 50, 60);

        // Passing null removes the pin. Otherwise the transparent pen would be ignored and a blue
        // outline would spoil the comparison with the reference.
        effect.setFixedPen(nullptr);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, 40, 40);
    }
    EXPECT_EQ(pixel(bitmap, 50, 30), wxColour(0, 0, 255));
    // The same hatch as a white hatch brush on a plain graphics DC.
    wxBitmap reference = solidBitmap(60, 60, *wxBLACK);
    {
        wxMemoryDC memory(reference);
        wxGCDC dc(memory);
        fillThroughPlainDC(dc, *wxWHITE, wxRect(0, 0, 40, 40), wxBRUSHSTYLE_CROSSDIAG_HATCH);
    }
    // Only the hatched 40 x 40 corner is compared, since the blue line near x = 50 exists in one
    // bitmap alone.
    const wxImage expected = reference.GetSubBitmap(wxRect(0, 0, 40, 40)).ConvertToImage();
    const wxImage actual = bitmap.GetSubBitmap(wxRect(0, 0, 40, 40)).ConvertToImage();
    EXPECT_EQ(memcmp(actual.GetData(), expected.GetData(), 40 * 40 * 3), 0);
    EXPECT_GT(countPixels(bitmap, *wxBLACK), 400);  // the hatch has gaps
}

TEST_F(EffectDCTest, MaskModeBitmapsDrawTheirCoverage) {
    wxImage half(10, 10);
    half.SetRGB(wxRect(0, 0, 10, 10), 200, 30, 30);
    half.InitAlpha();
    memset(half.GetAlpha(), 128, 100);
    wxBitmap target = createAlphaBitmap(30, 30);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(target);
        dc.setMaskMode(true);
        // Mask mode discards the bitmap's own red and draws its alpha: 128 comes out as grey 128
        // with alpha 128, give or take 1 for rounding.
        dc.DrawBitmap(wxBitmap(half, 32), 0, 0);
        dc.DrawBitmap(solidBitmap(10, 10, *wxRED), 15, 15);  // opaque: a white block
    }
    const wxColour grey = pixel(target, 5, 5);
    EXPECT_NEAR(grey.Red(), 128, 1);
    EXPECT_EQ(grey.Red(), grey.Blue());
    EXPECT_NEAR(grey.Alpha(), 128, 1);
    EXPECT_EQ(pixel(target, 20, 20), *wxWHITE);
    // This point lies between the two bitmaps, which end at 9 and start at 15, so the target must
    // still be transparent there.
    EXPECT_EQ(pixel(target, 12, 12).Alpha(), 0);
}

TEST_F(EffectDCTest, HaloOnlyForTextInTheBackgroundColour) {
    auto render = [](const wxColour& text, bool halo) {
        wxBitmap bitmap = solidBitmap(200, 70, *wxWHITE);
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setHaloText(halo);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        drawBigText(dc, "HIM", text);
        return bitmap;
    };
    const wxBitmap white = render(*wxWHITE, true);
    // The halo is the one source of this mid grey in such numbers, since the text and the
    // background are both white.
    EXPECT_GT(countPixels(white, wxColour(127, 127, 127)), 20);
    EXPECT_GT(countPixels(white, *wxWHITE), 200 * 70 / 2);
    // Without the halo, white text on white leaves the 14000 pixels unchanged.
    EXPECT_EQ(countPixels(render(*wxWHITE, false), *wxWHITE), 200 * 70);

    const wxImage blackWithHalo = render(*wxBLACK, true).ConvertToImage();
    const wxImage blackPlain = render(*wxBLACK, false).ConvertToImage();
    // For text in another colour the halo setting must make no difference, down to the last byte.
    EXPECT_EQ(memcmp(blackWithHalo.GetData(), blackPlain.GetData(), 200 * 70 * 3), 0);
}

TEST_F(EffectDCTest, HaloTextInMaskModeCoversItsHaloToo) {
    // The coverage pass draws every colour white, so it decides by the colour asked for:
    // black halo text over black covers as much as the colour pass draws, halo and all.
    auto coverage = [](bool halo) {
        wxBitmap bitmap = solidBitmap(200, 70, *wxBLACK);
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setMaskMode(true);
        dc.setHaloText(halo);
        // The text colour asked for must equal this background colour to get a halo, although mask
        // mode draws both text and halo in white.
        dc.setBackgroundColour(*wxBLACK);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        drawBigText(dc, "HIM", *wxBLACK);
        return 200 * 70 - countPixels(bitmap, *wxBLACK);
    };
    const int plain = coverage(false);
    EXPECT_GT(plain, 100);
    // The halo must add more than a tenth: with 1000 covered pixels for the plain text, over 1100
    // are needed.
    EXPECT_GT(coverage(true), plain + plain / 10);
}

TEST_F(EffectDCTest, CircularTextBelowRadiusFifteenMarksFull) {
    wxBitmap bitmap = solidBitmap(60, 60, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setCircleText(true, 1);
        dc.setCircleCentre({30, 30});
        dc.setCircleRadius(14);
        drawBigText(dc, "abc", *wxWHITE);
        EXPECT_TRUE(dc.isCircleFull());
        // A larger radius alone does not clear the full state, so the second text is dropped as
        // well and the bitmap stays black.
        dc.setCircleRadius(200);  // still full until the next pass
        drawBigText(dc, "abc", *wxWHITE);
    }
    EXPECT_EQ(countPixels(bitmap, *wxBLACK), 60 * 60);
}

TEST_F(EffectDCTest, CircularTextMovesInwardRingByRing) {
    wxBitmap bitmap = solidBitmap(200, 200, *wxBLACK);
    TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(10)));
    dc.setCircleText(true, 0);
    dc.setCircleCentre({100, 100});
    dc.setCircleRadius(60);
    const int lineHeight = dc.GetTextExtent("W").y;
    // The ring at radius 60 is about 377 pixels long, far too short for 200 wide letters, so the
    // text has to go on in a smaller ring.
    dc.DrawText(wxString('W', 200), 0, 0);
    // Drawing lowers the radius stored in the DC, by at least one line height here; the 0.5 allows
    // for rounding. A caller who wants the outer ring again must set the radius again.
    EXPECT_LT(dc.getCircleRadius(), 60 - lineHeight + 0.5);
    // Continues from the reduced radius and brings more letters than the remaining rings can hold,
    // which marks the circle as full.
    dc.DrawText(wxString('W', 2000), 0, 0);
    EXPECT_TRUE(dc.isCircleFull());
}

TEST_F(EffectDCTest, FontCachingSkipsUnchangedFonts) {
    wxBitmap bitmap = solidBitmap(10, 10, *wxBLACK);
    TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
    const wxFont big(wxFontInfo(30)), small(wxFontInfo(8));
    dc.SetFont(big);
    dc.setFontCaching(true);
    // Caching is switched on while the big font is set, so reading back 8 shows that a different
    // font still gets through.
    dc.SetFont(small);
    EXPECT_EQ(dc.GetFont().GetPointSize(), 8);
    dc.SetFont(wxFont(wxFontInfo(8)));  // the same description: not set again
    EXPECT_TRUE(dc.isFontCaching());
    EXPECT_EQ(dc.GetFont().GetPointSize(), 8);
}

// A DC made over another adopts its mask mode and pins, starts from its
// current transform (user scale included), draws into the same pixels, and
// gives the outer one its own transform back when it goes.
TEST_F(EffectDCTest, NestedDCOnSameBitmap) {
    wxBitmap bitmap = solidBitmap(40, 40, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> outer(bitmap);
        outer.SetUserScale(2, 2);
        {
            TEffectDC<wxGCDC, wxMemoryDC&> inner(outer);
            EXPECT_FALSE(inner.isMaskMode());
            // The shift is scaled by the outer DC's factor of 2, so 10 units become 20 pixels and
            // the red square covers 20 to 30.
            inner.GetGraphicsContext()->Translate(10, 10);
            fillThroughPlainDC(inner, *wxRED, wxRect(0, 0, 5, 5));
        }
        // With the inner DC gone, only the scale applies and the green square covers 0 to 10. If
        // the shift had stayed behind, green would have replaced the red square.
        fillThroughPlainDC(outer, *wxGREEN, wxRect(0, 0, 5, 5));
        outer.setMaskMode(true);
        // Mask mode is adopted when the inner DC is constructed, so the outer DC has to be
        // switched before this line.
        TEffectDC<wxGCDC, wxMemoryDC&> masked(outer);
        EXPECT_TRUE(masked.isMaskMode());
        EXPECT_TRUE(findEffectDC(&masked)->isMaskMode());
    }
    EXPECT_EQ(pixel(bitmap, 25, 25), *wxRED);
    EXPECT_EQ(pixel(bitmap, 8, 8), *wxGREEN);
    EXPECT_EQ(pixel(bitmap, 15, 15), *wxBLACK);

    wxMemoryDC plain(bitmap);
    // An ordinary DC gives null here, and isMaskModeDC answers false for it, so callers may pass a
    // DC of either kind.
    EXPECT_EQ(findEffectDC(&plain), nullptr);
    EXPECT_FALSE(isMaskModeDC(&plain));
}

TEST_F(EffectDCTest, OutlinedTextLinesStackDownwards) {
    wxBitmap bitmap = solidBitmap(120, 120, *wxBLACK);
    int lineHeight = 0;
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.SetFont(wxFont(wxFontInfo(12)));
        lineHeight = dc.GetTextExtent("Ag").y;
        dc.drawOutlinedText("Ag\n\nAg", 10, 10, *wxWHITE, *wxRED);
        // The call leaves the text colour at the inner colour, so a caller has to set its own
        // again before drawing other text.
        EXPECT_EQ(dc.GetTextForeground(), *wxWHITE);
    }
    const wxImage image = bitmap.ConvertToImage();
    auto rowsDrawn = [&](int from, int to) {
        int drawn = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < 120; ++x)
                drawn += pixel(image, x, y) != *wxBLACK;
        return drawn;
    };
    // Two lines (the run of line feeds gives no empty one), outline included.
    EXPECT_GT(rowsDrawn(10, 10 + lineHeight), 0);
    EXPECT_GT(rowsDrawn(10 + lineHeight, 10 + 2 * lineHeight), 0);
    // The two extra rows leave room for the outline. Had the empty line been kept, the second "Ag"
    // would have landed in this range.
    EXPECT_EQ(rowsDrawn(12 + 2 * lineHeight, 120), 0);
    EXPECT_GT(countPixels(bitmap, *wxRED), 0);
}

TEST_F(EffectDCTest, RichTextBufferInMaskModeComesOutWhite) {
    wxRichTextBuffer buffer;
    wxRichTextAttr style;
    style.SetTextColour(wxColour(200, 0, 0));
    style.SetBackgroundColour(wxColour(0, 0, 200));
    style.SetFontSize(20);
    buffer.SetBasicStyle(style);
    buffer.AddParagraph("Mask mode makes every run white");
    wxBitmap bitmap = solidBitmap(300, 120, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setMaskMode(true);
        wxRichTextDrawingContext context(&buffer);
        const wxRect area(0, 0, 300, 120);
        // Layout has to come before Draw, because it breaks the text into lines and gives them
        // their positions. The width is fixed at 300 while the height follows the text.
        buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT);
        buffer.Draw(dc, context, buffer.GetOwnRange(), wxRichTextSelection(), area, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    int white = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 300; ++x) {
            const wxColour c = pixel(image, x, y);
            // The buffer sets red text and a blue background itself, so either colour getting past
            // mask mode would make the channels differ. Grey is accepted because of the
            // antialiased edges.
            ASSERT_TRUE(c.Red() == c.Green() && c.Green() == c.Blue()) << x << "," << y;
            white += c == *wxWHITE;
        }
    EXPECT_GT(white, 100);
}

TEST_F(EffectDCTest, GraphicsContextMaskModeDrawsAlphaAsGrey) {
    wxBitmap bitmap = solidBitmap(40, 40, *wxBLACK);
    {
        TEffectDC<wxGCDC, wxBitmap&> dc(bitmap);
        // Set before the graphics context is created from this DC, so that the context works in
        // mask mode too.
        dc.setMaskMode(true);
        peru::P<TEffectGraphicsContext> context = TEffectGraphicsContext::create(dc);
        ASSERT_TRUE(context);
        // The brush is converted here: its red is dropped and its alpha of 64 over black gives
        // grey 64. The rectangle drawn through getContext() then uses the converted brush.
        context->setBrush(wxBrush(wxColour(255, 0, 0, 64)));
        context->setPen(*wxTRANSPARENT_PEN);
        context->getContext()->DrawRectangle(0, 0, 20, 20);
        context->drawBitmap(solidBitmap(10, 10, *wxRED), 25, 25, 10, 10);
        wxImage clear(5, 5);
        clear.InitAlpha();
        memset(clear.GetAlpha(), 0, 25);
        context->drawBitmap(wxBitmap(clear, 32), 0, 30, 5, 5);  // nothing visible
    }
    EXPECT_EQ(pixel(bitmap, 2, 32), *wxBLACK);
    EXPECT_EQ(pixel(bitmap, 10, 10), wxColour(64, 64, 64));
    EXPECT_EQ(pixel(bitmap, 28, 28), *wxWHITE);  // opaque bitmap: a block at (24, 24)
    EXPECT_EQ(pixel(bitmap, 24, 24), *wxWHITE);
    // The bitmap drawn at 25 with a size of 10 ends at 35, so this pixel lies just outside the
    // white block.
    EXPECT_EQ(pixel(bitmap, 36, 36), *wxBLACK);
}

}  // namespace
}  // namespace graphics
