// On-screen controls under Xvfb: the events a press posts to the host, the volume control's
// values, the hover fade on an injected clock, and painted pixels at two opacities judged by
// ImageMagick against a reference it draws.
#include "moviedisc/preview/button_control.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "moviedisc/preview/control_event.h"
#include "moviedisc/preview/static_image_control.h"
#include "moviedisc/preview/two_image_volume_control.h"
#include "peru/tick_count.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace moviedisc::wx::preview {
namespace {

/// Collects the control events queued to it.
class CHost : public wxEvtHandler {
public:
    // The handler stores a copy because wxWidgets deletes a queued event once it has been handled,
    // so a kept pointer or reference would dangle by the time a test looks at it.
    CHost() {
        Bind(EVT_PREVIEW_CONTROL, [this](CwxControlEvent& e) { events.push_back(e); });
    }
    /// Handles everything queued so far (one event per pass of the handler).
    void drain() {
        // Controls queue their events instead of calling the host directly, so a test has to drain
        // before it counts. One pass may leave further events pending, hence the loop.
        while (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
    }
    // Copies in order of arrival; the volume checks rely on that order.
    std::vector<CwxControlEvent> events;
};

/// A bitmap of one colour (with alpha when alpha < 256).
wxBitmap plain(int width, int height, const wxColour& colour, int alpha = 256) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    // 256 lies just outside the range of an alpha byte and means no alpha channel at all, while
    // 255 would give a channel that is opaque throughout.
    if (alpha < 256) {
        // InitAlpha must come first: GetAlpha returns null for an image without an alpha channel,
        // and the fill would write through it.
        image.InitAlpha();
        std::fill(image.GetAlpha(), image.GetAlpha() + width * height, (unsigned char)alpha);
    }
    return wxBitmap(image, 32);
}

// Time in milliseconds as fakeNow reports it. The tick source is a plain function that cannot
// carry state, so the tests move time by assigning to this variable.
uint32_t g_now = 1000;
uint32_t fakeNow() { return g_now; }

class CControlsGuiTest : public lumi_test::CGuiTest {
protected:
    // Registers the PNG handler among others; without it SaveFile could not write the PNG files
    // for the ImageMagick comparison.
    void SetUp() override { wxInitAllImageHandlers(); }
    // Runs after a failed assertion too, so a frozen fakeNow never carries over into the next
    // test.
    void TearDown() override { peru::setTickSourceForTesting(nullptr); }

