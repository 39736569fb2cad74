// The progress bar and the slider: doubles mapped onto the stand-in's
// progress and trackbar positions, the user's moves and the size requests.
#include "peru/gui/win32/core_progress_bar.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/exception.h"
#include "peru/gui/win32/core_slider_bar.h"
#include "value_control_owners.h"
#include "win32ui_test.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32::testing {
namespace {

using namespace win32ui;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class CTestProgressBar : public TControlOwner<CCoreProgressBar>, public virtual IProgressBar {
public:
    double lines = 1.5;
    double value = 0;
    double maximum = 100;
    double getHeightInLines() override { return lines; }
    double getValue() override { return value; }
    double getMaximum() override { return maximum; }
};

class CTestSlider : public TControlOwner<CCoreSliderBar>, public virtual ISliderBar {
public:
    int32_t orientation = 0;
    double lines = 2;
    double value = 0;
    double maximum = 10;
    double step = 0.5;
    double tickInterval = 0;
    SCallbackNode* callbacks = nullptr;

    int32_t getOrientation() override { return orientation; }
    double getHeightInLines() override { return lines; }
    void setValue(double to) override {
        log.push_back("setValue " + std::to_string(to));
        value = to;
        // As a generic window does: the core first.
        if (core())
            core()->setValue(to);
    }
    double getValue() override { return value; }
    double getMaximum() override { return maximum; }
    double getStep() override { return step; }
    double getTickInterval() override { return tickInterval; }
    SCallbackNode* getValueCallbacks() override { return callbacks; }
};

class CValueBarsTest : public CCoreWindowFixture {
protected:
    template <class TOwner> P<TOwner> realise(P<TOwner> owner) {
        parent = makeTopLevel();
        parent->addChildWindow(owner.get(), nullptr);
        return owner;
    }
    static test::SProgressState progress(CTestProgressBar* bar) {
        test::SProgressState state;
        EXPECT_TRUE(test::getProgressState(bar->core()->getHWND(), &state));
        return state;
    }
    static test::STrackbarState trackbar(CTestSlider* slider) {
        test::STrackbarState state;
        EXPECT_TRUE(test::getTrackbarState(slider->core()->getHWND(), &state));
        return state;
    }

