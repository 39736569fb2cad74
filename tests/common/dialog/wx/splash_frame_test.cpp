// The splash window: its own event loop for two seconds, the fade and the
// badge.
#include "common/dialog/wx/splash_frame.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "common/dialog/wx/built_in_pictures.h"
#include "support/gui_app.h"

namespace {

using common::dialog::wx::CSplashFrame;

wxDEFINE_EVENT(EVT_STARTUP_STEP, wxCommandEvent);

class CSplashFrameTest : public lumi_test::CGuiTest {
protected:
    // Deleted at once: a frame left for later deletion would paint the
    // fixture's picture after the fixture is gone.
    void TearDown() override { delete m_splash; }

    wxBitmap m_picture = [] {
        wxImage image(400, 250);
        image.SetRGB(wxRect(0, 0, 400, 250), 0, 0, 255);
        return wxBitmap(image, 24);
    }();
    CSplashFrame* m_splash = new CSplashFrame(&m_picture, nullptr);
};

TEST_F(CSplashFrameTest, RunsTwoSecondsAndDispatchesWhatStartUpPosted) {
    EXPECT_EQ(m_splash->GetClientSize(), wxSize(400, 250));
    wxEvtHandler startUp;
    int handled = 0;
    startUp.Bind(EVT_STARTUP_STEP, [&](wxCommandEvent&) { ++handled; });
    startUp.QueueEvent(new wxCommandEvent(EVT_STARTUP_STEP));
    EXPECT_EQ(handled, 0);
    EXPECT_GE(m_splash->show(false, 0), 2000);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(m_splash->getOpacity(), 255) << "the fade timer ran in the splash's loop";
}

TEST_F(CSplashFrameTest, BadgeSitsAboveTheBottomRightCorner) {
    m_splash->show(true, 10);
    wxBitmap target(400, 250, 24);
    {
        wxMemoryDC dc(target);
        m_splash->paint(dc);
    }
    const wxImage image = target.ConvertToImage();
    ASSERT_EQ(m_splash->GetClientSize(), wxSize(400, 250));
    using namespace common::dialog::wx;
    const int left = 400 - kBadgeWidth - 8;
    const int top = 250 - 10 - kBadgeHeight;
    auto isPicture = [&](int x, int y) {
        return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255;
    };
    EXPECT_FALSE(isPicture(left + 20, top + 1)) << "the badge's rim";
    EXPECT_FALSE(isPicture(left + 20, top + kBadgeHeight - 2));
    EXPECT_FALSE(isPicture(left + kBadgeWidth - 2, top + 20));
    EXPECT_TRUE(isPicture(left - 1, top + 20));
    EXPECT_TRUE(isPicture(left + 20, top - 1));
    EXPECT_TRUE(isPicture(left + 20, top + kBadgeHeight));
    EXPECT_TRUE(isPicture(left + kBadgeWidth, top + 20));
    EXPECT_TRUE(isPicture(left, top)) << "a transparent corner";
    EXPECT_GT(image.GetBlue(left + 20, top + 30), 0) << "faded: the picture shows through";
}

}  // namespace
