// Text pictures: sizes, colours and the alpha the mask gives them.
#include "peru/wxutil/text_bitmaps.h"

#include <set>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "peru/wxutil/round_corners.h"
#include "support/gui_app.h"

namespace wxutil {
namespace {

class CTextBitmapsTest : public ::testing::Test {
protected:
    // The toolkit is started once for all tests of the suite, before the first fixture is built.
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }

    wxFont font() const {
        return wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans"));
    }
    wxSize extentOf(const wxString& text, wxCoord* lineHeight = nullptr) {
        // A memory DC needs a selected bitmap before it can measure. One pixel is enough because
        // nothing is drawn.
        wxBitmap scratch(1, 1, 24);
        wxMemoryDC dc(scratch);
        dc.SetFont(font());
        wxCoord width, height;
        dc.GetMultiLineTextExtent(text, &width, &height, lineHeight);
        return wxSize(width, height);
    }
    // The set of distinct alpha values shows at once whether a picture has partly covered pixels.
    static std::set<int> alphas(const wxImage& image) {
        std::set<int> found;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                found.insert(image.GetAlpha(x, y));
        return found;
    }
    static int countAlpha(const wxImage& image, int alpha) {
        int count = 0;
        // Each comparison adds 0 or 1.
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetAlpha(x, y) == alpha;
        return count;
    }
};

TEST_F(CTextBitmapsTest, TextPixelsAreCoveredOrEmpty) {
    wxImage image =
        renderTextBitmap(font(), wxColour(10, 120, 250), 180, "Ag\n\nB").ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // The size is measured from the full text with its empty line, although the drawing leaves
    // that line out.
    EXPECT_EQ(image.GetSize(), extentOf("Ag\n\nB"));
    // Just two values: the requested alpha where a glyph covers the pixel and 0 elsewhere, so
    // there is no antialiasing.
    EXPECT_EQ(alphas(image), (std::set<int>{0, 180}));
    EXPECT_GT(countAlpha(image, 180), 40);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y)) {
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                          wxColour(10, 120, 250));
            }
    // The empty line is dropped: the second line ("B") sits right below the
    // first, so the picture's lower part is empty.
    wxCoord lineHeight = 0;
    extentOf("Ag", &lineHeight);
    int lowest = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y))
                lowest = y;
    // Two lines fill the rows from 0 to 2 * lineHeight - 1. Had the empty line been kept, "B"
    // would stand in the third line and reach below that.
    EXPECT_LT(lowest, 2 * lineHeight + 1);
}

TEST_F(CTextBitmapsTest, OutlinedTextIsLargerAndCarriesBothColours) {
    wxImage plain = renderTextBitmap(font(), *wxBLACK, 255, "Hi").ConvertToImage();
    wxImage image = makeTextBitmap(font(), 200, "Hi").ConvertToImage();
    // The outline needs one pixel on each side, hence 2 more in width and height.
    EXPECT_EQ(image.GetSize(), extentOf("Hi") + wxSize(2, 2));
    EXPECT_EQ(alphas(image), (std::set<int>{0, 200}));
    EXPECT_GT(countAlpha(image, 200), countAlpha(plain, 255));  // the outline adds pixels
    bool outline = false, text = false;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Fully transparent pixels are skipped, as their colour is never seen and must not
            // count as outline or text.
            if (!image.GetAlpha(x, y))
                continue;
            wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            outline = outline || c == wxColour(200, 200, 200);
            text = text || c == *wxBLACK;
        }
    EXPECT_TRUE(outline);
    EXPECT_TRUE(text);
}

TEST_F(CTextBitmapsTest, AnEmptyTextGivesATransparentPixel) {
    wxImage image = renderTextBitmap(font(), *wxBLACK, 255, "").ConvertToImage();
    // An empty text has no width, and a bitmap can't be 0 pixels wide, so one column remains.
    EXPECT_EQ(image.GetWidth(), 1);  // one line high
    EXPECT_EQ(alphas(image), (std::set<int>{0}));
}

TEST_F(CTextBitmapsTest, GlowSpreadsAroundTheText) {
    wxBitmap textBitmap, glowBitmap;
    makeGlowTextBitmaps(font(), "Glow", *wxWHITE, wxColour(255, 200, 0), 2.0, textBitmap,
                        glowBitmap);
    wxImage text = textBitmap.ConvertToImage(), glow = glowBitmap.ConvertToImage();
    // For a radius of 2.0 the text gets a margin of 5 pixels on every side, which leaves the glow
    // room to spread. Both pictures share the size so that they can be laid over each other.
    EXPECT_EQ(text.GetSize(), extentOf("Glow") + wxSize(10, 10));
    EXPECT_EQ(glow.GetSize(), text.GetSize());
    // Antialiased: full, empty and partly covered pixels.
    EXPECT_GT(countAlpha(text, 255), 0);
    EXPECT_GT(alphas(text).size(), 3u);
    // Full and empty pixels together are fewer than all pixels, so some must be partly covered.
    EXPECT_EQ(countAlpha(text, 0) + countAlpha(text, 255) < text.GetWidth() * text.GetHeight(),
              true);

    // The expected glow is worked out independently: the text picture blurred by the same radius,
    // its alpha doubled and capped at 255. A blurred alpha of 100 gives 200, and 150 gives 255
    // instead of 300.
    wxImage blurred = text.Blur(2);
    int glowing = 0;
    for (int y = 0; y < glow.GetHeight(); ++y)
        for (int x = 0; x < glow.GetWidth(); ++x) {
            const int expected = std::min(255, blurred.GetAlpha(x, y) * 2);
            ASSERT_EQ(glow.GetAlpha(x, y), expected) << x << "," << y;
            if (expected) {
                ++glowing;
                ASSERT_EQ(wxColour(glow.GetRed(x, y), glow.GetGreen(x, y), glow.GetBlue(x, y)),
                          wxColour(255, 200, 0));
            }
        }
    // The right side is the number of text pixels that aren't fully transparent, so the glow must
    // reach beyond the text itself.
    EXPECT_GT(glowing, text.GetWidth() * text.GetHeight() - countAlpha(text, 0));
}

TEST_F(CTextBitmapsTest, RoundCornersAreTransparent) {
    wxImage source(40, 30);
    source.SetRGB(wxRect(0, 0, 40, 30), 30, 60, 90);
    wxImage image = roundCorners(wxBitmap(source), 8).ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(40, 30));
    // In a 40 x 30 picture the last column is 39 and the last row 29.
    for (wxPoint corner : {wxPoint(0, 0), wxPoint(39, 0), wxPoint(0, 29), wxPoint(39, 29)})
        EXPECT_EQ(image.GetAlpha(corner.x, corner.y), 0) << corner.x << "," << corner.y;
    EXPECT_EQ(image.GetAlpha(20, 15), 255);
    // The middle of the top edge stays opaque: only the corners are cut, not the whole border.
    EXPECT_EQ(image.GetAlpha(20, 0), 255);
    EXPECT_EQ(image.GetRed(20, 15), 30);
}

}  // namespace
}  // namespace wxutil