    P<CTestWindow> parent;
};

TEST_F(CValueBarsTest, ProgressMapsValueOfMaximumOntoSixteenBits) {
    struct SCase {
        double value;
        double maximum;
        int32_t position;
    } cases[] = {
        {50, 200, 16384},
        {201, 200, 65535},
        {0, 200, 0},
        {50, 0, 0},
        {kNaN, 200, 0},
        {50, kNaN, 0},
        {kInfinity, 200, 65535},
        {-kInfinity, 200, 0},
        {1e300, 1e-300, 65535},
        {-5, 200, 0},
        {5, kInfinity, 0},
    };
    P<CTestProgressBar> bar = realise(newObject<CTestProgressBar>());
    EXPECT_EQ(progress(bar.get()).maximum, 65535);
    EXPECT_EQ(progress(bar.get()).position, 0);  // nothing sent at creation
    for (size_t i = 0; i < std::size(cases); ++i) {
        bar->core()->setMaximum(cases[i].maximum);
        bar->core()->setValue(cases[i].value);
        EXPECT_EQ(progress(bar.get()).position, cases[i].position) << i;
        EXPECT_EQ(CCoreProgressBar::nativePosition(cases[i].value, cases[i].maximum),
                  cases[i].position)
            << i;
    }
}

TEST_F(CValueBarsTest, SliderMapsValuesOntoSteps) {
    struct SCase {
        double maximum;
        double step;
        double tickInterval;
        double value;
        int32_t stepCount;
        int32_t position;
        int32_t tickFrequency;
    } cases[] = {
        {10, 0.5, 2.5, 2.6, 20, 5, 5},
        {1, 0, 0, 0.5, 32767, 16384, 32767},
        {10, 0.5, 0, 12, 20, 20, 20},
        {0, 0.5, 1, 3, 0, 0, 0},
        {10, 0.5, 1, kNaN, 20, 0, 2},
        {10, 0.5, 1, kInfinity, 20, 20, 2},
        {10, 0.5, 1, -5, 20, 0, 2},
        {1e300, 1e-300, 1, 1, std::numeric_limits<int32_t>::max(), 0, 0},
        {kNaN, 0.5, kNaN, 1, 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CTestSlider> owner = newObject<CTestSlider>();
        owner->maximum = cases[i].maximum;
        owner->step = cases[i].step;
        owner->tickInterval = cases[i].tickInterval;
        owner->value = cases[i].value;
        realise(owner);
        test::STrackbarState state = trackbar(owner.get());
        EXPECT_EQ(state.maximum, cases[i].stepCount) << i;
        EXPECT_EQ(state.position, cases[i].position) << i;
        EXPECT_EQ(state.tickFrequency, cases[i].tickFrequency) << i;
        TearDown();  // a fresh stand-in for the next case
        SetUp();
    }
}

void logCallback(void* argument, IBase* source) {
    auto* slider = static_cast<CTestSlider*>(argument);
    slider->log.push_back(source == static_cast<IBase*>(static_cast<ISliderBar*>(slider))
                              ? "callback from the slider"
                              : "callback from elsewhere");
}

TEST_F(CValueBarsTest, ADragGivesTheOwnerTheStepValueThenRunsTheCallbacks) {
    P<CTestSlider> slider = realise(newObject<CTestSlider>());
    SCallbackNode second{nullptr, false, logCallback, slider.get(), nullptr};
    SCallbackNode first{nullptr, false, logCallback, slider.get(), &second};
    slider->callbacks = &first;
    ASSERT_TRUE(test::moveTrackbar(slider->core()->getHWND(), 7));
    ASSERT_GE(slider->log.size(), 3u);
    EXPECT_EQ(slider->log[0], "setValue " + std::to_string(3.5));
    EXPECT_EQ(slider->log[1], "callback from the slider");
    EXPECT_EQ(slider->log[2], "callback from the slider");
    EXPECT_EQ(slider->core()->getValue(), 3.5);
    slider->callbacks = nullptr;
}

TEST_F(CValueBarsTest, UnchangedSettingsSendNothing) {
    P<CTestSlider> slider = realise(newObject<CTestSlider>());
    slider->core()->setValue(4);
    P<CMessageCounter> sent = newObject<CMessageCounter>(TBM_SETPOS);
    P<CMessageCounter> framed = newObject<CMessageCounter>(WM_WINDOWPOSCHANGED);
    slider->core()->addMessageHandler(sent.get());
    slider->core()->addMessageHandler(framed.get());
    slider->core()->setValue(4);
    slider->core()->setOrientation(0);
    EXPECT_EQ(sent->count, 0);
    EXPECT_EQ(framed->count, 0);
    slider->core()->removeMessageHandler(sent.get());
    slider->core()->removeMessageHandler(framed.get());
}

TEST_F(CValueBarsTest, ANewOrientationReframesTheTrackbarInPlace) {
    P<CTestSlider> slider = realise(newObject<CTestSlider>());
    slider->core()->setRect(CRect{3, 4, 100, 20});
    EXPECT_FALSE(trackbar(slider.get()).vertical);
    slider->core()->setOrientation(1);
    EXPECT_TRUE(trackbar(slider.get()).vertical);
    EXPECT_EQ(slider->core()->getRect(), (CRect{3, 4, 100, 20}));
    // Its moves now come as WM_VSCROLL, which the parent routes the same way.
    slider->log.clear();
    test::moveTrackbar(slider->core()->getHWND(), 2);
    ASSERT_FALSE(slider->log.empty());
    EXPECT_EQ(slider->log[0], "setValue " + std::to_string(1.0));
}

TEST_F(CValueBarsTest, BarsAskNoWidthAndTheirLinesOfHeight) {
    P<CTestSlider> slider = realise(newObject<CTestSlider>());
    P<CTestProgressBar> bar = newObject<CTestProgressBar>();
    parent->addChildWindow(bar.get(), nullptr);
    int32_t line = slider->core()->measureText(String(u""), nullptr).height;
    for (int kind : {0, 1}) {
        EXPECT_EQ(slider->core()->computeSizeRequest(kind), (SLayoutSize{0, 2 * line, true, true}));
        EXPECT_EQ(bar->core()->computeSizeRequest(kind),
                  (SLayoutSize{0, int32_t(1.5 * line), true, true}));
    }
    EXPECT_EQ(bar->core()->computeSizeRequest(2), (SLayoutSize{-1, -1, true, true}));
    bar->core()->setHeightInLines(kNaN);
    EXPECT_EQ(bar->core()->computeSizeRequest(0).height, 0);
}

TEST_F(CValueBarsTest, FailedCreationIsTheWindowError) {
    parent = makeTopLevel();
    P<CTestSlider> slider = newObject<CTestSlider>();
    test::setCreationFails("CreateWindowExW", true);
    try {
        parent->addChildWindow(slider.get(), nullptr);
        ADD_FAILURE() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(error.getText(), String("Error creating window."));
    }
    test::setCreationFails("CreateWindowExW", false);
    EXPECT_EQ(slider->core(), nullptr);
}

}  // namespace
}  // namespace peru::gui::win32::testing
