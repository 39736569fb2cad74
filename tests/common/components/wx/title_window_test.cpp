// The title strip's composition, checked on the composed pixels.
#include "common/components/wx/title_window.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "button_pictures.h"
#include "support/gui_app.h"

namespace {

using namespace common::components::wx;
using namespace common_wx_test;

// All six colours differ, so one pixel is enough to tell which piece lies on top at a given place.
const wxColour kLeft(200, 0, 0);
const wxColour kRight(0, 200, 0);
const wxColour kTile(0, 0, 200);
const wxColour kIcon(200, 0, 200);
const wxColour kBackgroundLeft(220, 220, 0);
const wxColour kBackgroundRight(0, 220, 220);

class CTitleWindowTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "titles");
        m_title = new CTitleWindow(m_frame, wxID_ANY);
        m_title->SetSize(100, 30);
        // Two halves of 25 pixels. Where their border lands after stretching tells both the width
        // the picture was stretched to and the column it starts from.
        wxImage background(50, 30);
        background.SetRGB(wxRect(0, 0, 25, 30), kBackgroundLeft.Red(), kBackgroundLeft.Green(),
                          kBackgroundLeft.Blue());
        background.SetRGB(wxRect(25, 0, 25, 30), kBackgroundRight.Red(), kBackgroundRight.Green(),
                          kBackgroundRight.Blue());
        m_background = wxBitmap(background, 24);
    }
    void TearDown() override { m_frame->Destroy(); }

    // Calls the window's own paint on an off-screen picture 100 pixels wide, so the frame need not
    // be shown. Pass the height when the window is not 30 high.
    wxImage paint(int height = 30) {
        return renderToImage(100, height, [&](wxDC& dc) { m_title->paint(dc); });
    }

    wxFrame* m_frame = nullptr;
    CTitleWindow* m_title = nullptr;
    // The widths fit a strip of 100: the left piece covers columns 0 to 19, the right one 90 to
    // 99, and the 70 columns between them hold exactly ten tiles of 7.
    wxBitmap m_left = solidBitmap(20, 30, kLeft);
    wxBitmap m_right = solidBitmap(10, 30, kRight);
    wxBitmap m_tile = solidBitmap(7, 30, kTile);
    wxBitmap m_icon = solidBitmap(6, 6, kIcon);
    wxBitmap m_background;
};

TEST_F(CTitleWindowTest, ComposesLeftTilesRightAndIcon) {
    m_title->setLeftBitmap(&m_left);
    m_title->setBackground(&m_background, false);
    m_title->setTileBitmap(&m_tile);
    m_title->setRightBitmap(&m_right);
    m_title->setIcon(&m_icon);
    m_title->SetSize(100, 30);
    const wxImage image = paint();
    EXPECT_TRUE(hasColour(image, 0, 15, kLeft));
    EXPECT_TRUE(hasColour(image, 19, 15, kLeft));
    EXPECT_TRUE(hasColour(image, 20, 15, kTile)) << "tiles start at the left piece's edge";
    EXPECT_TRUE(hasColour(image, 89, 15, kTile)) << "and reach the right piece";
    EXPECT_TRUE(hasColour(image, 90, 2, kRight));
    EXPECT_TRUE(hasColour(image, 99, 2, kRight));
    // The 6 x 6 icon covers columns 94 to 99 and, centred in 30 rows, rows (30 - 6) / 2 = 12 to
    // 17. Rows 11 and 18 therefore still show the right piece.
    EXPECT_TRUE(hasColour(image, 94, 12, kIcon)) << "at the right edge, centred";
    EXPECT_TRUE(hasColour(image, 99, 17, kIcon));
    EXPECT_TRUE(hasColour(image, 99, 11, kRight));
    EXPECT_TRUE(hasColour(image, 99, 18, kRight));
}

// Column 55 tells the two modes apart. Stretched over 100 pixels, the colours meet at column 50,
// so 55 has the right colour. Stretched over the 80 pixels after the left piece, they meet at 20 +
// 40 = 60, so 55 has the left one.
TEST_F(CTitleWindowTest, BackgroundStartsAfterTheLeftPieceWhenAsked) {
    m_title->setLeftBitmap(&m_left);
    m_title->SetSize(100, 30);
    m_title->setBackground(&m_background, false);
    EXPECT_TRUE(hasColour(paint(), 55, 15, kBackgroundRight)) << "stretched over 100 pixels";
    m_title->setBackground(&m_background, true);
    const wxImage after = paint();
    EXPECT_TRUE(hasColour(after, 55, 15, kBackgroundLeft)) << "stretched over 80 pixels from 20";
    EXPECT_TRUE(hasColour(after, 61, 15, kBackgroundRight));
    EXPECT_TRUE(hasColour(after, 19, 15, kLeft));
}

TEST_F(CTitleWindowTest, TitleAtEightAndSubtitleFourPixelsBelowIt) {
    // Black text on plain white makes every dark pixel part of a text, which is what the pixel
    // searches below rely on.
    wxBitmap white = solidBitmap(100, 60, *wxWHITE);
    m_title->setBackground(&white, false);
    m_title->SetSize(100, 60);
    m_title->setTitleColour(*wxBLACK);
    m_title->setSubtitleColour(*wxBLACK);
    m_title->setTitle("Title");
    wxImage image = paint(60);
    const wxPoint title = firstPixel(image, [&](int x, int y) { return isDark(image, x, y); });
    wxBitmap pixel(1, 1);
    // A memory DC needs a bitmap selected into it before it can measure text. One pixel is enough.
    wxMemoryDC measure(pixel);
    measure.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int titleHeight = measure.GetCharHeight();
    // A range, because the ink of a letter begins somewhere inside its line and not exactly at the
    // top.
    EXPECT_GE(title.y, 8);
    EXPECT_LT(title.y, 8 + titleHeight);
    EXPECT_GE(leftmostDarkColumn(image), 8);
    EXPECT_LE(leftmostDarkColumn(image), 10);

    // With the title emptied, the first dark pixel belongs to the subtitle. Its place still counts
    // the title's line: with a line height of 16 it may start no higher than 8 + 16 + 4 = 28.
    m_title->setTitle("");
    m_title->setSubtitle("Sub");
    image = paint(60);
    const wxPoint subtitle = firstPixel(image, [&](int x, int y) { return isDark(image, x, y); });
    EXPECT_GE(subtitle.y, 8 + titleHeight + 4);
}

TEST_F(CTitleWindowTest, MissingOrEmptyTilesAreSkipped) {
    m_title->setLeftBitmap(&m_left);
    m_title->setRightBitmap(&m_right);
    m_title->SetSize(100, 30);
    const wxImage untiled = paint();
    EXPECT_TRUE(hasColour(untiled, 99, 15, kRight));
    EXPECT_TRUE(hasColour(untiled, 19, 15, kLeft));
    // A bitmap object without a picture, as opposed to no bitmap at all. Setting it must leave the
    // image exactly as it was before.
    wxBitmap empty;
    m_title->setTileBitmap(&empty);
    EXPECT_TRUE(sameImages(paint(), untiled));
}

TEST_F(CTitleWindowTest, WithoutBitmapsItDrawsARectangle) {
    const wxImage image = paint();
    // Nothing is composed when no bitmap was set, so paint has to manage with a null composed
    // bitmap.
    EXPECT_EQ(m_title->getComposedBitmap(), nullptr);
    EXPECT_TRUE(isDark(image, 0, 0)) << "the default pen's outline";
    EXPECT_TRUE(hasColour(image, 50, 15, *wxWHITE));
}

}  // namespace
