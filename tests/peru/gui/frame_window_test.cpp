// The frame window: realised hidden through its factory, re-created for a
// new owner or an adopted native window, its maximised state without a core
// window, and its sizing and centring arithmetic.
#include "peru/gui/frame_window.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/support/fake_core_frame_window.h"
#include "peru/gui/window_system_base.h"
#include "peru/no_such_object_error.h"
#include "peru/object_error.h"
#include "peru/value_list.h"
#include "support/string_printer.h"

namespace {

using lumi_test::CCallLog;
using lumi_test::CFakeCoreFrameWindowFactory;
using lumi_test::SLifeCounts;
using peru::CPoint;
using peru::CRect;
using peru::CSize;
using peru::newObject;
using peru::P;
using peru::String;
using namespace peru::gui;

/// Answers a fixed content size and counts how often it was asked.
class CContentSize : public peru::CObject, public virtual ISizeHintProvider {
public:
    CContentSize(int32_t width, int32_t height) : m_width(width), m_height(height) {}
    // One call stands for one sizing pass, so `calls` shows how often the frame asked. The request
    // is overwritten whole, with both flags set, so nothing the caller put into it survives.
    void adjustSizeRequest(IWindow*, SLayoutSize& request) override {
        ++calls;
        request = SLayoutSize{m_width, m_height, true, true};
    }
    int calls = 0;

private:
    int32_t m_width;
    int32_t m_height;
};

class CRectCounter : public peru::CObject, public virtual IWindowRectListener {
public:
    void windowRectChanged(IWindow*) override { ++count; }
    int count = 0;
};

/// A child window without a core window of its own.
class CPlainWindow : public CWindow {
protected:
    // Left empty so that these children need no factory and no registration with a window system,
    // and add no core window to the counts.
    void createCoreWindow() override {}
};

struct CFrameWindowTest : ::testing::Test {
    SLifeCounts cores;
    CCallLog log;
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    // The factory is built from `cores` and `log`, so both must be declared before it: members are
    // made in this order and destroyed in reverse, which keeps the two alive for as long as the
    // fixture holds the factory.
    P<CFakeCoreFrameWindowFactory> factory = newObject<CFakeCoreFrameWindowFactory>(cores, log);

    CFrameWindowTest() {
        // Must happen before the first frame is made, because the frame's constructor already
        // looks the factory up and throws when it finds none.
        system->registerCoreWindowFactory(String(kCoreFrameWindowFactory), factory.get());
    }
    // The new frame is realised at once, so each call adds a creation line to `log` and makes
    // `factory->last` the core window of the newest frame. Tests that check later calls clear the
    // log first.
    P<CFrameWindow> makeFrame(peru::IValueList* values = nullptr) {
        return newObject<CFrameWindow>(0, String("title"), nullptr, values, system.get());
    }
};

TEST_F(CFrameWindowTest, IsRealisedHiddenThroughItsFactory) {
    P<peru::CValueList> values = newObject<peru::CValueList>(false);
    // Asks for a visible window on purpose: the creation line must still say visible=false, so a
    // stored value cannot make the frame appear while it is being constructed.
    values->setBool(String("visible"), true);
    P<CFrameWindow> frame = makeFrame(values.get());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(frame->hasCoreWindow());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "factory.create resources=yes none=false visible=false owner=no maximized=false");
    EXPECT_EQ(factory->last->text, String("title"));

    // Without this, log[0] would still be the first frame's line.
    log.clear();
    P<CFrameWindow> bare = makeFrame();
    EXPECT_EQ(log[0],
              "factory.create resources=no none=true visible=false owner=no maximized=false");
}

TEST_F(CFrameWindowTest, OwnerAndAdoptedWindowRecreateTheCoreFrameWindow) {
    P<CFrameWindow> frame = makeFrame();
    P<CFrameWindow> owner = makeFrame();
    log.clear();
    // A realised frame takes a new owner by making its core frame window again, so exactly one
    // creation line is expected, now with owner=yes.
    frame->setOwner(owner.get());
    EXPECT_EQ(log, CCallLog({"factory.create resources=no none=true visible=false owner=yes "
                             "maximized=false"}));
    // One core window for `frame` and one for `owner`; keeping the replaced one would give 3.
    EXPECT_EQ(cores.alive(), 2);  // the old core frame window is gone

    log.clear();
    int native = 0;
    // The address of a local only serves as a distinct, non-null handle; there is no native window
    // behind it. The line must keep owner=yes, so the owner set above carries over to the adopted
    // window.
    frame->setAdoptedWindow(reinterpret_cast<peru::win32::HWND>(&native));
    EXPECT_EQ(log, CCallLog({"factory.createForHandle visible=false owner=yes maximized=false"}));
}

