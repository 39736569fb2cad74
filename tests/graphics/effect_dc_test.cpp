// Effect device contexts: the effects act on calls made through a plain
// wxDC&, over bitmaps, paint DCs and other effect DCs.
#include "graphics/effect_dc.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "support/gui_app.h"

namespace graphics {
namespace {

class EffectDCTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }
};

}  // namespace
}  // namespace graphics

// Readable colours in failure messages.
void PrintTo(const wxColour& colour, std::ostream* out) {
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue())
         << ", " << int(colour.Alpha()) << ")";
}

namespace graphics {
namespace {

wxBitmap solidBitmap(int w, int h, const wxColour& colour) {
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 24);
}

wxColour pixel(const wxBitmap& bitmap, int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
                    image.HasAlpha() ? image.GetAlpha(x, y) : 255);
}

void fillThroughPlainDC(wxDC& dc, const wxColour& colour, const wxRect& rect) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

TEST_F(EffectDCTest, GreyscaleActsThroughPlainDC) {
    wxBitmap bitmap = solidBitmap(20, 20, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
        dc.setGreyscale(true);
        fillThroughPlainDC(dc, wxColour(200, 100, 50), wxRect(0, 0, 20, 20));
    }
    EXPECT_EQ(pixel(bitmap, 10, 10), wxColour(124, 124, 124));
}

// A DC made over another starts from its current transform (user scale
// included), draws into the same pixels, and gives the outer one its own
// transform back when it goes.
TEST_F(EffectDCTest, NestedDCOnSameBitmapKeepsOuterScale) {
    wxBitmap bitmap = solidBitmap(40, 40, *wxBLACK);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> outer(bitmap);
        outer.SetUserScale(2, 2);
        {
            TEffectDC<wxGCDC, wxMemoryDC&> inner(outer);
            inner.GetGraphicsContext()->Translate(10, 10);
            fillThroughPlainDC(inner, *wxRED, wxRect(0, 0, 5, 5));
        }
        fillThroughPlainDC(outer, *wxGREEN, wxRect(0, 0, 5, 5));
    }
    EXPECT_EQ(pixel(bitmap, 25, 25), *wxRED);
    EXPECT_EQ(pixel(bitmap, 8, 8), *wxGREEN);
    EXPECT_EQ(pixel(bitmap, 15, 15), *wxBLACK);
}

}  // namespace
}  // namespace graphics
