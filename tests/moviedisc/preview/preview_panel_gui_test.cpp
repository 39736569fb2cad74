// The overlay preview panel under Xvfb, driven as a person would with xdotool: the mouse over
// the window and a click on the play button, then the screen judged with ImageMagick's import
// (picture in the inner area, the skin's border strips, the caption's place, the controls at
// full opacity and after their fade out) and the idle thread's end 2 s after the mouse left.
#include "moviedisc/preview/overlay_preview_panel.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "moviedisc/preview/button_control.h"
#include "moviedisc/preview/control_event.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/support/preview_fakes.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/paced_sink_device.h"
#include "support/program_folder.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace moviedisc::wx::preview {
namespace {

constexpr uint32_t kGreen = 0xFF00C000u;
constexpr int kBorder = 8;

wxBitmap plainBitmap(int width, int height, const wxColour& colour) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 32);
}

bool near(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 8) {
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

void xdotool(const std::string& arguments) {
    ASSERT_EQ(0, std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str())) << arguments;
}

class CPreviewPanelGuiTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(0, 0), wxSize(420, 260),
                              wxBORDER_NONE);
        auto device = peru::newObject<lumi_test::CPacedSinkDevice>(
            &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
        SPlayerServices services{nullptr, device, nullptr, nullptr};
        m_panel = new CwxOverlayPreviewPanel(m_frame, wxID_ANY, &services);
        m_panel->setBorder(kBorder);
        m_panel->setControlsAlwaysVisible(false);
        // A red play button in the top-left corner of the picture.
        m_red = plainBitmap(40, 30, *wxRED);
        m_panel->getControlOverlay().addControl(peru::newObject<CButtonControl>(
            SControlPosition{20, 60}, &m_red, &m_red, false, m_panel, 1));
        m_panel->Bind(EVT_PREVIEW_CONTROL, [this](CwxControlEvent&) { m_panel->play(); });
        m_frame->Show();
        m_frame->SetSize(wxSize(420, 260));
        m_panel->SetSize(m_frame->GetClientSize());
        waitFor([] { return false; }, 300);
    }
    void TearDown() override {
        m_frame->Destroy();
        waitFor([] { return false; }, 100);
    }

    static bool waitFor(const std::function<bool()>& done, int milliseconds = 5000) {
        return peru::testing::runMainLoopUntil(done, std::chrono::milliseconds(milliseconds));
    }
    /// The panel as the screen shows it.
    wxImage grab() {
        const wxRect rect = m_panel->GetScreenRect();
        const std::string path = m_folder.path() + "/panel.png";
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, path));
        return wxImage(path, wxBITMAP_TYPE_PNG);
    }
    /// Opens 20 s of green pictures and a tone.
    void openGreen() {
        auto frames = peru::newObject<moviedisctest::CNumberedFrames>(500, 64, 36);
        frames->colour = kGreen;
        m_panel->openMovie(nullptr, frames, peru::newObject<moviedisctest::CToneSound>(20),
                           wxSize(64, 36), "", "", "", 0, false);
    }
    wxPoint screenPoint(int x, int y) { return m_panel->ClientToScreen(wxPoint(x, y)); }

    lumi_test::CTempFolder m_folder;
    wxFrame* m_frame = nullptr;
    CwxOverlayPreviewPanel* m_panel = nullptr;
    wxBitmap m_red;
};

