// The core window's message handling, driven by sent and injected messages:
// buttons and drags, 32-bit mouse coordinates, keys and tab navigation, the
// caption band, file drops, menu commands, routing to child controls and
// errors inside the window procedure.
#include "peru/gui/win32/core_window.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/callback_list.h"
#include "peru/exception.h"
#include "peru/gui/i_file_drop_listener.h"
#include "peru/gui/i_focus_order.h"
#include "peru/gui/i_mouse_button_listener.h"
#include "peru/gui/i_mouse_drag_listener.h"
#include "peru/gui/i_mouse_move_listener.h"
#include "peru/gui/i_observable_value_list.h"
#include "peru/gui/win32/i_win32_core_menu.h"
#include "win32ui_host.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CCoreWindowFixture;
using testing::CTestWindow;

// Drives one top-level core window with native messages and compares what its listeners, menus and
// child controls receive with literal expectations. SendMessageW runs the window procedure before
// it returns, so most tests send and then compare at once; where input is queued, the test pumps
// before it looks. Mouse events are flattened to text by a recorder that hears nothing until a
// test calls listen, so each test picks the events it follows. The tests share the window and
// recorder made in SetUp, and those that loop over a table clear the recorder before each case.
std::string pointText(const CPoint& point) {
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

/// Records every mouse event as text: "button 0 0 5,6", "move 5,6",
/// "started 5,6", "moved", "ended", "cancelled".
class CMouseRecorder : public CObject,
                       public virtual IMouseButtonListener,
                       public virtual IMouseMoveListener,
                       public virtual IMouseDragListener {
public:
    std::vector<std::string> events;
    // When set, the button callback throws before it records, so the failing event leaves no text
    // behind.
    bool throwOnButton = false;

    // The numbers are the action and then the button: "button 2 0 5,6" is action 2 of button 0 at
    // (5, 6).
    void onMouseButton(IMouseButtonEvent* event) override {
        if (throwOnButton)
            throw CError(String("listener failed"));
        events.push_back("button " + std::to_string(event->getAction()) + " " +
                         std::to_string(event->getButton()) + " " +
                         pointText(event->getPosition()));
    }
    void onMouseMove(IMouseMoveEvent* event) override {
        events.push_back("move " + pointText(event->getPosition()));
    }
    void onDragStarted(IMouseDragEvent* event) override { recordDrag("started", event); }
    void onDragMoved(IMouseDragEvent* event) override { recordDrag("moved", event); }
    void onDragEnded(IMouseDragEvent* event, bool cancelled) override {
        recordDrag(cancelled ? "cancelled" : "ended", event);
    }

private:
    // Writes the press point first and the current point second, so "moved 10,10 30,20" is a drag
    // from (10, 10) that has reached (30, 20).
    void recordDrag(const char* what, IMouseDragEvent* event) {
        events.push_back(std::string(what) + " " + pointText(event->getStartPosition()) + " " +
                         pointText(event->getPosition()));
    }
};

class CCoreWindowMessagesTest : public CCoreWindowFixture {
protected:
    // The base SetUp must come first: it registers the window class and creates the window system
    // that makeTopLevel uses.
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        window = makeTopLevel(WS_POPUP | WS_VISIBLE);
        recorder = newObject<CMouseRecorder>();
    }
    // Buttons and plain moves are joined in every case; drag events are joined on request, so a
    // test that compares or counts the whole event list isn't disturbed by them.
    void listen(bool drags) {
        window->getListeners().mouseButton().add(recorder.get());
        window->getListeners().mouseMove().add(recorder.get());
        if (drags)
            window->getListeners().mouseDrag().add(recorder.get());
    }
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessageW(window->hwnd, message, wParam, lParam);
    }

    P<CTestWindow> window;
    P<CMouseRecorder> recorder;
};