TEST_F(CFrameWindowTest, MissingOrForeignFactoryFailsTheConstruction) {
    P<CWindowSystemBase> empty = newObject<CWindowSystemBase>();
    // The error leaves through the constructor because realising is part of construction; no
    // half-made frame is returned.
    EXPECT_THROW(newObject<CFrameWindow>(0, String("t"), nullptr, nullptr, empty.get()),
                 peru::CNoSuchObjectError);
    P<CWindowSystemBase> foreign = newObject<CWindowSystemBase>();
    // A value list is a valid object under the right key but not a core window factory. The lookup
    // therefore succeeds and the cast fails, which gives a different error from a missing entry.
    foreign->registerCoreWindowFactory(String(kCoreFrameWindowFactory),
                                       newObject<peru::CValueList>(false).get());
    EXPECT_THROW(newObject<CFrameWindow>(0, String("t"), nullptr, nullptr, foreign.get()),
                 peru::CCastError);
}

TEST_F(CFrameWindowTest, StateChangesReachTheCoreFirstAndSameOpacityNever) {
    P<CFrameWindow> frame = makeFrame();
    log.clear();
    // A new frame already has opacity 1.0, so setting it again must not reach the core.
    frame->setOpacity(1.0);
    EXPECT_TRUE(log.empty());
    frame->setOpacity(0.5);
    frame->setTopmost(true);
    frame->setResizable(false);
    EXPECT_EQ(log, CCallLog({"core.setOpacity", "core.setTopmost", "core.setResizable"}));
    // 0.5 has an exact binary form, so comparing the doubles for equality is sound here.
    EXPECT_EQ(frame->getOpacity(), 0.5);
    EXPECT_TRUE(frame->isTopmost());
    EXPECT_FALSE(frame->isResizable());
}

TEST_F(CFrameWindowTest, FrameListenersSurviveRecreation) {
    P<CFrameWindow> frame = makeFrame();
    struct CListener : peru::CObject, virtual IFrameWindowListener {
        bool onFrameWindowClosing(IFrameWindow*) override { return true; }
        void onFrameWindowClosed(IFrameWindow*) override {}
    };
    P<CListener> listener = newObject<CListener>();
    frame->addFrameWindowListener(listener.get());
    EXPECT_EQ(factory->last->listenerCount, 1);
    frame->unrealize();
    // Realising makes a second core window, so `factory->last` is now another object than the one
    // checked above. Its single listener can only have come from the list the frame keeps.
    frame->realize();
    EXPECT_EQ(factory->last->listenerCount, 1);  // read back from the frame
    EXPECT_TRUE(frame->removeFrameWindowListener(listener.get()));
    // The first removal emptied the entry, so a second one finds nothing and answers false.
    EXPECT_FALSE(frame->removeFrameWindowListener(listener.get()));
}

TEST_F(CFrameWindowTest, MaximisedStateWithoutCoreWindow) {
    P<CFrameWindow> frame = makeFrame();
    // These fields are set behind the frame's back, as a user's action would be. Unrealising has
    // to read the state from the core window before letting it go, or it would be lost.
    factory->last->maximized = true;  // the user maximised it
    factory->last->restoreRect = CRect{10, 20, 300, 200};
    factory->last->rect = CRect{0, 0, 1920, 1080};
    frame->unrealize();
    EXPECT_TRUE(frame->isMaximized());
    P<CRectCounter> rects = newObject<CRectCounter>();
    // Added only now, so changes made while unrealising are not counted.
    frame->getListeners().rect().addOwned(rects.get());

    // Moving a maximised frame ends the maximised state. The size comes from the restore
    // rectangle, so the result is 300x200 at 50,60 and not 1920x1080.
    frame->setPosition(CPoint{50, 60});
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->getRect(), (CRect{50, 60, 300, 200}));
    // One call gives two notices, in keeping with a return to 10,20 300x200 followed by the move
    // to 50,60.
    EXPECT_EQ(rects->count, 2);

    // With no core window the frame does the bookkeeping itself: the current rectangle becomes the
    // restore rectangle, and leaving the maximised state brings it back unchanged.
    frame->setMaximized(true);
    EXPECT_EQ(frame->getRestoreRect(), (CRect{50, 60, 300, 200}));
    frame->setMaximized(false);
    EXPECT_EQ(frame->getRect(), (CRect{50, 60, 300, 200}));

    // Stored and applied when the core frame window is made.
    frame->setMaximized(true);
    frame->realize();
    EXPECT_TRUE(factory->last->maximized);
}