TEST_F(CPreviewPanelGuiTest, ClickedPlayShowsThePictureInTheSkinWithCaptionAndFadingControls) {
    m_panel->setCaption("Preview");
    openGreen();
    m_panel->stop();
    ASSERT_TRUE(m_panel->isStopped());
    // Over the window, then a click on the play button (at 20 + 10, 60 + 10 in the picture).
    const wxPoint button = screenPoint(kBorder + 30, kBorder + 70);
    xdotool("mousemove " + std::to_string(button.x) + " " + std::to_string(button.y));
    waitFor([] { return false; }, 300);
    xdotool("click 1");
    ASSERT_TRUE(waitFor([&] { return m_panel->isPlaying(); }));
    const uint64_t taken = m_panel->getMailboxForTesting().getTakenCount();
    ASSERT_TRUE(waitFor([&] { return m_panel->getMailboxForTesting().getTakenCount() > taken + 10; }));
    waitFor([] { return false; }, 300);  // the fade in has ended

    wxImage shown = grab();
    ASSERT_TRUE(shown.IsOk());
    const wxSize size = m_panel->GetClientSize();
    // The picture fills the inner area (64 x 36 fitted into 404 x 244: 404 x 227, centred).
    EXPECT_TRUE(near(shown, size.x / 2, size.y / 2, wxColour(0, 0xC0, 0)));
    EXPECT_TRUE(near(shown, kBorder + 2, size.y / 2, wxColour(0, 0xC0, 0)));
    // The button over the picture at full opacity.
    EXPECT_TRUE(near(shown, kBorder + 30, kBorder + 70, *wxRED));
    // The border strips are the skin's border picture covering the window.
    std::unique_ptr<wxBitmap> border(
        scaleToCover(*getSkinManager()->getBitmap("borderbackground.png"), size));
    const wxImage expected = border->ConvertToImage();
    int strayBorder = 0;
    for (int x = 0; x < size.x; x += 7)
        for (int y : {0, 3, kBorder - 1, size.y - kBorder, size.y - 1})
            strayBorder += !near(shown, x, y,
                                 wxColour(expected.GetRed(x, y), expected.GetGreen(x, y),
                                          expected.GetBlue(x, y)));
    EXPECT_EQ(0, strayBorder);
    // The caption's white letters start at (border + 8, border + 8), and nowhere else.
    int captionPixels = 0, strayWhite = 0;
    for (int y = kBorder; y < size.y - kBorder; ++y)
        for (int x = kBorder; x < size.x - kBorder; ++x) {
            const bool white = shown.GetRed(x, y) > 200 && shown.GetGreen(x, y) > 200 &&
                               shown.GetBlue(x, y) > 200;
            const bool inCaption = x >= kBorder + 8 && x < kBorder + 8 + 80 && y >= kBorder + 8 &&
                                   y < kBorder + 8 + 20;
            (inCaption ? captionPixels : strayWhite) += white;
        }
    EXPECT_GT(captionPixels, 20);
    EXPECT_EQ(0, strayWhite);

    // The mouse leaves: after the 200-ms fade the picture shows where the button was.
    xdotool("mousemove 1000 900");
    waitFor([] { return false; }, 300);
    const uint64_t afterFade = m_panel->getMailboxForTesting().getTakenCount();
    ASSERT_TRUE(
        waitFor([&] { return m_panel->getMailboxForTesting().getTakenCount() > afterFade + 3; }));
    waitFor([] { return false; }, 100);
    shown = grab();
    EXPECT_TRUE(near(shown, kBorder + 30, kBorder + 70, wxColour(0, 0xC0, 0)));
}

TEST_F(CPreviewPanelGuiTest, TheIdleThreadEndsTwoSecondsAfterTheMouseLeftAStoppedPanel) {
    openGreen();
    m_panel->stop();
    xdotool("mousemove 1000 900");
    waitFor([] { return false; }, 200);
    const wxPoint inside = screenPoint(200, 120);
    xdotool("mousemove " + std::to_string(inside.x) + " " + std::to_string(inside.y));
    ASSERT_TRUE(waitFor([&] { return m_panel->getPlayerForTesting().hasPlayerThread(); }));
    xdotool("mousemove 1000 900");
    waitFor([] { return false; }, 1000);
    EXPECT_TRUE(m_panel->getPlayerForTesting().hasPlayerThread());
    EXPECT_TRUE(waitFor([&] { return !m_panel->getPlayerForTesting().hasPlayerThread(); }, 3000));
    // Stopped and idle, the window shows the skin's idle picture with the controls.
    waitFor([] { return false; }, 200);
    wxImage shown = grab();
    EXPECT_TRUE(near(shown, kBorder + 30, kBorder + 70, *wxRED));
}

}  // namespace
}  // namespace moviedisc::wx::preview