// The drag listener is attached on purpose: without it the absence of drag texts would prove
// nothing. The whole list is compared, so a stray move or drag event fails the test as well.
TEST_F(CCoreWindowMessagesTest, PressAndReleaseGiveThreeActionsAndNoDrag) {
    listen(true);
    send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    send(WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    std::vector<std::string> expected{"button 0 0 5,6", "button 1 0 5,6", "button 2 0 5,6"};
    EXPECT_EQ(expected, recorder->events);
}

TEST_F(CCoreWindowMessagesTest, DragsStartOnTheFirstMoveAndEndOrAreCancelled) {
    enum class EStep { press, move, release, loseCapture };
    struct SStep {
        EStep step;
        int x;
        int y;
    };
    struct SCase {
        const char* name;
        std::vector<SStep> steps;
        // Button and plain move texts are filtered out before the comparison, so a case lists what
        // the drag listener hears and nothing else.
        std::vector<std::string> drags;  // the drag events only
    };
    // The first move after the press gives "started", already with the moved-to point, and no
    // "moved" of its own. In the first case the press at (10, 10) and the move to (20, 15) give
    // "started 10,10 20,15"; the move to (30, 20) is the first "moved". The cancelled drag reports
    // the last point reached, (20, 15), not the (0, 0) of its step, which is a filler that is
    // never sent.
    const SCase cases[] = {
        {"moves then release",
         {{EStep::press, 10, 10},
          {EStep::move, 20, 15},
          {EStep::move, 30, 20},
          {EStep::release, 30, 20}},
         {"started 10,10 20,15", "moved 10,10 30,20", "ended 10,10 30,20"}},
        {"capture lost",
         {{EStep::press, 10, 10}, {EStep::move, 20, 15}, {EStep::loseCapture, 0, 0}},
         {"started 10,10 20,15", "cancelled 10,10 20,15"}},
        {"outside the client area",
         {{EStep::press, 10, 10},
          {EStep::move, -5, 300},
          {EStep::move, 15, 12},
          {EStep::release, 15, 12}},
         {"started 10,10 -5,300", "moved 10,10 15,12", "ended 10,10 15,12"}},
    };
    listen(true);
    // A second window of this thread, so that SetCapture can take the capture away from the window
    // under test in the middle of a drag.
    HWND other = CreateWindowExW(0, testing::kTestWindowClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
    for (const SCase& c : cases) {
        recorder->events.clear();
        for (const SStep& s : c.steps) {
            // MAKELPARAM keeps the low 16 bits of each coordinate, so -5 travels as 0xFFFB. The
            // expected "-5,300" therefore also checks that the receiver reads the word as signed.
            if (s.step == EStep::press)
                send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(s.x, s.y));
            else if (s.step == EStep::move)
                send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(s.x, s.y));
            else if (s.step == EStep::release)
                send(WM_LBUTTONUP, 0, MAKELPARAM(s.x, s.y));
            else
                SetCapture(other);
        }
        std::vector<std::string> drags;
        bool moveOutside = false;
        for (const std::string& event : recorder->events) {
            // Finding the text at position 0 with rfind is a prefix test that doesn't search the
            // rest of the string.
            if (event.rfind("button", 0) == 0)
                continue;
            // The move outside the client area has to reach the drag listener as a drag event, but
            // must not appear as a plain move too.
            if (event == "move -5,300")
                moveOutside = true;
            // The space in the prefix matters: "move " matches plain moves, while the drag text
            // "moved ..." has a 'd' there and is kept.
            if (event.rfind("move ", 0) != 0)
                drags.push_back(event);
        }
        EXPECT_EQ(c.drags, drags) << c.name;
        EXPECT_FALSE(moveOutside) << c.name;
        // However the drag ended, the window must no longer hold the capture. After the
        // lost-capture case the other window still has it, so the next case also starts from a
        // foreign capture.
        EXPECT_NE(window->hwnd, GetCapture()) << c.name;
    }
}

TEST_F(CCoreWindowMessagesTest, MouseCoordinatesAreWidenedAgainstTheCursor) {
    listen(false);
    // The window must reach past x = 65541 for the cursor to be over it. That x is 65536 + 5, so
    // its low word alone would read as 5.
    window->setRect(CRect{0, 0, 70000, 20});
    test::moveMouse(POINT{65541, 5});  // the message carries x = 5
    pump();
    ASSERT_FALSE(recorder->events.empty());
    // The last event alone is compared, so moves reported earlier don't affect the result.
    EXPECT_EQ("move 65541,5", recorder->events.back());
}

// Has the shape SCallbackNode calls: the node's argument comes back as the pointer to the counter,
// and the object passed with it is ignored.
void countCall(void* argument, IBase*) { ++*static_cast<int*>(argument); }

/// The tab order of a list of windows.
class CListFocusOrder : public CObject, public virtual IFocusOrder {
public:
    // Holds strong references. The windows hold this order in turn, so a test has to clear the
    // list when it is done.
    std::vector<P<IWindow>> windows;

