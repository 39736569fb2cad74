// The generic window: changes reach the core window first, state survives
// re-creating it, children are realised with their parent, and bad
// size-request kinds are refused.
#include "peru/gui/window.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/observable_value_list.h"
#include "peru/gui/support/fake_core_window.h"
#include "peru/gui/window_system_base.h"
#include "peru/object_error.h"
#include "peru/value_list.h"
#include "support/string_printer.h"

namespace {

using lumi_test::CCallLog;
using lumi_test::CFakeCoreWindow;
using lumi_test::SLifeCounts;
using peru::CPoint;
using peru::CRect;
using peru::CSize;
using peru::newObject;
using peru::P;
using peru::String;
using namespace peru::gui;

/// A concrete window whose core window is a recording fake. A root window
/// realises itself without a parent, as a top-level window does.
class CProbeWindow : public CWindow {
public:
    // The counters and the log are held by reference and must outlive the window, since even the
    // destructor still writes to m_counts.
    CProbeWindow(SLifeCounts& counts, SLifeCounts& coreCounts, CCallLog& log, std::string name,
                 bool root = false, peru::IValueList* values = nullptr)
        : CWindow(values), m_counts(counts), m_coreCounts(coreCounts), m_log(log),
          m_name(std::move(name)), m_root(root) {
        ++m_counts.constructed;
    }
    ~CProbeWindow() override { ++m_counts.destroyed; }

    // Only a root without a core window runs the steps below. A child, or a root that is already
    // realised, goes to CWindow::realize().
    void realize() override {
        if (!m_root || hasCoreWindow())
            return CWindow::realize();
        // A root has no parent to name, hence nullptr. createCoreWindow() sets the core window
        // before coreWindowCreated() is called, so that step finds it in place.
        chooseWindowSystems(nullptr);
        createCoreWindow();
        coreWindowCreated();
    }
    // dynamic_cast gives null for a null or foreign core window, so the tests call realize()
    // before they dereference the result.
    CFakeCoreWindow* core() const { return dynamic_cast<CFakeCoreWindow*>(getCoreWindow()); }

protected:
    void createCoreWindow() override {
        // Logged before the core is built, so "p.create" stands ahead of anything that core
        // writes. As windows share one log, it also shows the creation order between them.
        m_log.push_back(m_name + ".create");
        // The temporary P lets go of its reference at the end of this statement, so the core lives
        // on only because setCoreWindow() holds one.
        setCoreWindow(newObject<CFakeCoreWindow>(m_coreCounts, m_log, m_name).get());
    }

private:
    SLifeCounts& m_counts;
    SLifeCounts& m_coreCounts;
    CCallLog& m_log;
    std::string m_name;
    bool m_root;
};

/// Logs the window's own notifications into the same log as the core.
class CLogListener : public peru::CObject,
                     public virtual IWindowRectListener,
                     public virtual IWindowVisibilityListener,
                     public virtual peru::IObjectDestructListener {
public:
    explicit CLogListener(CCallLog& log) : m_log(log) {}
    // These entries carry no window name, unlike the core's "w.setRect", so notifications from two
    // roots look alike in the log.
    void windowRectChanged(IWindow*) override { m_log.push_back("rectChanged"); }
    void windowVisibilityChanged(IWindow*) override { m_log.push_back("visibilityChanged"); }
    void objectDestructing(peru::IBase*) override { m_log.push_back("destructing"); }

private:
    CCallLog& m_log;
};

// gtest builds a new fixture for each test, so counters and log start empty. The listener comes
// after the log because it keeps a reference to it; windows are locals of the test bodies and die
// before both.
struct SWindowFixture : ::testing::Test {
    SLifeCounts counts;
    SLifeCounts cores;
    CCallLog log;
    P<CLogListener> listener = newObject<CLogListener>(log);

