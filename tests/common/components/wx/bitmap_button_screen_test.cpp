// A skinned button on the screen of the test's X server, hovered, pressed
// and clicked with the toolkit's input simulator (XTest). What the screen
// shows is grabbed and compared with the memory rendering of the same state
// and with a reviewed reference picture.
#include "common/components/wx/bitmap_button.h"

#include <chrono>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "button_pictures.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace bitmap_button_screen_test {
namespace {

using namespace common::components::wx;
using namespace common_wx_test;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

constexpr int kWidth = 140;
constexpr int kHeight = 40;

wxBitmap* tintedGradient(int red) {
    wxImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.SetRGB(x, y, red, 40 + y * 3, 90 + x);
    return new wxBitmap(image, 24);
}

class CBitmapButtonScreenTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        m_frame = new wxFrame(nullptr, wxID_ANY, "screen", wxPoint(40, 40), wxSize(320, 200));
        m_frame->SetBackgroundColour(*wxWHITE);
        m_skinned = new CBitmapButton(m_frame, wxID_ANY, "", wxPoint(20, 20));
        m_skinned->SetBackgroundColour(*wxWHITE);
        m_skinned->setStateBackground(kButtonNormal, tintedGradient(30), true);
        m_skinned->setStateBackground(kButtonHover, tintedGradient(160), true);
        m_skinned->setStateBackground(kButtonPressed, tintedGradient(250), true);
        m_skinned->setStateIcon(kButtonNormal, solidBitmap(16, 16, wxColour(250, 220, 0)),
                                wxPoint(8, 0), kIconCentreVertical);
        m_skinned->setTextBesideIcon(true);
        m_skinned->setStateTextMargins(kButtonNormal, wxPoint(8, 0), wxPoint(4, 0));
        m_skinned->setStateFont(kButtonNormal, wxFont(wxFontInfo(11).FaceName("DejaVu Sans")));
        m_skinned->setStateForegroundColour(kButtonNormal, *wxWHITE);
        m_skinned->setStateText(kButtonNormal, "&Play");
        m_native = new CBitmapButton(m_frame, wxID_ANY, "Native", wxPoint(20, 100),
                                     wxSize(kWidth, kHeight));
        m_skinned->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_skinnedClicks; });
        m_native->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_nativeClicks; });
        m_frame->Show();
        ASSERT_TRUE(runMainLoopUntil([this] { return m_frame->IsShownOnScreen(); }));
        runMainLoopFor(std::chrono::milliseconds(300));
    }
    void TearDown() override { m_frame->Destroy(); }

    /// Moves the real pointer to the middle of `button`.
    void pointAt(wxWindow* button) {
        const wxRect rect = button->GetScreenRect();
        m_input.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    /// Waits for the state, lets the button paint, then compares the
    /// screen with the memory rendering; answers the screen grab's path.
    std::string expectScreenShowsState(int state) {
        EXPECT_TRUE(runMainLoopUntil([&] { return m_skinned->getCurrentState() == state; }))
            << "state " << m_skinned->getCurrentState() << " instead of " << state;
        m_skinned->Refresh();
        runMainLoopFor(std::chrono::milliseconds(300));
        const wxRect rect = m_skinned->GetScreenRect();
        const std::string screen = m_folder.path("screen" + std::to_string(state) + ".png");
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
        const std::string memory = m_folder.path("memory" + std::to_string(state) + ".png");
        renderToImage(rect.width, rect.height, [&](wxDC& dc) {
            m_skinned->drawCurrentState(dc, rect.width, rect.height);
        }).SaveFile(memory, wxBITMAP_TYPE_PNG);
        EXPECT_EQ(lumi_test::differingPixels(screen, memory), 0) << "state " << state;
        return screen;
    }

    lumi_test::CTempFolder m_folder;
    wxUIActionSimulator m_input;
    wxFrame* m_frame = nullptr;
    CBitmapButton* m_skinned = nullptr;
    CBitmapButton* m_native = nullptr;
    int m_skinnedClicks = 0;
    int m_nativeClicks = 0;
};

TEST_F(CBitmapButtonScreenTest, HoverAndPressShowTheirStatesAndClickSends) {
    ASSERT_EQ(m_skinned->GetSize(), wxSize(kWidth, kHeight));
    pointAt(m_skinned);
    const std::string hover = expectScreenShowsState(kButtonHover);
    // Reviewed picture of the hovered button: gradient, icon, white "Play"
    // with the P underlined. Fonts may render a little differently from
    // one machine to the next, hence the tolerance.
    const long differing =
        lumi_test::differingPixels(hover, LUMI_TEST_DATA_DIR "/skinned_button_hover.png", "12%");
    EXPECT_GE(differing, 0) << "no comparable reference";
    EXPECT_LE(differing, 40);

    m_input.MouseDown();
    expectScreenShowsState(kButtonPressed);
    m_input.MouseUp();
    EXPECT_TRUE(runMainLoopUntil([this] { return m_skinnedClicks == 1; }));
}

TEST_F(CBitmapButtonScreenTest, AButtonWithoutStatesIsNativeAndStillClicks) {
    pointAt(m_native);
    runMainLoopFor(std::chrono::milliseconds(100));
    m_input.MouseClick();
    EXPECT_TRUE(runMainLoopUntil([this] { return m_nativeClicks == 1; }));
    EXPECT_EQ(m_skinnedClicks, 0);
    // The native look is drawn, not left blank: the frame's white does not
    // fill the button.
    const wxRect rect = m_native->GetScreenRect();
    const std::string screen = m_folder.path("native.png");
    ASSERT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
    wxImage image(screen, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(darkRowBands(image) >= 1) << "the label is drawn";
}

/// A button whose current state lies beyond its states.
class COutOfRangeButton : public CBitmapButton {
public:
    using CBitmapButton::CBitmapButton;
    int getCurrentState() override { return 7; }
};

TEST_F(CBitmapButtonScreenTest, ADrawingErrorFallsBackToTheNativeLook) {
    auto* broken =
        new COutOfRangeButton(m_frame, wxID_ANY, "", wxPoint(180, 100), wxSize(120, kHeight));
    broken->setStateBackground(kButtonNormal, tintedGradient(30), true);
    broken->setStateText(kButtonNormal, "Broken");
    broken->Refresh();
    runMainLoopFor(std::chrono::milliseconds(300));  // an escaping error would end the test
    const wxRect rect = broken->GetScreenRect();
    const std::string screen = m_folder.path("broken.png");
    ASSERT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
    const wxImage image(screen, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_GE(darkRowBands(image), 1) << "the native label";
    EXPECT_FALSE(hasColour(image, 2, 2, wxColour(30, 46, 92))) << "not the skin";
}

TEST_F(CBitmapButtonScreenTest, SpaceOnTheFocusedButtonClicks) {
    // Without a window manager the keyboard goes where the pointer is: on
    // the frame, away from the buttons.
    const wxRect frame = m_frame->GetScreenRect();
    m_input.MouseMove(frame.x + frame.width - 20, frame.y + frame.height - 20);
    m_skinned->SetFocus();
    ASSERT_TRUE(runMainLoopUntil([this] { return m_skinned->HasFocus(); }));
    expectScreenShowsState(kButtonFocused);
    m_input.Char(WXK_SPACE);
    EXPECT_TRUE(runMainLoopUntil([this] { return m_skinnedClicks == 1; }));
}

}  // namespace
}  // namespace bitmap_button_screen_test