TEST_F(CFrameWindowTest, MaximisingARealisedWindowIsTheCoresBusiness) {
    P<CFrameWindow> frame = makeFrame();
    log.clear();
    frame->setMaximized(true);
    EXPECT_EQ(log, CCallLog({"core.setMaximized true"}));
    // The frame last asked for true, so only an answer read from the core can be false here; a
    // remembered flag would fail the next check.
    factory->last->maximized = false;  // the user restored it
    factory->last->restoreRect = CRect{1, 2, 3, 4};
    EXPECT_FALSE(frame->isMaximized());
    frame->unrealize();
    // The restore rectangle is taken over on unrealising even though the window is not maximised
    // at that moment.
    EXPECT_EQ(frame->getRestoreRect(), (CRect{1, 2, 3, 4}));
}

TEST_F(CFrameWindowTest, FitToAspectRatioPasses) {
    struct SCase {
        int32_t width, height;
        double aspect;
        int passes;
    };
    // The content never adapts to the frame, so the pass counts depend only on the fitting steps.
    // For example, 300x100 starts at 3:1 against a wanted 1:1, and 40x400 starts at 0.1:1 against
    // 2:1.
    const SCase cases[] = {
        {100, 100, 1.0, 1},  // close enough at once
        {300, 100, 1.0, 7},  // converges from too wide
        {100, 0, 1.0, 9},    // flat content counts as 100000:1 and never fits
        {40, 400, 2.0, 6},   // too narrow, widened pass by pass
    };
    for (const SCase& c : cases) {
        P<CFrameWindow> frame = makeFrame();
        frame->unrealize();
        P<CContentSize> content = newObject<CContentSize>(c.width, c.height);
        // The provider is set for the same kind that is fitted below; under another kind its
        // counter would not show these passes.
        frame->setSizeHintProvider(1, content.get());
        frame->fitToAspectRatio(1, c.aspect);
        EXPECT_EQ(content->calls, c.passes) << c.width << "x" << c.height;
        SLayoutSize request = frame->getSizeRequest();
        // Both dimensions must be set at the end even for 100x0, where no fit is reached.
        EXPECT_TRUE(request.widthSet && request.heightSet) << c.width << "x" << c.height;
    }
}

TEST_F(CFrameWindowTest, BadAspectRatiosAndKindsAreRefusedBeforeAnyPass) {
    P<CFrameWindow> frame = makeFrame();
    P<CContentSize> content = newObject<CContentSize>(10, 10);
    frame->setSizeHintProvider(1, content.get());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN is in the list because every ordered comparison with it is false, so a test for aspect
    // <= 0 alone would let it through.
    for (double aspect : {0.0, -1.0, nan, inf})
        EXPECT_THROW(frame->fitToAspectRatio(1, aspect), peru::CInvalidArgError) << aspect;
    EXPECT_THROW(frame->fitToAspectRatio(3, 1.0), peru::CInvalidArgError);
    EXPECT_THROW(frame->fitToContent(-1, nullptr), peru::CInvalidArgError);
    // The provider was set for kind 1 before the refused calls, so a count of 0 shows that the
    // arguments are checked before content is measured.
    EXPECT_EQ(content->calls, 0);
}

