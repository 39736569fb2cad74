// A frame with a button, an edit field and a canvas that the wx host shows,
// under Xvfb: xdotool clicks the button and types into the field, and an
// ImageMagick screenshot shows the canvas painter's fill.
#include <string>

#include "control_owners.h"
#include "host_fixture.h"
#include "peru/gui/i_canvas_window_painter.h"
#include "peru/gui/i_draw.h"
#include "support/outside_tool.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using namespace testing;

class CClickCounter : public CObject, public virtual IButtonListener {
public:
    int clicks = 0;
    void onButtonPressed(IButton*) override { ++clicks; }
};

class CChangeCounter : public CObject, public virtual IEditFieldTextChangeListener {
public:
    // Goes up once per notification, so the total shows how many changes the field reported, not
    // just that the text arrived.
    int changes = 0;
    void onTextChanged(IEditField*) override { ++changes; }
};

class CGreenPainter : public CObject, public virtual ICanvasWindowPainter {
public:
    // The green part is 160, or A0 in hexadecimal, hence the "#00A000" looked for on the screen.
    void paint(ICanvasWindow*, IDraw* draw) override {
        draw->setColour(RGB(0, 160, 0));
        draw->fillRect(draw->getClip());
    }
    void paintBackground(ICanvasWindow*, IDraw*) override {}
};

/// The screen pixel's "#RRGGBB", as ImageMagick reads the X server.
std::string screenPixel(int x, int y) {
    // Crops the root window to a single pixel and has it printed as text. Error output is dropped
    // so that it cannot mix with the line being parsed.
    std::string output = lumi_test::runTool("import -window root -crop 1x1+" + std::to_string(x) +
                                            "+" + std::to_string(y) + " -depth 8 txt:- 2>/dev/null")
                             .output;
    // After the header line: "0,0: (0,160,0)  #00A000  srgb(0,160,0)".
    size_t hash = output.find('#', output.find('\n'));
    // The search starts after the first line break because the header line begins with a # too.
    // Without a match the result is empty, which equals no colour, so a polling caller simply
    // tries again. Otherwise it is the # and its six digits.
    return hash == std::string::npos ? std::string() : output.substr(hash, 7);
}

class CCoreControlsHostTest : public CHostFixture {};

TEST_F(CCoreControlsHostTest, ClicksTypingAndPaintingReachTheControls) {
    P<CTestWindow> top = newObject<CTestWindow>(system.get());
    top->style = WS_POPUP | WS_VISIBLE;
    top->initialRect = RECT{60, 60, 360, 260};
    top->setText(String("Lumi controls probe"));
    top->realizeTopLevel();

    P<CTestButton> button = newObject<CTestButton>();
    button->setText(String("Press"));
    P<CClickCounter> clicks = newObject<CClickCounter>();
    button->listeners.add(clicks.get(), false);
    top->addChildWindow(button.get(), nullptr);
    button->setRect(CRect{10, 10, 100, 30});

    P<CTestEditField> field = newObject<CTestEditField>();
    P<CChangeCounter> changes = newObject<CChangeCounter>();
    field->listeners.add(changes.get(), false);
    top->addChildWindow(field.get(), nullptr);
    field->setRect(CRect{10, 60, 150, 26});

    P<CTestCanvas> canvas = newObject<CTestCanvas>();
    P<CGreenPainter> painter = newObject<CGreenPainter>();
    // Borrowed, so the local `painter` has to outlive the canvas's use of it.
    canvas->painter = PFrail<ICanvasWindowPainter>(painter.get(), false);
    top->addChildWindow(canvas.get(), nullptr);
    canvas->setRect(CRect{180, 10, 100, 100});

    // The tools work in screen coordinates, so the window's real position has to be known and at
    // rest before any point is worked out. (-1, -1) means that no position was found.
    wxPoint origin = settledOrigin(top->hwnd);
    ASSERT_NE(wxPoint(-1, -1), origin);

    // Turns a point in the window into the "x y" pair that xdotool expects.
    auto at = [&](int x, int y) {
        return std::to_string(origin.x + x) + " " + std::to_string(origin.y + y);
    };
    // (60, 25) is the middle of the button: 10 + 100 / 2 and 10 + 30 / 2.
    lumi_test::runTool("xdotool mousemove " + at(60, 25) + " click 1");
    EXPECT_TRUE(waitUntilHosted([&] { return clicks->clicks >= 1; }));
    EXPECT_EQ(1, clicks->clicks);

    // The field covers x 10 to 160 and y 60 to 86, so the click lands inside it.
    lumi_test::runTool("xdotool mousemove " + at(80, 73) + " click 1");
    // Typing has to wait for the focus, or the first letters could go to another control.
    EXPECT_TRUE(
        waitUntilHosted([&] { return field->core() && GetFocus() == field->core()->getHWND(); }));
    lumi_test::runTool("xdotool type --delay 20 hello");
    EXPECT_TRUE(waitUntilHosted([&] { return field->core()->getText() == String("hello"); }));
    // One notification for each of the five letters; checked only after the whole text has
    // arrived.
    EXPECT_EQ(5, changes->changes);

    // The point is the canvas's middle, 180 + 50 and 10 + 50. It is polled because the paint
    // reaches the X server some time after the window is shown.
    EXPECT_TRUE(waitUntilHosted([&] {
        return screenPixel(origin.x + 230, origin.y + 60) == "#00A000";
    })) << screenPixel(origin.x + 230, origin.y + 60);
    // The locals are destroyed in reverse order, so the painter and the counters would go before
    // `top`. Removing the children here ends their use while those objects still exist.
    top->removeAllChildWindows();
}

}  // namespace
}  // namespace peru::gui::win32
