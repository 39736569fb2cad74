// A scroll panel over a tall child, a slider and a drop list on a top-level
// window that the wx host shows, under Xvfb: a real wheel turn over the panel
// moves the child, a real click on the slider changes its value.
#include <string>

#include "host_fixture.h"
#include "peru/gui/win32/core_drop_list.h"
#include "peru/gui/win32/core_scroll_panel.h"
#include "peru/gui/win32/core_slider_bar.h"
#include "support/outside_tool.h"
#include "value_control_owners.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CFakePanel;
using testing::CTestWindow;
using testing::TControlOwner;

/// Moves its first child window (the tall content) against the position.
class CHostScrollPanel : public TControlOwner<CCoreScrollPanel>, public virtual IScrollPanel {
public:
    P<CFakePanel> content = newObject<CFakePanel>();
    P<CFakePanel> top = newObject<CFakePanel>();
    CPoint position{0, 0};
    P<CTestWindow> canvas;

    int32_t getScrollbarPolicy() override { return 2; }
    double getVerticalStepFraction() override { return 0.1; }
    double getHorizontalStepFraction() override { return 0.1; }
    bool isWheelScrollingEnabled() override { return true; }
    void setScrollPosition(const CPoint& to) override {
        position = to;
        if (canvas && canvas->core())
            canvas->core()->setPosition(CPoint{-to.x, -to.y});
        if (core())
            core()->setScrollPosition(to);
    }
    CPoint getScrollPosition() override { return position; }
    P<ILayoutItem> getContentPanel() override { return content; }
    P<ILayoutItem> getTopPanel() override { return top; }
};

class CHostSlider : public TControlOwner<CCoreSliderBar>, public virtual ISliderBar {
public:
    double value = 0;
    int32_t getOrientation() override { return 0; }
    double getHeightInLines() override { return 1; }
    void setValue(double to) override {
        value = to;
        if (core())
            core()->setValue(to);
    }
    double getValue() override { return value; }
    double getMaximum() override { return 10; }
    double getStep() override { return 1; }
    double getTickInterval() override { return 1; }
    SCallbackNode* getValueCallbacks() override { return nullptr; }
};

using CHostDropList = TEmptyDropListOwner<TControlOwner<CCoreDropList>>;

class CValueControlsHostTest : public testing::CHostFixture {};

TEST_F(CValueControlsHostTest, TheWheelScrollsThePanelAndAClickMovesTheSlider) {
    P<CTestWindow> top = newObject<CTestWindow>(system.get());
    top->style = WS_POPUP | WS_VISIBLE;
    top->initialRect = RECT{80, 80, 380, 380};
    top->realizeTopLevel();

    P<CHostScrollPanel> panel = newObject<CHostScrollPanel>();
    top->addChildWindow(panel.get(), nullptr);
    panel->canvas = newObject<CTestWindow>();
    panel->canvas->style = WS_VISIBLE;
    panel->canvas->initialRect = RECT{0, 0, 180, 1000};
    panel->addChildWindow(panel->canvas.get(), nullptr);
    panel->content->setSize(CSize{180, 1000});
    panel->core()->setRect(CRect{10, 10, 200, 150});
    panel->core()->updateScrollbars();

    P<CHostSlider> slider = newObject<CHostSlider>();
    top->addChildWindow(slider.get(), nullptr);
    slider->core()->setRect(CRect{10, 170, 216, 30});
    P<CHostDropList> list = newObject<CHostDropList>();
    top->addChildWindow(list.get(), nullptr);
    list->core()->setRect(CRect{10, 210, 150, 24});
    ASSERT_TRUE(IsWindowVisible(list->core()->getHWND()));
    ASSERT_EQ(panel->core()->getLineStepY(), 15);

    wxPoint origin = settledOrigin(top->hwnd);
    ASSERT_NE(origin, wxPoint(-1, -1));

    // The wheel goes to the focus window, as on Win32.
    SetFocus(panel->core()->getHWND());
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 60) + " " +
                       std::to_string(origin.y + 60) + " click 5");
    ASSERT_TRUE(testing::waitUntilHosted([&] { return panel->position.y > 0; }));
    EXPECT_EQ(panel->position.y, 15);
    EXPECT_EQ(panel->canvas->core()->getPosition().y, -15);

    // 8 + 200 * 7 / 10: position 7 of 10.
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 10 + 148) + " " +
                       std::to_string(origin.y + 185) + " click 1");
    ASSERT_TRUE(testing::waitUntilHosted([&] { return slider->core()->getValue() != 0; }));
    EXPECT_EQ(slider->core()->getValue(), 7);
}

}  // namespace
}  // namespace peru::gui::win32