TEST_F(CFrameWindowTest, NearestRoundsHalfUpAndClamps) {
    // 2.5 must go up to 3, not to the even neighbour 2. Values such as 1e300 and NaN have no
    // int32_t form, and a plain cast of them is undefined behaviour, hence the limits and 0.
    const struct {
        double in;
        int32_t out;
    } cases[] = {{2.4, 2},
                 {2.5, 3},
                 {1e300, std::numeric_limits<int32_t>::max()},
                 {-1e300, std::numeric_limits<int32_t>::min()},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nearestInt(c.in), c.out) << c.in;
}

TEST_F(CFrameWindowTest, FitToContentKeepsNonZeroFixedDimensions) {
    P<CFrameWindow> frame = makeFrame();
    frame->unrealize();
    // Starts at a size that matches neither the content nor the fixed height, so the final 250x80
    // can only come from the fit.
    frame->setSize(CSize{10, 10});
    P<CContentSize> content = newObject<CContentSize>(250, 150);
    frame->setSizeHintProvider(1, content.get());

    SLayoutSize fixedHeight{0, 80, true, true};  // width 0: open despite its flag
    frame->fitToContent(1, &fixedHeight);
    // The height of 80 replaces the content's 150, while the open width takes the content's 250.
    // The frame's own size then follows the request.
    EXPECT_EQ(frame->getSizeRequest(), (SLayoutSize{250, 80, true, true}));
    EXPECT_EQ(frame->getSize(), (CSize{250, 80}));
}

TEST_F(CFrameWindowTest, CenterOnAddsIntermediateWindowsUpToTheFrame) {
    P<CFrameWindow> outer = makeFrame();
    outer->unrealize();
    outer->setRect(CRect{1000, 1000, 800, 600});
    P<CPlainWindow> panel = newObject<CPlainWindow>();
    P<CPlainWindow> inner = newObject<CPlainWindow>();
    outer->addChildWindow(panel.get(), nullptr);
    panel->addChildWindow(inner.get(), nullptr);
    // Child rectangles are relative to their parent, so each level's offset has to be added to
    // reach the coordinates of `outer`.
    panel->setRect(CRect{100, 50, 400, 300});
    inner->setRect(CRect{10, 20, 200, 100});

    P<CFrameWindow> dialog = makeFrame();
    // Unrealised, so the computed position is stored in the frame and can be read back directly.
    dialog->unrealize();
    dialog->setSize(CSize{50, 30});
    dialog->centerOn(inner.get());
    // inner at 10+100+1000, 20+50+1000; centred: (200-50)/2, (100-30)/2.
    EXPECT_EQ(dialog->getPosition(), (CPoint{1110 + 75, 1070 + 35}));

    // Centring on the screen is handed to the core window, so the dialog needs one before the call
    // with no target.
    dialog->realize();
    log.clear();
    dialog->centerOn(nullptr);
    EXPECT_EQ(log, CCallLog({"core.centerOnScreen"}));
}

TEST_F(CFrameWindowTest, RealiseResizeUnrealiseRealiseKeepsState) {
    P<CFrameWindow> frame = makeFrame();
    P<CPlainWindow> left = newObject<CPlainWindow>();
    P<CPlainWindow> right = newObject<CPlainWindow>();
    P<ILayoutGroup> group = frame->createGroup(nullptr, nullptr, nullptr);
    frame->addChildWindow(left.get(), group.get());
    frame->addChildWindow(right.get(), group.get());
    frame->setText(String("login"));

    // Changed on the core window only. The frame must pick up both values when it is unrealised
    // and hand them to the next core window.
    factory->last->rect = CRect{5, 6, 640, 480};  // resized by the user
    factory->last->text = String("login (2)");
    frame->unrealize();
    EXPECT_EQ(frame->getRect(), (CRect{5, 6, 640, 480}));
    frame->realize();
    EXPECT_EQ(factory->last->rect, (CRect{5, 6, 640, 480}));
    EXPECT_EQ(factory->last->text, String("login (2)"));
    EXPECT_FALSE(frame->isVisible());
    std::vector<P<IWindow>> children = frame->getChildWindows();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].get(), static_cast<IWindow*>(left.get()));
    EXPECT_EQ(children[1].get(), static_cast<IWindow*>(right.get()));
    // The group must still hold the same child object after the round trip, not a replacement. The
    // cast picks the layout item base, so that both pointers have the same type.
    EXPECT_EQ(group->getItem(0).get(), static_cast<ILayoutItem*>(left.get()));
}

}  // namespace
