// The scale modes of movie pictures, judged by the pixels drawn: a 16:9
// picture with a blue left and a green right edge around red, into
// rectangles of other shapes placed away from the target's corner.
#include "authed/data/draw_scaled_bitmap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/effect_graphics_context.h"
#include "graphics/pixels.h"
#include "support/gui_app.h"

namespace authed::data {
namespace {

/// 160 by 90: 20 columns of blue, 120 of red, 20 of green.
wxBitmap edgedPicture() {
    wxImage image(160, 90);
    image.SetRGB(wxRect(0, 0, 160, 90), 255, 0, 0);
    image.SetRGB(wxRect(0, 0, 20, 90), 0, 0, 255);
    image.SetRGB(wxRect(140, 0, 20, 90), 0, 255, 0);
    return wxBitmap(image, 24);
}

struct SProbe {
    int x, y;  // relative to the rectangle's corner
    wxColour colour;
};

class DrawScaledBitmapTest : public lumi_test::CGuiTest {};

TEST_F(DrawScaledBitmapTest, FitsCropsOrSkipsByMode) {
    constexpr int kOffset = 10;  // the rectangle's corner in the target
    const wxColour black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255),
        green(0, 255, 0);
    const struct {
        int mode;
        int width, height;
        std::vector<SProbe> probes;
    } cases[] = {
        // Whole picture, 0.75 times, centred with black bars above and below.
        {0,
         120,
         90,
         {{60, 5, black}, {60, 85, black}, {60, 45, red}, {5, 45, blue}, {115, 45, green}}},
        // As high as the rectangle, black bars left and right.
        {1,
         320,
         90,
         {{10, 45, black}, {310, 45, black}, {90, 45, blue}, {160, 45, red}, {230, 45, green}}},
        // Cropped 20 columns each side and stretched over all: only red.
        {2, 120, 90, {{1, 45, red}, {118, 45, red}, {60, 1, red}, {60, 88, red}}},
        // On a wider rectangle rows are cropped and the edges stay.
        {2, 320, 90, {{5, 45, blue}, {160, 45, red}, {315, 45, green}}},
        // Unknown mode: nothing at all.
        {3, 120, 90, {{60, 45, white}, {5, 45, white}, {60, 5, white}}},
    };
    for (const auto& c : cases) {
        wxBitmap target(c.width + 2 * kOffset, c.height + 2 * kOffset, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            peru::P<graphics::TEffectGraphicsContext> context =
                graphics::TEffectGraphicsContext::create(dc);
            ASSERT_TRUE(context);
            drawScaledBitmap(*context, graphics::SRect(kOffset, kOffset, c.width, c.height),
                             edgedPicture(), c.mode);
        }
        const wxImage image = target.ConvertToImage();
        const std::string label = "mode " + std::to_string(c.mode) + " in " +
                                  std::to_string(c.width) + "x" + std::to_string(c.height);
        for (const SProbe& probe : c.probes)
            EXPECT_EQ(graphics::pixel(image, kOffset + probe.x, kOffset + probe.y), probe.colour)
                << label << " at " << probe.x << "," << probe.y;
        // Outside the rectangle nothing changes.
        EXPECT_EQ(graphics::pixel(image, kOffset / 2, kOffset / 2), white) << label;
        EXPECT_EQ(graphics::pixel(image, c.width + kOffset * 3 / 2, c.height + kOffset * 3 / 2),
                  white)
            << label;
    }
}

TEST_F(DrawScaledBitmapTest, AnEmptyPictureDrawsNothing) {
    wxBitmap target(40, 30, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        peru::P<graphics::TEffectGraphicsContext> context =
            graphics::TEffectGraphicsContext::create(dc);
        for (int mode : {0, 1, 2})
            drawScaledBitmap(*context, graphics::SRect(0, 0, 40, 30), wxBitmap(), mode);
    }
    EXPECT_EQ(graphics::countPixels(target, *wxWHITE), 40 * 30);
}

}  // namespace
}  // namespace authed::data
