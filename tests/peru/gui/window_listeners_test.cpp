// Window listener lists: the twelve lists behave alike (one table), mirror
// to the core window's copy where they should, and notify the last listener
// first over the entries of the moment.
#include "peru/gui/window_listeners.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/counted_object.h"

namespace {

using peru::newObject;
using peru::P;
using namespace peru::gui;

/// Answers every listener interface of a window, counting its objects and
/// logging the window's own notifications.
class CProbeListener : public lumi_test::CCountedObject,
                       public virtual IMouseCrossListener,
                       public virtual IMouseMoveListener,
                       public virtual IMouseDragListener,
                       public virtual IMouseButtonListener,
                       public virtual ITouchListener,
                       public virtual IGestureListener,
                       public virtual IFileDropListener,
                       public virtual IWindowFocusListener,
                       public virtual peru::IObjectDestructListener,
                       public virtual IWindowDisplayLinkListener,
                       public virtual IWindowRectListener,
                       public virtual IWindowVisibilityListener,
                       public virtual IDragDropListener {
public:
    CProbeListener(lumi_test::SLifeCounts& counts, std::string name,
                   std::vector<std::string>* log = nullptr)
        : CCountedObject(counts), name(std::move(name)), m_log(log) {}

    // The event handlers stay empty, since the tests watch only the five notifications that use
    // record().
    void onMouseCross(IMouseCrossEvent*) override {}
    void onMouseMove(IMouseMoveEvent*) override {}
    void onDragStarted(IMouseDragEvent*) override {}
    void onDragMoved(IMouseDragEvent*) override {}
    void onDragEnded(IMouseDragEvent*, bool) override {}
    void onMouseButton(IMouseButtonEvent*) override {}
    void onTouch(peru::IEvent*) override {}
    void onGesture(peru::IEvent*) override {}
    void onFileDrop(IFileDropEvent*) override {}
    void onFocusChanged(IWindow*, bool) override {}
    void objectDestructing(peru::IBase*) override { record("objectDestructing"); }
    void windowLinked(IWindow*) override { record("windowLinked"); }
    void windowUnlinked(IWindow*) override { record("windowUnlinked"); }
    void windowRectChanged(IWindow*) override { record("windowRectChanged"); }
    void windowVisibilityChanged(IWindow*) override { record("windowVisibilityChanged"); }
    int32_t getAcceptedEffects(IDragDropTargetEvent*) override { return 0; }
    void dragEnter(IDragDropTargetEvent*) override {}
    void dragOver(IDragDropTargetEvent*) override {}
    void dragLeave(IDragDropTargetEvent*) override {}
    void drop(IDragDropTargetEvent*) override {}

    std::string name;

private:
    // Writes through m_log without a check, so a probe built without a log must not receive one of
    // the recorded notifications. The tests that pass none call notify() with a callback of their
    // own or only count entries and objects.
    void record(const char* what) { m_log->push_back(name + " " + what); }

    std::vector<std::string>* m_log;
};

// Returns the names in the order of notification. The cast goes sideways from the interface to the
// probe and its result is used unchecked, so the list may hold nothing but CProbeListener objects.
template <class I> std::vector<std::string> calledNames(TWindowListenerList<I>& list) {
    std::vector<std::string> names;
    list.notify(
        [&](I* listener) { names.push_back(dynamic_cast<CProbeListener*>(listener)->name); });
    return names;
}

// Needs an empty list, because it compares complete name lists, and leaves it empty again.
template <class I> void checkListOperations(TWindowListenerList<I>& list) {
    lumi_test::SLifeCounts counts;
    P<CProbeListener> twice = newObject<CProbeListener>(counts, "twice");
    P<CProbeListener> stranger = newObject<CProbeListener>(counts, "stranger");
    list.add(twice);
    // Duplicates are kept as separate entries: two additions give two calls, and each remove()
    // takes away one of them.
    list.add(twice);
    EXPECT_EQ(calledNames(list), (std::vector<std::string>{"twice", "twice"}));
    EXPECT_TRUE(list.remove(twice));
    EXPECT_EQ(calledNames(list), (std::vector<std::string>{"twice"}));
    // Removing a listener that was never added reports false and leaves the other entries alone.
    EXPECT_FALSE(list.remove(stranger));
    EXPECT_TRUE(list.remove(twice));
    EXPECT_EQ(list.getCount(), 0);

    // Owned entries hold their listener; plain ones do not.
    list.addOwned(newObject<CProbeListener>(counts, "owned"));
    list.add(stranger);
    P<peru::IFrailEnum> entries = list.getListeners();
    // The enumeration runs in the order of adding, the reverse of notify(), so the owned entry
    // comes first.
    EXPECT_TRUE(entries->next().owns());
    EXPECT_FALSE(entries->next().owns());
    // The three are twice, stranger and the owned probe, which the test itself holds no pointer
    // to.
    EXPECT_EQ(counts.alive(), 3);
    entries->reset();
    // Supplies a pointer to remove by and keeps the probe alive during the call. Once this
    // reference is dropped too the probe dies, which leaves twice and stranger.
    P<peru::IBase> ownedEntry(entries->next().get());
    EXPECT_TRUE(list.remove(dynamic_cast<I*>(ownedEntry.get())));
    ownedEntry = nullptr;
    EXPECT_EQ(counts.alive(), 2);
    EXPECT_TRUE(list.remove(stranger));

    // A listener that removes itself and an earlier one mid-notification:
    // every listener of the moment is still called once, last first.
    P<CProbeListener> first = newObject<CProbeListener>(counts, "first");
    P<CProbeListener> middle = newObject<CProbeListener>(counts, "middle");
    P<CProbeListener> last = newObject<CProbeListener>(counts, "last");
    for (CProbeListener* listener : {first.get(), middle.get(), last.get()})
        list.add(listener);
    std::vector<std::string> called;
    list.notify([&](I* listener) {
        auto* probe = dynamic_cast<CProbeListener*>(listener);
        called.push_back(probe->name);
        if (probe == last.get()) {
            // Both entries leave the list while the walk is at its first listener. The walk still
            // reaches "first", as it runs over the entries present when it began, while the next
            // walk finds only "middle".
            list.remove(last);
            list.remove(first);
        }
    });
    EXPECT_EQ(called, (std::vector<std::string>{"last", "middle", "first"}));
    EXPECT_EQ(calledNames(list), (std::vector<std::string>{"middle"}));
    // A plain entry does not keep its listener alive, and the probes die when this function
    // returns, so the list must let go of the last one here.
    list.remove(middle);
}

TEST(CWindowListenersTest, EveryListKeepsTheSameRules) {
    CWindowListeners lists;
    int index = 0;
    // The lambda is generic because each list has its own listener interface. The trace number
    // tells which list failed.
    lists.forEachList([&](auto& list) {
        SCOPED_TRACE("list " + std::to_string(index++));
        checkListOperations(list);
    });
}

TEST(CWindowListenersTest, OwnedListenersDieWithTheLists) {
    lumi_test::SLifeCounts counts;
    {
        CWindowListeners lists;
        P<CProbeListener> plain = newObject<CProbeListener>(counts, "plain");
        lists.forEachList([&](auto& list) {
            list.addOwned(newObject<CProbeListener>(counts, "owned"));
            list.add(plain);
        });
        lists.setDragDropListener(newObject<CProbeListener>(counts, "dragDrop"), true);
        // Twelve owned probes, one for each list, plus the plain one and the drag-and-drop
        // listener make 14.
        EXPECT_EQ(counts.alive(), 14);
        // The plain probe is declared after the lists and dies before them, so its unowned entries
        // are removed first.
        lists.forEachList([&](auto& list) { list.remove(plain); });
    }
    EXPECT_EQ(counts.alive(), 0);
}

TEST(CWindowListenersTest, MirroredListsReachTheCoreWindowsCopy) {
    lumi_test::SLifeCounts counts;
    CWindowListeners window;
    // A second set of lists plays the part of the core window's copy.
    CWindowListeners core;
    P<CProbeListener> before = newObject<CProbeListener>(counts, "before");
    P<CProbeListener> after = newObject<CProbeListener>(counts, "after");
    window.forEachList([&](auto& list) { list.addOwned(before); });
    window.setDragDropListener(before, false);

    // Attaching copies the entries that are already there. From now on additions and removals on
    // the window are passed on as well.
    window.attachCore(core);
    window.forEachList([&](auto& list) { list.add(after); });
    // The counts come in the order of forEachList(). A 2 means that both the entry copied on
    // attaching and the one added later arrived, while a 0 marks a list that stays with the
    // window: destruct, link and visibility.
    std::vector<int32_t> coreCounts;
    core.forEachList([&](auto& list) { coreCounts.push_back(list.getCount()); });
    //                                  cross move drag button touch gesture drop focus
    //                                  destruct link rect visibility
    EXPECT_EQ(coreCounts, (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 2, 0}));
    EXPECT_EQ(core.getDragDropListener().get(), static_cast<IDragDropListener*>(before.get()));
    // The ownership flag travels with the entry: this listener was set as not owned, while the
    // copied rect entry below was added as owned.
    EXPECT_FALSE(core.getDragDropListener().owns());
    P<peru::IFrailEnum> coreEntries = core.rect().getListeners();
    EXPECT_TRUE(coreEntries->next().owns());