    // The listener is registered for rect and visibility changes only; a test about destruction
    // adds it to that list itself. Children made directly with newObject have no listener and add
    // no such entries.
    P<CProbeWindow> makeRoot(const char* name = "w") {
        P<CProbeWindow> window = newObject<CProbeWindow>(counts, cores, log, name, true);
        window->getListeners().rect().addOwned(listener.get());
        window->getListeners().visibility().addOwned(listener.get());
        return window;
    }
};

using CWindowTest = SWindowFixture;

// The logs are compared whole, so a missing call, an extra one or a notification ahead of the
// core's entry fails the case.
TEST_F(CWindowTest, PassesChangesToTheCoreWindowFirst) {
    struct SCase {
        const char* what;
        std::function<void(IWindow&)> change;
        CCallLog expected;
    };
    const CRect area{1, 2, 3, 4};
    // Setting visibility to its present value is dropped, while setEnabled(true) on an enabled
    // window still reaches the core. Only the visibility, position and rect cases that change
    // something also notify the listener.
    const std::vector<SCase> cases = {
        {"same visibility", [](IWindow& w) { w.setVisible(true); }, {}},
        {"hide",
         [](IWindow& w) { w.setVisible(false); },
         {"w.setVisible false", "visibilityChanged"}},
        {"same enabled", [](IWindow& w) { w.setEnabled(true); }, {"w.setEnabled true"}},
        {"text", [](IWindow& w) { w.setText(String("abc")); }, {"w.setText abc"}},
        {"tool tip", [](IWindow& w) { w.setToolTip(String("tip")); }, {"w.setToolTip"}},
        {"position",
         [](IWindow& w) {
             // A move alone counts as a rect change: the core gets setPosition and not setRect,
             // yet the listener hears rectChanged.
             w.setPosition(CPoint{5, 6});
         },
         {"w.setPosition", "rectChanged"}},
        {"rect", [&](IWindow& w) { w.setRect(area); }, {"w.setRect", "rectChanged"}},
        {"redraw", [&](IWindow& w) { w.redraw(&area, false); }, {"w.redraw"}},
        {"file drop", [](IWindow& w) { w.setAcceptsFileDrop(true); }, {"w.setAcceptsFileDrop"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh window for each case keeps one change, such as hiding, from altering the
        // starting state of the next.
        P<CProbeWindow> window = makeRoot();
        window->realize();
        // realize() has already logged "w.create"; clearing leaves just what the change itself
        // causes.
        log.clear();
        cases[i].change(*window);
        EXPECT_EQ(log, cases[i].expected) << i << ": " << cases[i].what;
    }
}

TEST_F(CWindowTest, UnrealisedWindowStoresWithoutCoreWindow) {
    P<CProbeWindow> window = makeRoot();
    window->setText(String("abc"));
    window->setRect(CRect{1, 2, 30, 40});
    // With no core window there is nothing to paint, so this call must return quietly and leave no
    // entry.
    window->redraw(nullptr, true);
    // Storing a rect notifies listeners even before the window is realised; storing a text does
    // not.
    EXPECT_EQ(log, CCallLog({"rectChanged"}));
    EXPECT_EQ(window->getText(), String("abc"));
    EXPECT_EQ(window->getRect(), (CRect{1, 2, 30, 40}));
    // The client rect keeps the size but starts at its own origin: {1, 2, 30, 40} becomes {0, 0,
    // 30, 40}.
    EXPECT_EQ(window->getClientRect(), (CRect{0, 0, 30, 40}));
    EXPECT_EQ(window->getNativeWindow().get(), nullptr);
}

TEST_F(CWindowTest, InitialValuesCanStartItInvisibleAndDisabled) {
    P<peru::CValueList> values = newObject<peru::CValueList>(false);
    values->setBool(String("visible"), false);
    values->setBool(String("enabled"), false);
    // The list goes in through the constructor, so both flags must already hold before any setter
    // call or realize().
    P<CProbeWindow> window = newObject<CProbeWindow>(counts, cores, log, "w", true, values.get());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isEnabled());
    // Without a list both flags start as true.
    P<CProbeWindow> plain = makeRoot();
    EXPECT_TRUE(plain->isVisible());
    EXPECT_TRUE(plain->isEnabled());
}

TEST_F(CWindowTest, TextEditedByTheUserSurvivesUnrealize) {
    P<CProbeWindow> window = makeRoot();
    window->setText(String("typed by code"));
    window->realize();
    // Writing to the fake's field goes past setText(), as typing does, so getText() can only see
    // it by asking the core window.
    window->core()->text = String("typed by user");
    EXPECT_EQ(window->getText(), String("typed by user"));
    // Nothing reads this text before unrealize(), so it survives only if unrealize() itself
    // fetches it from the core before letting the core go.
    window->core()->text = String("edited again");
    window->unrealize();
    EXPECT_FALSE(window->hasCoreWindow());
    EXPECT_EQ(window->getText(), String("edited again"));
}

TEST_F(CWindowTest, GeometryIsTheCoreWindowsWhileRealised) {
    P<CProbeWindow> window = makeRoot();
    window->setRect(CRect{0, 0, 10, 10});
    window->realize();
    window->core()->rect = CRect{7, 8, 90, 80};  // the user moved it
    EXPECT_EQ(window->getRect(), (CRect{7, 8, 90, 80}));
    EXPECT_EQ(window->getSize(), (CSize{90, 80}));
    window->unrealize();
    // Unlike the text, the moved geometry is not copied back: the rect stored before realize(),
    // {0, 0, 10, 10}, returns.
    EXPECT_EQ(window->getRect(), (CRect{0, 0, 10, 10}));
}

TEST_F(CWindowTest, ChildrenAreRealisedWithTheirParentLastFirst) {
    P<CProbeWindow> parent = makeRoot("p");
    P<CProbeWindow> a = newObject<CProbeWindow>(counts, cores, log, "a");
    P<CProbeWindow> b = newObject<CProbeWindow>(counts, cores, log, "b");
    parent->addChildWindow(a.get(), nullptr);
    parent->addChildWindow(b.get(), nullptr);
    // Adding to an unrealised parent only links the child; its core window has to wait for the
    // parent's.
    EXPECT_FALSE(a->hasCoreWindow());
    EXPECT_EQ(parent->getItemCount(), 2);
    // The cast turns the parent into its IWindow base, so both sides compare pointers of one type.
    EXPECT_EQ(a->getParentWindow().get(), static_cast<IWindow*>(parent.get()));

    parent->realize();
    // a was added before b, yet b is created first. The parent's own core always leads here, and
    // its children follow from last to first.
    EXPECT_EQ(log, CCallLog({"p.create", "b.create", "a.create"}));

    P<CProbeWindow> late = newObject<CProbeWindow>(counts, cores, log, "c");
    parent->addChildWindow(late.get(), nullptr);
    EXPECT_TRUE(late->hasCoreWindow());  // a realised parent realises at once

    parent->unrealize();
    // Unrealizing reaches down the tree: the children lose their core windows although nobody
    // called them directly.
    EXPECT_FALSE(a->hasCoreWindow());
    EXPECT_FALSE(b->hasCoreWindow());
}

TEST_F(CWindowTest, RemovingChildWindows) {
    P<CProbeWindow> parent = makeRoot("p");
    P<CProbeWindow> child = newObject<CProbeWindow>(counts, cores, log, "a");
    P<CProbeWindow> stranger = newObject<CProbeWindow>(counts, cores, log, "s");
    parent->addChildWindow(child.get(), nullptr);
    parent->realize();

    // Removing a window that is no child is an ordinary false result and not an error.
    EXPECT_FALSE(parent->removeChildWindow(stranger.get()));
    EXPECT_TRUE(parent->removeChildWindow(child.get()));
    // Removal undoes all that adding did: the child is unrealised, both of its parent links are
    // cleared, and it leaves the layout items, the child list and the stacking order.
    EXPECT_FALSE(child->hasCoreWindow());
    EXPECT_EQ(child->getParentWindow().get(), nullptr);
    EXPECT_EQ(child->getParent().get(), nullptr);
    EXPECT_EQ(parent->getItemCount(), 0);
    EXPECT_TRUE(parent->getChildWindows().empty());
    EXPECT_TRUE(parent->getStackingOrder().empty());
}

TEST_F(CWindowTest, ChildGroupMustBeALayoutGroupOfTheWindow) {
    P<CProbeWindow> parent = makeRoot("p");
    P<CProbeWindow> child = newObject<CProbeWindow>(counts, cores, log, "a");
    // The group is made by the same window that will receive the child.
    P<ILayoutGroup> group = parent->createGroup(nullptr, nullptr, nullptr);
    parent->addChildWindow(child.get(), group.get());
    EXPECT_EQ(group->getItemCount(), 1);
    // A child inside a group still shows in the window's own list of children.
    EXPECT_EQ(parent->getChildWindows().size(), 1u);
    // No group is passed here, so the window has to find the child's group by itself and take it
    // out of there.
    EXPECT_TRUE(parent->removeChildWindow(child.get()));
    EXPECT_EQ(group->getItemCount(), 0);
}

TEST_F(CWindowTest, RaisingAChildMovesItToTheTopOfTheStack) {
    P<CProbeWindow> parent = makeRoot("p");
    P<CProbeWindow> a = newObject<CProbeWindow>(counts, cores, log, "a");
    P<CProbeWindow> b = newObject<CProbeWindow>(counts, cores, log, "b");
    parent->addChildWindow(a.get(), nullptr);
    parent->addChildWindow(b.get(), nullptr);
    // The stack runs from bottom to top: [a, b] becomes [b, a], so a lands at index 1. The list of
    // children keeps its order, and a stays at index 0 there.
    a->raise();
    std::vector<P<IWindow>> stack = parent->getStackingOrder();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1].get(), static_cast<IWindow*>(a.get()));
    EXPECT_EQ(parent->getChildWindows()[0].get(), static_cast<IWindow*>(a.get()));
}