    /// The overlay's area painted over black; the picture's pixels.
    wxImage paintOverBlack(IControl& control, const wxSize& size, unsigned char alpha) {
        // A depth of 24 leaves the target without alpha. Opacity therefore shows up only as
        // brightness over black: white at half opacity reads as about 127.
        wxBitmap target(size.x, size.y, 24);
        {
            // The inner block ends the DC's life before ConvertToImage, because a bitmap should
            // not be read while it is still selected into a memory DC.
            wxMemoryDC dc(target);
            // A new bitmap's pixels are undefined, and Clear fills with the background brush, so
            // the brush has to be set before it.
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            control.paint(wxRect(wxPoint(0, 0), size), dc, alpha);
        }
        return target.ConvertToImage();
    }
};

TEST_F(CControlsGuiTest, PressesPostOneEventWithDataAndValueToTheHost) {
    CHost host;
    wxBitmap normal = plain(20, 10, *wxBLUE), hover = plain(20, 10, *wxWHITE);
    // Placed at pixel (10, 10) with 20 x 10 pictures, the button covers x 10 to 29 and y 10 to 19.
    // The point (5, 5) misses it and (15, 15) hits it.
    auto button = peru::newObject<CButtonControl>(SControlPosition{10, 10}, &normal, &hover, false,
                                                  &host, 42);
    const wxRect area(0, 0, 200, 100);
    EXPECT_FALSE(button->onMouseDown(area, wxPoint(5, 5)));
    EXPECT_TRUE(button->onMouseDown(area, wxPoint(15, 15)));
    host.drain();
    // Exactly one event also proves that the missed press posted nothing.
    ASSERT_EQ(1u, host.events.size());
    EXPECT_EQ(CwxControlEvent::kWindowId, host.events[0].GetId());
    EXPECT_EQ(42, host.events[0].getData());
    EXPECT_EQ(0.0, host.events[0].getValue());
    // The cast makes both sides IControl pointers, so the comparison is about the identity of the
    // object within the same interface.
    EXPECT_EQ(static_cast<IControl*>(button.get()), host.events[0].getControl().get());

    // The volume control: 100 pixels, insets 5 and 5, maximum 100.
    host.events.clear();
    // The insets leave 100 - 5 - 5 = 90 usable pixels, so the value at x is (x - 5) / 90 * 100,
    // held within 0 and 100. For x = 50 that is 45 / 90 * 100 = 50.
    auto volume = peru::newObject<CTwoImageVolumeControl>(SControlPosition{0, 0}, &host,
                                                          plain(100, 12, *wxLIGHT_GREY),
                                                          plain(100, 12, *wxGREEN), 5, 5);
    volume->setMaximum(100);
    // 5 and 95 are the ends of the usable track; 2 and 99 lie in the insets and are held to 0 and
    // 100. No release comes in between, so the drag is still on for the moves below.
    for (int x : {5, 50, 95, 2, 99})
        EXPECT_TRUE(volume->onMouseDown(area, wxPoint(x, 6)));
    EXPECT_TRUE(volume->onMouseMove(area, wxPoint(30, 6)));    // live drag: one more event
    EXPECT_FALSE(volume->onMouseMove(area, wxPoint(150, 6)));  // outside: none
    // The release posts nothing: the next value expected after the drag's 27.78 is the 50 of the
    // press that follows.
    EXPECT_FALSE(volume->releaseAt(wxSize(100, 12), wxPoint(0, 0)));
    EXPECT_TRUE(volume->pressAt(wxSize(100, 12), wxPoint(50, 6)));  // dragging changed
    // The result tells whether the dragging state changed, not whether an event went out. This
    // second press returns false, yet it accounts for the last 50 in the list.
    EXPECT_FALSE(volume->pressAt(wxSize(100, 12), wxPoint(50, 6)));
    host.drain();
    // Five presses, one drag to x = 30 (25 / 90 * 100 = 27.78) and two calls of pressAt make eight
    // values.
    const std::vector<double> want = {0, 50, 100, 0, 100, 27.777777777777779, 50, 50};
    ASSERT_EQ(want.size(), host.events.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(want[i], host.events[i].getValue()) << i;
        EXPECT_EQ(CTwoImageVolumeControl::kData, host.events[i].getData());
    }
}

TEST_F(CControlsGuiTest, HoverFadesInAndOutOverTwoHundredMilliseconds) {
    peru::setTickSourceForTesting(&fakeNow);
    // The normal picture is fully transparent and the hover picture opaque white, so the red
    // channel over black directly reads the opacity of the hover picture.
    wxBitmap normal = plain(10, 10, *wxBLACK, 0), hover = plain(10, 10, *wxWHITE);
    auto button =
        peru::newObject<CButtonControl>(SControlPosition{1, 1}, &normal, &hover, false, nullptr, 1);
    const wxRect area(0, 0, 20, 20);
    // Pixel (5, 5) lies within the button, which covers 1 to 10 on both axes. Each call paints
    // anew at the current g_now, so the fade advances without timers or waiting.
    auto shade = [&](unsigned char alpha) {
        return int(paintOverBlack(*button, area.GetSize(), alpha).GetRed(5, 5));
    };
    EXPECT_EQ(0, shade(255));
    g_now = 1000;
    EXPECT_TRUE(button->onMouseMove(area, wxPoint(5, 5)));  // enters
    EXPECT_EQ(0, shade(255));
    // 100 of 200 ms have passed, which gives 255 * 0.5 = 127.5.
    g_now = 1100;
    EXPECT_NEAR(127, shade(255), 2);  // half way
    // The lower of the two opacities counts: min(127, 100) = 100. Multiplying them would give
    // about 50 and fail here.
    EXPECT_NEAR(100, shade(100), 2);  // the overall alpha limits the fade
    g_now = 1200;
    EXPECT_NEAR(255, shade(255), 1);  // done: the hover picture in full
    EXPECT_NEAR(100, shade(100), 2);
    // The fade out starts from the time of this call, 1200. At 1250 a quarter is gone, 255 * 0.75
    // = 191, and by 1400 nothing is left.
    EXPECT_FALSE(button->onMouseMove(area, wxPoint(15, 15)));  // leaves
    g_now = 1250;
    EXPECT_NEAR(191, shade(255), 2);
    g_now = 1400;
    EXPECT_EQ(0, shade(255));
}

TEST_F(CControlsGuiTest, PaintedPixelsMatchImageMagicksAtTwoOpacities) {
    lumi_test::CTempFolder folder;
    wxImage picture(20, 10);
    picture.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    picture.SetRGB(wxRect(10, 0, 10, 10), 0, 255, 0);
    // Gives the picture an opaque alpha channel, so the opacity passed to paint is the only source
    // of transparency.
    picture.InitAlpha();
    auto control = peru::newObject<CStaticImageControl>(SControlPosition{5, 6},
                                                        new wxBitmap(picture, 32), true);
    for (int alpha : {255, 128}) {
        const std::string ours = folder.path("ours" + std::to_string(alpha) + ".png");
        const std::string ref = folder.path("ref" + std::to_string(alpha) + ".png");
        ASSERT_TRUE(paintOverBlack(*control, wxSize(40, 30), (unsigned char)alpha)
                        .SaveFile(ours, wxBITMAP_TYPE_PNG));
        // ImageMagick takes the opacity in percent: 128 becomes 128 * 100 / 255 = 50.196078%.
        const std::string opacity = std::to_string(alpha * 100.0 / 255) + "%";
        // Builds the same scene independently: red and green squares side by side, only their
        // alpha set, laid over black at the control's position (5, 6). The colour is lime because
        // ImageMagick's green is the darker (0, 128, 0).
        ASSERT_EQ(0, lumi_test::run("convert -size 40x30 xc:black \\( -size 10x10 xc:red "
                                    "-size 10x10 xc:lime +append -alpha set -channel A -evaluate "
                                    "set " +
                                    opacity + " +channel \\) -geometry +5+6 -composite " + ref));
        // Pixels differing by more than 2% of full scale: none.
        EXPECT_EQ(0, lumi_test::run("compare -metric AE -fuzz 2% " + ours + " " + ref +
                                    " null: 2>/dev/null"))
            << alpha;
    }
}

}  // namespace
}  // namespace moviedisc::wx::preview
