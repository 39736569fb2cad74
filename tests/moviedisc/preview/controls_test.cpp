// On-screen controls without a display: where a control lies in its area, the order in which
// the overlay asks them about the mouse, a slider's value under the pointer, and the time text.
#include "moviedisc/preview/control_overlay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/preview/slider_control.h"
#include "moviedisc/preview/time_control.h"

namespace moviedisc::wx::preview {
namespace {

/// A control of a fixed size that records what it was asked.
class CProbeControl : public CBaseControl {
public:
    // The takes flag is the answer given to moves and presses, which lets a test see whether the
    // overlay stops asking once a control has accepted.
    CProbeControl(const SControlPosition& position, wxSize size, std::string name,
                  std::vector<std::string>& log, bool takes)
        : CBaseControl(position), m_size(size), m_name(std::move(name)), m_log(log),
          m_takes(takes) {}
    wxSize getSize() override { return m_size; }
    void paint(const wxRect&, wxDC&, unsigned char) override {}
    bool onMouseMove(const wxRect&, const wxPoint&) override { return record("move"); }
    bool onMouseDown(const wxRect&, const wxPoint&) override { return record("down"); }
    // Answers false whatever takes says, so the probe never claims a release.
    bool onMouseUp(const wxRect&, const wxPoint&) override {
        m_log.push_back(m_name + " up");
        return false;
    }

private:
    bool record(const std::string& what) {
        m_log.push_back(m_name + " " + what);
        return m_takes;
    }
    wxSize m_size;
    std::string m_name;
    // Shared by the probes of a test, which puts their calls into one common order. The log must
    // outlive the probes.
    std::vector<std::string>& m_log;
    bool m_takes;
};

TEST(CBaseControlTest, ControlRectByPosition) {
    std::vector<std::string> log;
    const wxRect area(10, 20, 400, 300);
    // Values below 1 are fractions of the area, values from 1 up are pixels. At 0.5 the control is
    // centred on the anchor: 400 * 0.5 - 20 / 2 = 190. At 0.01 centring would give 4 - 10 = -6, so
    // the left edge goes to 4 instead. At 0.99 the anchor 396 leaves no room for 20 pixels, so the
    // control ends at the border, 400 - 20 = 380.
    const struct {
        SControlPosition position;
        wxRect want;
    } cases[] = {
        {{0.5, 0.5}, wxRect(10 + 190, 20 + 145, 20, 10)},    // centred
        {{0.01, 0.0}, wxRect(10 + 4, 20 + 0, 20, 10)},       // left edge at the anchor
        {{0.99, 0.99}, wxRect(10 + 380, 20 + 290, 20, 10)},  // flush right and bottom
        {{15, 1}, wxRect(10 + 15, 20 + 1, 20, 10)},          // pixels
        {{15.9, 299.5}, wxRect(10 + 15, 20 + 299, 20, 10)},  // pixels, truncated
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto control =
            peru::newObject<CProbeControl>(cases[i].position, wxSize(20, 10), "c", log, false);
        // The expected rectangles include the area's origin (10, 20): the result is in the
        // coordinates of the area's parent, not relative to the area.
        EXPECT_EQ(cases[i].want, control->getControlRect(area)) << i;
    }
}

TEST(CControlOverlayTest, LastAddedGetsTheMouseFirstAndHiddenOnesNothing) {
    std::vector<std::string> log;
    peru::P<CControlOverlay> overlay = peru::newObject<CControlOverlay>();
    // The three probes share one place and would all accept, so only the order of adding and the
    // visibility decide who is asked.
    auto first =
        peru::newObject<CProbeControl>(SControlPosition{1, 1}, wxSize(5, 5), "first", log, true);
    auto hidden =
        peru::newObject<CProbeControl>(SControlPosition{1, 1}, wxSize(5, 5), "hidden", log, true);
    auto last =
        peru::newObject<CProbeControl>(SControlPosition{1, 1}, wxSize(5, 5), "last", log, true);
    overlay->addControl(first);
    overlay->addControl(hidden);
    overlay->addControl(last);
    hidden->setVisible(false);
    const wxRect area(0, 0, 50, 50);
    // The probe added last accepts the press, so "first" is not asked. The plain move below ends
    // the same way.
    overlay->onMouseDown(area, wxPoint(2, 2));
    overlay->onMouseMove(area, wxPoint(2, 2), false);
    // With the last argument true the move reaches "first" even though "last" accepts it, so a
    // control below the accepting one also learns that the pointer has gone.
    overlay->onMouseMove(area, wxPoint(-1, -1), true);
    // A release goes to every visible control, last added first, and so reaches controls that
    // never saw the press.
    overlay->onMouseUp(area, wxPoint(2, 2));
    const std::vector<std::string> want = {"last down",  "last move", "last move",
                                           "first move", "last up",   "first up"};
    EXPECT_EQ(want, log);
    log.clear();
    // Shown again, the probe returns to its old place between the other two: "hidden up" comes
    // second. The press still stops at "last".
    hidden->setVisible(true);
    overlay->onMouseDown(area, wxPoint(2, 2));
    overlay->onMouseUp(area, wxPoint(2, 2));
    EXPECT_EQ((std::vector<std::string>{"last down", "last up", "hidden up", "first up"}), log);
}

/// A slider 100 pixels wide with insets 5 and 5, without a picture.
class CPlainSlider : public CSliderControl {
public:
    // A null host is enough because the test reads values and the drag state, not events. The
    // track width repeats the width from getSize, and the insets leave 90 usable pixels.
    CPlainSlider() : CSliderControl(SControlPosition{10, 0}, nullptr, 1, true) {
        setInsets(5, 5);
        setTrackWidth(100);
        setMaximum(100);
    }
    wxSize getSize() override { return wxSize(100, 12); }
    void paint(const wxRect&, wxDC&, unsigned char) override {}
};

TEST(CSliderControlTest, ValueUnderThePointerAndADragThatOutlivesLeaving) {
    peru::P<CPlainSlider> slider = peru::newObject<CPlainSlider>();
    const wxRect area(0, 0, 300, 40);
    // The 10 in each x is the slider's own position. For 10 + 27 the value is (27 - 5) / 90 * 100
    // = 24.44; 10 + 2 and 10 + 99 lie in the insets and are held to 0 and 100.
    const struct {
        int x;
        double value;
    } cases[] = {{10 + 5, 0}, {10 + 50, 50},  {10 + 95, 100},
                 {10 + 2, 0}, {10 + 99, 100}, {10 + 27, 24.444444444444443}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.value, slider->valueAtPoint(area, wxPoint(c.x, 5))) << c.x;
    // x = 5 is left of the slider, which begins at 10, so the press is refused and no drag starts.
    EXPECT_FALSE(slider->onMouseDown(area, wxPoint(5, 5)));  // outside
    EXPECT_FALSE(slider->isDragging());
    EXPECT_TRUE(slider->onMouseDown(area, wxPoint(50, 5)));
    EXPECT_TRUE(slider->isDragging());
    // False only says that the move was not used. The drag has to survive it, so that a pointer
    // coming back with the button held goes on moving the slider.
    EXPECT_FALSE(slider->onMouseMove(area, wxPoint(200, 5)));  // outside: the drag stays on
    EXPECT_TRUE(slider->isDragging());
    // The release also returns false although it ends the drag, so callers cannot learn from the
    // result that a drag is over; isDragging tells them.
    EXPECT_FALSE(slider->onMouseUp(area, wxPoint(250, 30)));  // a release anywhere ends it
    EXPECT_FALSE(slider->isDragging());
}

TEST(CTimeControlTest, TimeTexts) {
    // Without milliseconds the fraction is cut, not rounded: 61.5 s gives 01:01. Minutes do not
    // roll over into hours: 4500 / 60 = 75. The fractions .5 and .25 are exact in binary, so the
    // millisecond digits do not depend on rounding.
    const struct {
        double seconds;
        bool milliseconds;
        const char* text;
    } cases[] = {{61.5, false, "01:01"}, {61.5, true, "01:01.500"}, {4500, false, "75:00"},
                 {0, false, "00:00"},    {59.5, true, "00:59.500"}, {3599.25, true, "59:59.250"}};
    for (const auto& c : cases)
        EXPECT_EQ(wxString(c.text), formatPreviewTime(c.seconds, c.milliseconds)) << c.seconds;
}

}  // namespace
}  // namespace moviedisc::wx::preview
