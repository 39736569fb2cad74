// The timeline's item strips: where the tiles of a thumbnail go, what the drawn strip shows
// (tiles, separators, label, clear corners) and the duration label's text.
#include "med/stills/strip_bitmap.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "med/stills/duration_label.h"
#include "support/gui_app.h"

namespace med {
namespace {

class CStripBitmapTest : public lumi_test::CGuiTest {};

TEST_F(CStripBitmapTest, TileLayouts) {
    const struct {
        wxSize base;
        int width, height;
        double aspect;
        int count, tileWidth, tileHeight, top;
    } cases[] = {
        // A 4:3 thumbnail along a 300 x 50 strip of a 16:9 show: 67 wide fitted, four of
        // them, 8 pixels to share.
        {{40, 30}, 300, 50, 16.0 / 9.0, 4, 76, 55, -2},
        {{40, 30}, 268, 50, 16.0 / 9.0, 4, 68, 51, 0},
        // Wider than the strip: one tile across its whole width.
        {{160, 30}, 100, 50, 16.0 / 9.0, 1, 101, 20, 15},
        {{40, 30}, 60, 50, 16.0 / 9.0, 1, 61, 46, 2},
        // A tile narrower than half a pixel: none.
        {{1, 200}, 300, 50, 16.0 / 9.0, 0, 0, 0, 0},
        {{0, 30}, 300, 50, 16.0 / 9.0, 0, 0, 0, 0},
        // Without an aspect value, the thumbnail's own shape.
        {{40, 30}, 300, 50, 0, 4, 76, 57, -3},
    };
    for (const auto& c : cases) {
        const STileLayout layout = stripTileLayout(c.base, c.width, c.height, c.aspect);
        const std::string name = std::to_string(c.base.x) + "x" + std::to_string(c.base.y) +
                                 " along " + std::to_string(c.width);
        EXPECT_EQ(c.count, layout.count) << name;
        if (c.count > 0) {
            EXPECT_EQ(wxSize(c.tileWidth, c.tileHeight), layout.size) << name;
            EXPECT_EQ(c.top, layout.top) << name;
        }
    }
}

TEST_F(CStripBitmapTest, StripShowsTilesSeparatorsLabelAndClearCorners) {
    wxImage green(40, 30);
    green.SetRGB(wxRect(0, 0, 40, 30), 0, 200, 0);
    const wxBitmap thumbnail(green);
    const wxImage strip =
        createStripBitmap(&thumbnail, 300, 50, 12.5, 16.0 / 9.0)->ConvertToImage();
    ASSERT_EQ(wxSize(300, 50), strip.GetSize());
    ASSERT_TRUE(strip.HasAlpha());
    EXPECT_EQ(0, strip.GetAlpha(0, 0));  // the rounded corner
    // Inside a tile: its colour, opaque.
    EXPECT_EQ(255, strip.GetAlpha(40, 30));
    EXPECT_EQ(200, strip.GetGreen(40, 30));
    // The separator before the second tile at x 76: darker, then lighter, than the tile.
    EXPECT_LT(strip.GetGreen(75, 30), 150);
    EXPECT_GT(strip.GetRed(76, 30), 50);
    EXPECT_EQ(200, strip.GetGreen(80, 30));
    // The label at (4, 4) brightens some of its pixels.
    int bright = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 40; ++x)
            bright += strip.GetRed(x, y) > 200 ? 1 : 0;
    EXPECT_GT(bright, 5);

    // Without tiles: clear inside its frame.
    const wxImage empty = createStripBitmap(nullptr, 300, 50, 12.5, 16.0 / 9.0)->ConvertToImage();
    EXPECT_EQ(0, empty.GetAlpha(150, 25));
}

TEST_F(CStripBitmapTest, DurationLabelTexts) {
    const wxString longText = "Holidays by the sea with all the family and friends";
    const struct {
        double seconds;
        wxString text;
        int limit;
        wxString expected;
    } cases[] = {
        {12.5, "", 0, "12.5s"},
        {12.46, "", 0, "12.5s"},
        {5, "", 300, "5.0s"},
        {12.5, "Sea", 300, "12.5s - Sea"},
        {12.5, "Sea\nSky", 0, "12.5s - Se..."},   // a second line shortens the first
        {12.5, "\nSky", 300, "12.5s"},            // an empty first line
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, makeDurationLabelText(c.seconds, c.text, c.limit)) << c.text;
    // Wrapped to a narrow label: the first words, shortened.
    const wxString shortened = makeDurationLabelText(12.5, longText, 160);
    EXPECT_TRUE(shortened.StartsWith("12.5s - Holidays")) << shortened;
    EXPECT_TRUE(shortened.EndsWith("...")) << shortened;
    EXPECT_LT(shortened.length(), longText.length());
}

}  // namespace
}  // namespace med
