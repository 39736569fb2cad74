// The virtual window parent: hit testing through the stacking order, the
// host subscriptions its children's flags call for, enter and leave, focus,
// keys, painting and the hover timer.
#include "peru/gui/virtual_window_parent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/key_event.h"
#include "peru/gui/mouse_button_event.h"
#include "peru/gui/mouse_cross_event.h"
#include "peru/gui/mouse_drag_event.h"
#include "peru/gui/mouse_move_event.h"
#include "peru/gui/support/null_draw.h"
#include "peru/gui/window.h"
#include "peru/object_error.h"
#include "peru/system.h"
#include "peru/value_list.h"

namespace {

using peru::CPoint;
using peru::CRect;
using peru::newObject;
using peru::P;
using peru::String;
using namespace peru::gui;
using CLog = std::vector<std::string>;

std::string at(const CPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

/// A window without a core window; tests set its focus as a core would.
class CBareWindow : public CWindow {
public:
    void setFocusedForTesting(bool focused) { setFocused(focused); }

protected:
    void createCoreWindow() override {}
};

/// A windowless child that logs what reaches it, hit inside its window.
class CProbeChild : public peru::CObject, public virtual IVirtualChild {
public:
    CProbeChild(CLog& log, std::string name, IWindow* window)
        : m_log(log), m_name(std::move(name)), m_window(window) {}

    void draw(IDraw*) override { record("draw"); }
    bool hitTest(const CPoint& p) override {
        CRect r = m_window->getRect();
        return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
    }
    void onKey(IKeyEvent*) override { record("key"); }
    void onMouseMove(IMouseMoveEvent* e) override { record("move " + at(e->getPosition())); }
    void onMouseButton(IMouseButtonEvent* e) override { record("button " + at(e->getPosition())); }
    void onMouseCross(IMouseCrossEvent* e) override {
        record(std::string("left=") + (e->hasLeft() ? "1" : "0"));
    }
    void onDragStarted(IMouseDragEvent*) override { record("dragStarted"); }
    void onDragMoved(IMouseDragEvent*) override { record("dragMoved"); }
    void onDragEnded(IMouseDragEvent*, bool) override { record("dragEnded"); }
    void onFileDrop(IFileDropEvent*) override { record("fileDrop"); }
    void onFocusChanged(bool gained) override { record(gained ? "focus+" : "focus-"); }

private:
    void record(const std::string& what) { m_log.push_back(m_name + "." + what); }
    CLog& m_log;
    std::string m_name;
    IWindow* m_window;
};

/// Logs the calls of the parent's painting.
class CRecordingDraw : public ::peru::gui::testing::CNullDraw {
public:
    explicit CRecordingDraw(CLog& log) : m_log(log) {}
    void translate(const CPoint& d) override { m_log.push_back("translate " + at(d)); }
    void pushClip(const CRect& r) override { m_log.push_back("clip " + at(CPoint{r.x, r.y})); }
    void popClip() override {}
    CRect getClip() override { return CRect{0, 0, 100, 100}; }
    P<IDrawState> saveState() override {
        m_log.push_back("save");
        return newObject<CState>();
    }
    void restoreState(IDrawState*) override { m_log.push_back("restore"); }

private:
    struct CState : peru::CObject, virtual IDrawState {};
    CLog& m_log;
};

struct CVirtualWindowParentTest : ::testing::Test {
    CLog log;
    P<CBareWindow> host = newObject<CBareWindow>();
    P<CVirtualWindowParent> parent = newObject<CVirtualWindowParent>(host.get());
    std::vector<P<CBareWindow>> windows;
    std::vector<P<CProbeChild>> children;

    /// A child window of the host at `rect` (on top of the earlier ones).
    CProbeChild* make(const char* name, const CRect& rect) {
        P<CBareWindow> window = newObject<CBareWindow>();
        host->addChildWindow(window.get(), nullptr);
        window->setRect(rect);
        windows.push_back(window);
        children.push_back(newObject<CProbeChild>(log, name, window.get()));
        return children.back().get();
    }
    IWindow* windowOf(size_t i) { return windows[i].get(); }

    void move(const CPoint& p) {
        P<CMouseMoveEvent> e = newObject<CMouseMoveEvent>(host.get(), p);
        host->getListeners().mouseMove().notify(
            [&](IMouseMoveListener* l) { l->onMouseMove(e.get()); });
    }
    void click(const CPoint& p) {
        P<CMouseButtonEvent> e = newObject<CMouseButtonEvent>(host.get(), 1, 0, p);
        host->getListeners().mouseButton().notify(
            [&](IMouseButtonListener* l) { l->onMouseButton(e.get()); });
    }
    int32_t moveListeners() { return host->getListeners().mouseMove().getCount(); }
};

TEST_F(CVirtualWindowParentTest, HostThatIsNoWindowIsRefused) {
    P<peru::CValueList> notAWindow = newObject<peru::CValueList>(false);
    EXPECT_THROW(newObject<CVirtualWindowParent>(notAWindow.get()), peru::CCastError);
}

TEST_F(CVirtualWindowParentTest, ClickInTheOverlapReachesOnlyTheUpperChild) {
    for (int32_t upperFlags : {kVirtualMouseButton, kVirtualMouseMove}) {
        log.clear();
        parent = nullptr;  // before its host goes
        host = newObject<CBareWindow>();
        parent = newObject<CVirtualWindowParent>(host.get());
        CProbeChild* lower = make("lower", CRect{0, 0, 50, 50});
        CProbeChild* upper = make("upper", CRect{30, 30, 50, 50});
        parent->addChild(windows[windows.size() - 2].get(), lower, kVirtualMouseButton);
        parent->addChild(windows.back().get(), upper, upperFlags);
        click(CPoint{40, 40});
        click(CPoint{10, 10});
        CLog expected = {"lower.button 10,10"};
        if (upperFlags == kVirtualMouseButton)
            expected.insert(expected.begin(), "upper.button 10,10");
        EXPECT_EQ(log, expected) << upperFlags;
    }
}

TEST_F(CVirtualWindowParentTest, ChildrenArePlacedByTheHostsStackingOrder) {
    CProbeChild* a = make("a", CRect{0, 0, 10, 10});
    CProbeChild* b = make("b", CRect{10, 0, 10, 10});
    CProbeChild* c = make("c", CRect{20, 0, 10, 10});
    parent->addChild(windowOf(1), b, 0);
    parent->addChild(windowOf(0), a, 0);  // b lies above: a goes below it
    parent->addChild(windowOf(2), c, 0);  // nothing registered above: on top
    P<CRecordingDraw> draw = newObject<CRecordingDraw>(log);
    parent->paintChildren(draw.get());
    EXPECT_EQ(log, CLog({"save", "clip 0,0", "translate 0,0", "a.draw", "restore", "clip 10,0",
                         "translate 10,0", "b.draw", "restore", "clip 20,0", "translate 20,0",
                         "c.draw", "restore"}));
}

TEST_F(CVirtualWindowParentTest, PaintingSkipsHiddenChildrenAndThoseOutsideTheClip) {
    CProbeChild* hidden = make("hidden", CRect{0, 0, 10, 10});
    CProbeChild* outside = make("outside", CRect{100, 0, 10, 10});
    parent->addChild(windowOf(0), hidden, 0);
    parent->addChild(windowOf(1), outside, 0);
    windows[0]->setVisible(false);
    P<CRecordingDraw> draw = newObject<CRecordingDraw>(log);
    parent->paintChildren(draw.get());
    EXPECT_EQ(log, CLog({"save"}));
}

TEST_F(CVirtualWindowParentTest, EnterAndLeaveAsTheMouseMovesAcross) {
    CProbeChild* a = make("a", CRect{0, 0, 10, 10});
    CProbeChild* b = make("b", CRect{10, 0, 10, 10});
    parent->addChild(windowOf(0), a, kVirtualEnterLeave);
    parent->addChild(windowOf(1), b, kVirtualEnterLeave | kVirtualMouseMove);
    move(CPoint{5, 5});
    move(CPoint{15, 5});
    move(CPoint{50, 50});
    EXPECT_EQ(log, CLog({"a.left=0", "a.left=1", "b.left=0", "b.move 5,5", "b.left=1"}));
}

TEST_F(CVirtualWindowParentTest, FileDropSubscriptionRestoresTheHostsSetting) {
    for (bool before : {false, true}) {
        host->setAcceptsFileDrop(before);
        CProbeChild* a = make("a", CRect{0, 0, 10, 10});
        CProbeChild* b = make("b", CRect{10, 0, 10, 10});
        parent->addChild(windows[windows.size() - 2].get(), a, kVirtualFileDrop);
        parent->addChild(windows.back().get(), b, kVirtualFileDrop);
        EXPECT_TRUE(host->acceptsFileDrop());
        EXPECT_EQ(host->getListeners().fileDrop().getCount(), 1);
        parent->removeChild(a);
        EXPECT_TRUE(host->acceptsFileDrop());
        parent->removeChild(b);
        EXPECT_EQ(host->acceptsFileDrop(), before);
        EXPECT_EQ(host->getListeners().fileDrop().getCount(), 0);
    }
}

TEST_F(CVirtualWindowParentTest, MoveListenerIsSharedByMovesAndEnterLeave) {
    CProbeChild* m1 = make("m1", CRect{0, 0, 10, 10});
    CProbeChild* m2 = make("m2", CRect{10, 0, 10, 10});
    CProbeChild* el = make("el", CRect{20, 0, 10, 10});
    parent->addChild(windowOf(0), m1, kVirtualMouseMove);
    parent->addChild(windowOf(1), m2, kVirtualMouseMove);
    parent->addChild(windowOf(2), el, kVirtualEnterLeave);
    EXPECT_EQ(moveListeners(), 1);
    parent->removeChild(m1);
    parent->removeChild(m2);
    EXPECT_EQ(moveListeners(), 1);  // enter and leave need the moves
    parent->setChildFlags(el, 0);
    EXPECT_EQ(moveListeners(), 0);
    EXPECT_EQ(host->getListeners().mouseCross().getCount(), 0);
}

TEST_F(CVirtualWindowParentTest, FocusAndKeys) {
    CProbeChild* a = make("a", CRect{0, 0, 10, 10});
    CProbeChild* b = make("b", CRect{10, 0, 10, 10});
    parent->addChild(windowOf(0), a, kVirtualFocus);
    parent->addChild(windowOf(1), b, kVirtualFocus);
    parent->setFocusChild(a);
    parent->setFocusChild(a);  // already focused: nothing
    parent->setFocusChild(b);
    EXPECT_EQ(log, CLog({"a.focus+", "a.focus-", "b.focus+"}));

    log.clear();
    P<CKeyEvent> key = newObject<CKeyEvent>(host.get(), false, 65);
    EXPECT_FALSE(parent->dispatchKey(key.get()));
    windows[0]->setFocusedForTesting(true);
    EXPECT_TRUE(parent->dispatchKey(key.get()));
    EXPECT_EQ(log, CLog({"a.key"}));

    log.clear();
    host->getListeners().focus().notify(
        [&](IWindowFocusListener* l) { l->onFocusChanged(host.get(), false); });
    EXPECT_EQ(log, CLog({"b.focus-"}));
}

TEST_F(CVirtualWindowParentTest, RemovedChildLosesHoverDragAndFocus) {
    CProbeChild* a = make("a", CRect{0, 0, 10, 10});
    parent->addChild(windowOf(0), a, kVirtualEnterLeave | kVirtualDrag | kVirtualFocus);
    move(CPoint{5, 5});
    parent->setFocusChild(a);
    P<CMouseDragEvent> drag = newObject<CMouseDragEvent>(host.get(), CPoint{5, 5}, CPoint{6, 6}, 0);
    parent->onDragStarted(drag.get());
    parent->removeChild(a);
    log.clear();
    move(CPoint{50, 50});
    parent->onDragEnded(drag.get(), false);
    host->getListeners().focus().notify(
        [&](IWindowFocusListener* l) { l->onFocusChanged(host.get(), false); });
    parent->onFocusChanged(host.get(), false);
    EXPECT_TRUE(log.empty());
}

TEST_F(CVirtualWindowParentTest, HoverTimerFiresOncePerHover) {
    host->setSize(peru::CSize{100, 100});
    CProbeChild* a = make("a", CRect{0, 0, 10, 10});
    parent->addChild(windowOf(0), a, kVirtualEnterLeave | kVirtualMouseMove);
    for (int hover = 0; hover < 2; ++hover) {
        log.clear();
        move(CPoint{5, 5});
        // The timer's message comes after its interval; each pump waits
        // for one message.
        for (int pumped = 0; pumped < 50 && log.size() < 3; ++pumped)
            peru::getSystem()->processNextMessage();
        EXPECT_EQ(log, CLog({"a.left=0", "a.move 5,5", "a.move 5,5"})) << hover;
        move(CPoint{50, 50});  // leaving releases the timer
    }
}

}  // namespace