    // Taking either end needs a filled list, because front and back of an empty vector are
    // undefined.
    P<IWindow> firstWindow(IWindow*) override { return windows.front(); }
    P<IWindow> lastWindow(IWindow*) override { return windows.back(); }
    P<IWindow> nextWindow(IWindow* window) override { return step(window, 1); }
    P<IWindow> previousWindow(IWindow* window) override { return step(window, -1); }

private:
    // Finds the window by identity and goes one place on or back. It gives null past either end,
    // without wrapping, and for a window that isn't in the list. The sum is signed so that index 0
    // with a step of -1 becomes -1 and is caught, not a huge unsigned index.
    P<IWindow> step(IWindow* window, int by) {
        for (size_t i = 0; i < windows.size(); ++i)
            if (windows[i].get() == window) {
                long next = long(i) + by;
                if (next < 0 || next >= long(windows.size()))
                    return nullptr;
                return windows[size_t(next)];
            }
        return nullptr;
    }
};

// Child 1 is disabled and child 2 hidden, so a Tab from child 0 has to pass both and land on child
// 3. The order itself knows nothing of those states: skipping is left to the code that asks it for
// the next window.
TEST_F(CCoreWindowMessagesTest, TabSkipsDisabledAndHiddenWindowsAndRepeatsAreIgnored) {
    std::vector<P<CTestWindow>> children;
    P<CListFocusOrder> order = newObject<CListFocusOrder>();
    for (int i = 0; i < 4; ++i) {
        children.push_back(makeChild(window.get()));
        order->windows.emplace_back(children.back().get());
    }
    for (const P<CTestWindow>& child : children)
        child->setFocusOrder(order.get());
    children[1]->setEnabled(false);
    children[2]->setVisible(false);
    int keys = 0;
    // The assignment replaces whatever child 0 had as its key callbacks. The node points at the
    // local counter, which must outlive the key messages sent to that child.
    auto* node = new SCallbackNode;
    node->function = countCall;
    node->argument = &keys;
    children[0]->getListeners().keyCallbacks() = node;

    SetFocus(children[0]->hwnd);
    // The low 16 bits of a key message's lParam are its repeat count. With a count of 2 neither
    // the focus moves nor the key callback runs.
    LPARAM twice = 2;  // one message for two repeats
    SendMessageW(children[0]->hwnd, WM_KEYDOWN, VK_TAB, twice);
    EXPECT_EQ(children[0]->hwnd, GetFocus());
    EXPECT_EQ(0, keys);

    // A single press both moves the focus and runs the callback once; the move doesn't swallow the
    // key.
    SendMessageW(children[0]->hwnd, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(children[3]->hwnd, GetFocus());
    EXPECT_EQ(1, keys);
    // Child 3 is last, so the order answers null and the focus stays where it is.
    SendMessageW(children[3]->hwnd, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(children[3]->hwnd, GetFocus());  // the order ran out

    // Shift has to be down while Tab is sent, which turns the walk round: from child 3 back past
    // the hidden and the disabled one to child 0. The pump then empties the queue before the focus
    // is read.
    test::pressKey(VK_SHIFT, true);
    SendMessageW(children[3]->hwnd, WM_KEYDOWN, VK_TAB, 1);
    test::pressKey(VK_SHIFT, false);
    pump();
    EXPECT_EQ(children[0]->hwnd, GetFocus());
    order->windows.clear();  // the children hold the order: no cycle left behind
}

/// Records the system moves the stand-in hands to its host.
class CMoveRecordingHost : public IDisplayHost {
public:
    int systemMoves = 0;
    RECT getScreenRect() override { return RECT{0, 0, 1920, 1080}; }
    RECT getWorkArea() override { return RECT{0, 0, 1920, 1080}; }
    int getDpi() override { return 96; }
    // Other changes are reported here too and are ignored, so the count stands for started moves
    // alone.
    void onTopLevelChanged(HWND, EHostChange change) override {
        if (change == EHostChange::systemMove)
            ++systemMoves;
    }
};

TEST_F(CCoreWindowMessagesTest, ALeftPressInTheCaptionBandStartsTheSystemMove) {
    struct SCase {
        const char* caption;
        int y;
        bool moves;
    };
    // A caption of "24" covers y = 0 to 23, so 23 starts a move and 24 doesn't. The texts that
    // give no height are pressed at y = 0, where even a band one pixel high would start one.
    const SCase cases[] = {{"24", 23, true}, {"24", 24, false}, {"abc", 0, false}, {"", 0, false}};
    listen(false);
    P<CTestWindow> child = makeChild(window.get(), WS_VISIBLE);
    CMoveRecordingHost host;
    // The host lives on this test's stack, so it has to be taken out again before the test
    // returns.
    setDisplayHost(&host);
    for (const SCase& c : cases) {
        host.systemMoves = 0;
        recorder->events.clear();
        window->getValues()->setString(String("window-caption"), String(c.caption));
        send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, c.y));
        EXPECT_EQ(c.moves ? 1 : 0, host.systemMoves) << c.caption << " " << c.y;
        EXPECT_EQ(1u, recorder->events.size()) << c.caption;  // the press still goes out
        // Releases the button after the checks, so that the events of the release aren't counted
        // and the next case begins with the button up.
        send(WM_LBUTTONUP, 0, MAKELPARAM(3, c.y));
    }
    // A child's band moves its top-level window.
    host.systemMoves = 0;
    // The last case left the window's own caption empty, so the move counted here can come from
    // the child's band alone. The press at (1, 1) is in the child's coordinates.
    child->getValues()->setString(String("window-caption"), String("10"));
    SendMessageW(child->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(1, host.systemMoves);
    setDisplayHost(nullptr);
}

TEST_F(CCoreWindowMessagesTest, DroppedFilesAreAlwaysFinished) {
    // Builds what a drop delivers: a global memory block with one path and the point (4, 5), whose
    // handle is the HDROP itself. Whoever receives the message has to free it.
    auto makeDrop = [] {
        std::vector<uint8_t> block = writeDropFilePaths({u"/tmp/a.jpg"}, POINT{4, 5});
        HGLOBAL memory = GlobalAlloc(0, block.size());
        std::memcpy(GlobalLock(memory), block.data(), block.size());
        GlobalUnlock(memory);
        return reinterpret_cast<HDROP>(memory);
    };
    // The first drop arrives with no listener and without drops being accepted. It must still be
    // answered with 0 and its memory freed, since nobody else would do so.
    HDROP drop = makeDrop();
    EXPECT_EQ(0, send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
    EXPECT_EQ(0u, GlobalSize(reinterpret_cast<HGLOBAL>(drop)));  // freed

    // Keeps the events themselves, so the test can read them after the message has been handled.
    class CDropRecorder : public CObject, public virtual IFileDropListener {
    public:
        std::vector<P<IFileDropEvent>> events;
        void onFileDrop(IFileDropEvent* event) override { events.emplace_back(event); }
    };
    P<CDropRecorder> dropRecorder = newObject<CDropRecorder>();
    window->getListeners().fileDrop().add(dropRecorder.get());
    window->setAcceptsFileDrop(true);
    // Needs a block of its own, because handling the first drop freed the other one.
    drop = makeDrop();
    EXPECT_EQ(0, send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
    EXPECT_EQ(0u, GlobalSize(reinterpret_cast<HGLOBAL>(drop)));
    // The block is gone by now, so the point and file list read from the event must not depend on
    // it.
    ASSERT_EQ(1u, dropRecorder->events.size());
    EXPECT_EQ((CPoint{4, 5}), dropRecorder->events[0]->getPosition());
    EXPECT_EQ(1, dropRecorder->events[0]->getFiles()->getCount());
}

TEST_F(CCoreWindowMessagesTest, AMenuCommandReachesTheAnnouncedMenuOnce) {
    class CMenu : public CObject, public virtual IWin32CoreMenu, public virtual IMenuModel {
    public:
        std::vector<int32_t> invoked;
        void setText(const String&) override {}
        // An invented value that serves as a key for finding this menu and is never used as a real
        // menu.
        HMENU getHandle() override { return reinterpret_cast<HMENU>(uintptr_t(0x4d01)); }
        int32_t addItemRecord(IMenuElement*) override { return 0; }
        bool removeItemRecord(IMenuElement*) override { return false; }
        void addChild(IMenuElement*) override {}
        void removeChild(IMenuElement*) override {}
        int32_t invokeItem(int32_t id) override {
            invoked.push_back(id);
            return 0;
        }
        void setItemEnabled(IMenuElement*, bool) override {}
        void setItemChecked(IMenuElement*, bool) override {}
        void setItemText(IMenuElement*, const String&) override {}
        void setItemBitmap(IMenuElement*, IBase*) override {}
        void setItemId(IMenuElement*, int32_t) override {}
        void menuChanged() override {}
        bool isEnabled() override { return true; }
        P<IMenuModel> getParent() override { return nullptr; }
        P<IBase> getCoreMenu() override { return P<IBase>(static_cast<IMenuModel*>(this)); }
        int32_t indexOf(IMenuElement*) override { return -1; }
        String getText() override { return String(u""); }
        P<IWindow> getWindow() override { return nullptr; }
    };
    P<CMenu> menu = newObject<CMenu>();
    // WM_INITMENU carries just a handle; this record lets the window system find the menu object
    // behind it.
    system->addMenuRecord(menu.get(), menu->getHandle());
    send(WM_INITMENU, reinterpret_cast<WPARAM>(menu->getHandle()), 0);
    // With lParam 0 and a high word of 0 this is a menu command, not a control's notification. The
    // first one uses up the announcement, so the second finds no menu and 7 is recorded once.
    send(WM_COMMAND, 7, 0);
    send(WM_COMMAND, 7, 0);
    EXPECT_EQ(std::vector<int32_t>{7}, menu->invoked);
    send(WM_INITMENU, reinterpret_cast<WPARAM>(uintptr_t(0x999)), 0);  // unknown: dropped
    send(WM_COMMAND, 8, 0);
    EXPECT_EQ(std::vector<int32_t>{7}, menu->invoked);
}

/// A control that records what its parent routes to it.
class CRecordingControl : public CCoreWindow {
public:
    using CCoreWindow::CCoreWindow;
    std::vector<std::string> routed;

protected:
    // Returning true marks the command as handled, and the 11 must then come back as the result of
    // the message sent to the parent.
    bool command(LRESULT& result, uint32_t code, uint32_t id) override {
        routed.push_back("command " + std::to_string(code) + " " + std::to_string(id));
        result = 11;
        return true;
    }
    // Returns false, so the notification is recorded but stays unhandled; the test doesn't look at
    // its result.
    bool notify(LRESULT&, WPARAM, LPARAM header) override {
        routed.push_back("notify " + std::to_string(reinterpret_cast<NMHDR*>(header)->code));
        return false;
    }
    bool drawItem(LRESULT&, LPARAM item) override {
        routed.push_back("drawItem " +
                         std::to_string(reinterpret_cast<DRAWITEMSTRUCT*>(item)->itemID));
        return false;
    }
};

TEST_F(CCoreWindowMessagesTest, NotificationsOfAChildReachItsControl) {
    P<CRecordingControl> control;
    P<CTestWindow> child = newObject<CTestWindow>();
    // Runs while addChildWindow realises the child, and keeps a second reference so that the test
    // can read the control's record.
    child->makeCore = [&](CTestWindow* owner, IWin32WindowSystem* system, HWND hwnd) {
        control = newObject<CRecordingControl>(owner, system, hwnd, true);
        return P<CCoreWindow>(control);
    };
    window->addChildWindow(child.get(), nullptr);
    ASSERT_TRUE(control);

    // MAKELPARAM packs wParam here: id 12 in the low word and code 0x300, which is 768, in the
    // high word. The child's handle in lParam makes it a control's notification, hence "command
    // 768 12".
    EXPECT_EQ(11, send(WM_COMMAND, MAKELPARAM(12, 0x300), reinterpret_cast<LPARAM>(child->hwnd)));
    NMHDR header;
    // The parent gets no other hint of the sender: it has to find the control through the handle
    // inside the structure, as with hwndItem below.
    header.hwndFrom = child->hwnd;
    header.code = 5;
    send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    DRAWITEMSTRUCT item;
    item.hwndItem = child->hwnd;
    item.itemID = 3;
    send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    std::vector<std::string> expected{"command 768 12", "notify 5", "drawItem 3"};
    EXPECT_EQ(expected, control->routed);

    // The parent is asked for the child's brush, so the colour must come from the window named in
    // lParam. The list holds one entry, so exactly one brush was requested, in that colour.
    child->setBackgroundColour(RGB(10, 20, 30));
    HDC dc = GetDC(window->hwnd);
    LRESULT brush = send(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(child->hwnd));
    ReleaseDC(window->hwnd, dc);
    EXPECT_NE(0, brush);
    EXPECT_EQ(std::vector<COLORREF>{RGB(10, 20, 30)}, system->brushColours);
}

TEST_F(CCoreWindowMessagesTest, AnErrorInAHandlerPassesTheMessageOn) {
    listen(false);
    recorder->throwOnButton = true;
    // Realising the window has already logged messages, so the log is emptied to leave the press
    // alone in it.
    log().clear();
    send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    // The listener's error must not leave the window procedure. The message goes on to the
    // replaced procedure, whose log entry shows that it arrived.
    EXPECT_EQ(std::vector<std::string>{"WM_LBUTTONDOWN"}, log());
    EXPECT_TRUE(IsWindow(window->hwnd));
}

}  // namespace
}  // namespace peru::gui::win32
