// The bitmap button: presses and clicks from mouse events, the pictures it
// paints by state (judged by pixels), the badge, and the fade thread, which
// must never outlive its button.
#include "graphics/components/bitmap_button.h"

#include <chrono>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

wxBitmap solid(int w, int h, const wxColour& colour, bool alpha = false) {
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    if (alpha) {
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), w * h, 255);
    }
    return wxBitmap(image);
}

wxColour pixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}


const wxColour kNormal(200, 100, 40);
const wxColour kHover(40, 200, 100);
const wxColour kPressed(100, 40, 200);
const wxColour kBackground(250, 250, 250);

class BitmapButtonTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxDefaultPosition, wxSize(200, 200));
        // A panel between: a frame stretches a sole child over its area.
        m_panel = new wxPanel(m_frame);
        m_panel->SetBackgroundColour(kBackground);
        m_frame->Show();
        m_button = makeButton(solid(32, 32, kNormal), solid(32, 32, kHover, true),
                              solid(32, 32, kPressed));
        m_button->Bind(wxEVT_COMMAND_BUTTON_CLICKED, [this](wxCommandEvent&) { ++m_clicks; });
    }
    void TearDown() override {
        m_frame->Destroy();
        peru::testing::drainMainLoop();
    }

    CBitmapButton* makeButton(const wxBitmap& normal, const wxBitmap& hover,
                              const wxBitmap& pressed) {
        auto* button = new CBitmapButton(m_panel, 77, wxEmptyString, normal, hover, pressed,
                                         wxPoint(0, 0), wxSize(40, 40));
        button->setAnimated(true);
        return button;
    }

    void mouse(wxEventType type, int x, int y, bool leftDown = false) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetLeftDown(leftDown);
        event.SetEventObject(m_button);
        m_button->GetEventHandler()->ProcessEvent(event);
    }

    wxImage painted(CBitmapButton* button) {
        wxBitmap bitmap(40, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            button->paint(dc);
        }
        return bitmap.ConvertToImage();
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    CBitmapButton* m_button = nullptr;
    int m_clicks = 0;
};

TEST_F(BitmapButtonTest, ReleasingOutsideSendsNoClickAndBackInsideOne) {
    mouse(wxEVT_LEFT_DOWN, 10, 10, true);
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kPressed);
    mouse(wxEVT_LEAVE_WINDOW, 60, 10, true);
    EXPECT_EQ(m_button->getPressCountForTesting(), 0);
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kNormal);
    mouse(wxEVT_LEFT_UP, 60, 10);
    EXPECT_EQ(m_clicks, 0);

    mouse(wxEVT_LEFT_DOWN, 10, 10, true);
    mouse(wxEVT_LEAVE_WINDOW, 60, 10, true);
    mouse(wxEVT_ENTER_WINDOW, 10, 10, true);
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kPressed);
    mouse(wxEVT_LEFT_UP, 10, 10);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_button->getPressCountForTesting(), 0);
    // Hovering now: the hover picture.
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kHover);
}

TEST_F(BitmapButtonTest, ADoubleClickIsASecondPressAndOneClick) {
    mouse(wxEVT_LEFT_DOWN, 10, 10, true);
    mouse(wxEVT_LEFT_UP, 10, 10);
    mouse(wxEVT_LEFT_DCLICK, 10, 10, true);
    EXPECT_EQ(m_button->getPressCountForTesting(), 1);
    mouse(wxEVT_LEFT_DOWN, 10, 10, true);
    EXPECT_EQ(m_button->getPressCountForTesting(), 2);
    mouse(wxEVT_LEFT_UP, 10, 10);
    EXPECT_EQ(m_button->getPressCountForTesting(), 0);
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(BitmapButtonTest, AButtonMissingAPicturePaintsNothing) {
    auto* noHover = makeButton(solid(32, 32, kNormal), wxBitmap(), solid(32, 32, kPressed));
    auto* noPressed = makeButton(solid(32, 32, kNormal), solid(32, 32, kHover), wxBitmap());
    EXPECT_EQ(pixelOf(painted(noHover), 20, 20), *wxBLACK);
    EXPECT_EQ(pixelOf(painted(noPressed), 1, 1), *wxBLACK);
    EXPECT_EQ(pixelOf(painted(m_button), 1, 1), kBackground);
}

TEST_F(BitmapButtonTest, ADisabledButtonShowsTheDarkenedPicture) {
    m_button->Disable();
    const wxColour shown = pixelOf(painted(m_button), 20, 20);
    // The darkened picture over the normal one, mask-less: half of each channel.
    EXPECT_EQ(shown, wxColour(100, 50, 20));
}

TEST_F(BitmapButtonTest, TheBadgeShowsOnlyWithPictureAndNumberAndGrowsForWideNumbers) {
    const wxColour badgeColour(0, 0, 255);
    // The picture is at (4, 4), 32 wide; the badge ends 4 px inside it.
    // A 24 px badge: its top-left corner, away from the number.
    auto badgePixel = [&] { return pixelOf(painted(m_button), 4 + 32 - 4 - 23, 4 + 32 - 4 - 23); };
    m_button->setState(3);
    EXPECT_EQ(badgePixel(), kNormal);
    m_button->setBitmap(solid(24, 24, badgeColour));
    m_button->setState(0);
    EXPECT_EQ(badgePixel(), kNormal);
    m_button->setState(3);
    EXPECT_EQ(badgePixel(), badgeColour);

    // An invalid picture removes the badge.
    m_button->setBitmap(wxBitmap());
    EXPECT_EQ(badgePixel(), kNormal);

    m_button->setBitmap(solid(4, 4, badgeColour));
    m_button->setState(12345);
    const wxImage wide = painted(m_button);
    // The badge became a square wider than the number: its top-left corner
    // moved left and up by the same amount.
    int left = 40, top = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (pixelOf(wide, x, y) == badgeColour) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    EXPECT_LT(left, 4 + 32 - 4 - 4);
    EXPECT_EQ(32 + 4 - 4 - left, 32 + 4 - 4 - top);
}

TEST_F(BitmapButtonTest, AnimateStartsOneAnimatorThatFadesTheHoverPictureIn) {
    EXPECT_EQ(m_button->animate(true), 0);
    auto* first = m_button->getAnimatorForTesting();
    EXPECT_EQ(m_button->animate(true), 0);
    EXPECT_EQ(m_button->getAnimatorForTesting(), first);

    mouse(wxEVT_ENTER_WINDOW, 10, 10);
    EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return first->getValue() >= 1.0; }));
    EXPECT_EQ(first->getStep(), 0.0);
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kHover);
    mouse(wxEVT_LEAVE_WINDOW, 60, 10);
    EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return first->getValue() <= 0.0; }));
    EXPECT_EQ(pixelOf(painted(m_button), 20, 20), kNormal);

    EXPECT_EQ(m_button->animate(false), 0);
    EXPECT_EQ(m_button->getAnimatorForTesting(), nullptr);
}

}  // namespace
}  // namespace graphics::components