TEST_F(CWindowTest, SizeRequestTakesTheLargerCoreSizeAndItsOpenDimension) {
    P<CProbeWindow> window = makeRoot();
    window->realize();
    window->core()->ownRequest = SLayoutSize{120, 30, true, false};
    // Unrealised, the window asks for 0 by 0 with both flags true, as the last check shows. With
    // the core's request the size grows to 120 by 30 and the second flag turns false, so the
    // window's own true does not override the core's false.
    EXPECT_EQ(window->computeSizeRequest(1), (SLayoutSize{120, 30, true, false}));
    window->unrealize();
    EXPECT_EQ(window->computeSizeRequest(1), (SLayoutSize{0, 0, true, true}));
}

TEST_F(CWindowTest, SizeRequestKindsOutsideTheThreeAreRefused) {
    P<CProbeWindow> window = makeRoot();
    // -1 and 3 lie just outside the accepted range 0 to 2, which catches a bound that is off by
    // one. The setter must refuse them even when the provider is null.
    for (int32_t kind : {-1, 3, 1000}) {
        EXPECT_THROW(window->computeSizeRequest(kind), peru::CInvalidArgError) << kind;
        EXPECT_THROW(window->setSizeHintProvider(kind, nullptr), peru::CInvalidArgError) << kind;
        EXPECT_THROW(window->getSizeHintProvider(kind), peru::CInvalidArgError) << kind;
    }
}

