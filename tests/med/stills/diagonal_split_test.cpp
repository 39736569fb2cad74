// The still of two overlapping items: each side's colour and the seam's alphas over
// black, on a small fixture whose diagonal falls on known columns.
#include "med/stills/diagonal_split.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include "support/gui_app.h"

namespace med {
namespace {

class CDiagonalSplitTest : public lumi_test::CGuiTest {};

wxBitmap filled(int width, int height, unsigned char red, unsigned char green, unsigned char blue) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    return wxBitmap(image);
}

TEST_F(CDiagonalSplitTest, FirstLowerLeftSecondUpperRightDarkSeam) {
    const wxBitmap split =
        composeDiagonalSplit(filled(100, 50, 200, 0, 0), filled(100, 50, 0, 0, 200));
    ASSERT_EQ(wxSize(100, 50), split.GetSize());
    EXPECT_EQ(24, split.GetDepth());
    const wxImage image = split.ConvertToImage();
    // Row 25: the seam centres on column 100 × 25 / 50 = 50.
    struct SCase {
        int x;
        int red;
        int blue;
    } cases[] = {
        {10, 200, 0},              // the first picture
        {43, 200, 0},              // left of the seam
        {44, 200 * 180 / 255, 0},  // alpha 180
        {45, 200 * 90 / 255, 0},   // alpha 90
        {46, 200 * 90 / 255, 0},
        {47, 0, 0},  // alpha 0 from c - 3 to c + 2
        {50, 0, 0},
        {52, 0, 0},
        {53, 0, 200 * 90 / 255},
        {54, 0, 200 * 90 / 255},
        {55, 0, 200 * 180 / 255},
        {56, 0, 200},  // the second picture
        {90, 0, 200},
    };
    for (const SCase& c : cases) {
        EXPECT_NEAR(c.red, image.GetRed(c.x, 25), 2) << "column " << c.x;
        EXPECT_NEAR(c.blue, image.GetBlue(c.x, 25), 2) << "column " << c.x;
    }
    // The top row starts with the seam at column 0, the bottom row ends in the first.
    EXPECT_EQ(0, image.GetRed(0, 0));
    EXPECT_EQ(200, image.GetBlue(20, 0));
    EXPECT_EQ(200, image.GetRed(80, 49));
}

}  // namespace
}  // namespace med