    // Removal is mirrored too, so each count of 2 in the core's copy falls to 1.
    window.forEachList([&](auto& list) { list.remove(before); });
    window.setDragDropListener(nullptr, true);
    coreCounts.clear();
    core.forEachList([&](auto& list) { coreCounts.push_back(list.getCount()); });
    EXPECT_EQ(coreCounts, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0}));
    EXPECT_FALSE(core.getDragDropListener());

    window.detachCore();
    window.rect().add(before);
    // Still only "after": the addition made after detaching stays on the window's side.
    EXPECT_EQ(core.rect().getCount(), 1);
    window.rect().remove(before);
    window.forEachList([&](auto& list) { list.remove(after); });
    // With the link gone, each side has to be emptied by itself. The entries for "after" are not
    // owned, and that probe is declared after both sets of lists and so dies before them.
    core.forEachList([&](auto& list) { list.remove(after); });
}

TEST(CWindowListenersTest, TheWindowsOwnNotificationsGoLastFirst) {
    lumi_test::SLifeCounts counts;
    std::vector<std::string> log;
    CWindowListeners lists;
    P<CProbeListener> a = newObject<CProbeListener>(counts, "A", &log);
    P<CProbeListener> b = newObject<CProbeListener>(counts, "B", &log);
    // Both probes enter every list, so a notification sent through more than its own list would
    // log extra lines and break the exact comparison.
    lists.forEachList([&](auto& list) {
        list.addOwned(a);
        list.addOwned(b);
    });
    // A null window is enough here, since the probes log their own names and ignore the argument.
    lists.notifyWindowRectChanged(nullptr);
    lists.notifyWindowVisibilityChanged(nullptr);
    lists.notifyWindowLinked(nullptr);
    lists.notifyWindowUnlinked(nullptr);
    lists.notifyObjectDestructing(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "B windowRectChanged", "A windowRectChanged", "B windowVisibilityChanged",
                       "A windowVisibilityChanged", "B windowLinked", "A windowLinked",
                       "B windowUnlinked", "A windowUnlinked", "B objectDestructing",
                       "A objectDestructing"}));
}

TEST(CWindowListenersTest, CallbackNodesAreFreedWithTheirObjects) {
    lumi_test::SLifeCounts counts;
    int calls = 0;
    {
        CWindowListeners lists;
        auto* node = new peru::SCallbackNode;
        // detach() passes the reference on to the node as a raw pointer, and owns = true makes the
        // node responsible for releasing it. The lists free the node when they are destroyed,
        // which brings the count of living objects back to 0.
        node->object = newObject<lumi_test::CCountedObject>(counts).detach();
        node->owns = true;
        node->argument = &calls;
        node->function = [](void* argument, peru::IBase*) { ++*static_cast<int*>(argument); };
        lists.keyCallbacks() = node;
        peru::callCallbackList(lists.keyCallbacks(), nullptr);
        // The key and mouse-wheel callbacks are separate chains, so filling one leaves the other
        // null.
        EXPECT_EQ(lists.mouseWheelCallbacks(), nullptr);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counts.alive(), 0);
}

}  // namespace