TEST_F(CWindowTest, RefreshWindowSystemNeedsACoreWindow) {
    P<CProbeWindow> window = makeRoot();
    // A refresh may re-create a core window but must not be the call that first realises one.
    window->refreshWindowSystem();
    EXPECT_FALSE(window->hasCoreWindow());
    EXPECT_TRUE(log.empty());
}

TEST_F(CWindowTest, NewWindowSystemRecreatesTheSubtree) {
    P<CProbeWindow> parent = makeRoot("p");
    P<CProbeWindow> child = newObject<CProbeWindow>(counts, cores, log, "a");
    parent->addChildWindow(child.get(), nullptr);
    parent->realize();
    log.clear();
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    parent->setWindowSystem(system.get());
    EXPECT_EQ(log, CCallLog({"p.create", "a.create"}));
    // The child was given no system of its own, so its effective one comes from the parent.
    EXPECT_EQ(child->getEffectiveWindowSystem().get(), static_cast<IWindowSystem*>(system.get()));
    log.clear();
    // Setting the same system again must not tear down and rebuild the core windows.
    parent->setWindowSystem(system.get());  // unchanged
    EXPECT_TRUE(log.empty());
}

TEST_F(CWindowTest, ScreenRectAddsTheAncestorsPositions) {
    P<CProbeWindow> top = makeRoot("t");
    P<CProbeWindow> panel = newObject<CProbeWindow>(counts, cores, log, "p");
    P<CProbeWindow> button = newObject<CProbeWindow>(counts, cores, log, "b");
    top->addChildWindow(panel.get(), nullptr);
    panel->addChildWindow(button.get(), nullptr);
    top->setRect(CRect{100, 200, 500, 400});
    panel->setRect(CRect{10, 20, 300, 200});
    button->setRect(CRect{1, 2, 30, 20});
    // Each ancestor's position is added to the button's own: 100 + 10 + 1 = 111 and 200 + 20 + 2 =
    // 222. The size stays the button's. Stored rects are enough, as no window here is realised.
    EXPECT_EQ(button->getScreenRect(), (CRect{111, 222, 30, 20}));
}

TEST_F(CWindowTest, OwnValuesReachTheCoreWindow) {
    P<CProbeWindow> window = makeRoot();
    window->realize();
    log.clear();
    P<peru::IObservableValueList> values = window->getValues();
    P<peru::CValueList> skin = newObject<peru::CValueList>(false);
    values->set(String("zoom"), skin.get());
    // The same object under the same key is still reported, as a change and not as an addition.
    values->set(String("zoom"), skin.get());
    // setSkin() also writes the "skin" value, and the core hears of that value before it gets the
    // setSkin call.
    window->setSkin(skin.get());
    EXPECT_EQ(log, CCallLog({"w.valueAdded zoom", "w.valueChanged zoom", "w.valueAdded skin",
                             "w.setSkin"}));
    EXPECT_TRUE(values->has(String("skin")));

    log.clear();
    P<peru::CObservableValueList> other = newObject<peru::CObservableValueList>(false);
    // The window must compare the sending list with its own, or values of a foreign list would
    // reach its core window.
    window->valueChanged(other.get(), String("zoom"));  // someone else's list
    EXPECT_TRUE(log.empty());
}

TEST_F(CWindowTest, FocusOrderIsAskedWithThisWindow) {
    struct COrder : peru::CObject, virtual IFocusOrder {
        explicit COrder(IWindow* answer) : answer(answer) {}
        // The order answers null when asked with the answer itself. Getting the other window back
        // therefore shows that it was not asked with that window.
        P<IWindow> firstWindow(IWindow* w) override { return w == answer ? nullptr : answer; }
        P<IWindow> nextWindow(IWindow*) override { return nullptr; }
        P<IWindow> lastWindow(IWindow*) override { return answer; }
        P<IWindow> previousWindow(IWindow*) override { return nullptr; }
        // A plain pointer that owns nothing; the test's own P keeps the window alive while the
        // order is in use.
        IWindow* answer;
    };
    P<CProbeWindow> window = makeRoot();
    P<CProbeWindow> other = makeRoot("o");
    // Without a focus order the lookup gives null.
    EXPECT_EQ(window->getFirstFocusWindow().get(), nullptr);
    window->realize();
    log.clear();
    P<COrder> order = newObject<COrder>(other.get());
    window->setFocusOrder(order.get());
    EXPECT_EQ(log, CCallLog({"w.setFocusOrder"}));
    EXPECT_EQ(window->getFirstFocusWindow().get(), static_cast<IWindow*>(other.get()));
    EXPECT_EQ(window->getLastFocusWindow().get(), static_cast<IWindow*>(other.get()));
    EXPECT_EQ(window->getNextFocusWindow().get(), nullptr);
}

TEST_F(CWindowTest, DisposeReleasesCoreWindowsAndChildrenOnce) {
    P<CProbeWindow> parent = makeRoot("p");
    parent->getListeners().objectDestruct().addOwned(listener.get());
    {
        P<CProbeWindow> a = newObject<CProbeWindow>(counts, cores, log, "a");
        P<CProbeWindow> b = newObject<CProbeWindow>(counts, cores, log, "b");
        parent->addChildWindow(a.get(), nullptr);
        // When this block ends the local references are gone, so the parent alone keeps both
        // children alive.
        parent->addChildWindow(b.get(), nullptr);
    }
    parent->realize();
    EXPECT_EQ(cores.alive(), 3);
    EXPECT_EQ(counts.alive(), 3);
    log.clear();
    // Dropping the last reference takes down the whole tree, though unrealize() was never called.
    parent = nullptr;
    EXPECT_EQ(counts.alive(), 0);
    EXPECT_EQ(counts.destroyed, 3);
    EXPECT_EQ(cores.alive(), 0);
    EXPECT_EQ(cores.destroyed, 3);
    // Other entries may be in the log too, so only this one is counted; one window must announce
    // its end exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "destructing"), 1);
}

}  // namespace
