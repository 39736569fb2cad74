// Wrapped windows: the native state read at construction, changes made
// through the toolkit, a wrapper that leaves its window alone, and bringing
// the window forward past another thread's foreground window.
#include "peru/gui/win32/wrapped_window.h"

#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/win32/core_wrapped_window.h"
#include "win32ui_host.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

// Wraps windows made directly with CreateWindowExW and checks what a CWrappedWindow reads from
// them, changes on them and leaves alone. The fixture registers one window class whose procedure
// is DefWindowProcW, and makeForeign() creates the windows from it, so the toolkit has no part in
// them until a wrapper is built. The tests own the handles and the wrapper only refers to them.
// The last test goes down to the core window and brings it forward while a second thread holds the
// foreground.
constexpr const wchar_t* kForeignClass = L"wrappedWindowTest";

class CWrappedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kForeignClass;
        RegisterClassExW(&windowClass);
    }
    void TearDown() override { test::reset(); }

    // The position and size are fixed because the tests compare against them. CRect holds them as
    // position and size, {30, 40, 200, 100}, whereas a RECT holds edges, so there the width is
    // right minus left.
    static HWND makeForeign(DWORD style) {
        return CreateWindowExW(0, kForeignClass, L"foreign", style, 30, 40, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    }
};

TEST_F(CWrappedWindowTest, TakesTheNativeStateAndActsOnTheHandleAfterwards) {
    struct SCase {
        DWORD style;
        bool visible;
        bool enabled;
    };
    // The two states come from separate style bits: a disabled window can be visible, and a hidden
    // one still counts as enabled.
    const SCase cases[] = {{WS_POPUP | WS_VISIBLE, true, true},
                           {WS_POPUP | WS_VISIBLE | WS_DISABLED, true, false},
                           {WS_POPUP, false, true}};
    for (const SCase& c : cases) {
        HWND foreign = makeForeign(c.style);
        P<CWrappedWindow> wrapped = newObject<CWrappedWindow>(foreign);
        EXPECT_EQ(c.visible, wrapped->isVisible()) << c.style;
        EXPECT_EQ(c.enabled, wrapped->isEnabled()) << c.style;
        EXPECT_EQ((CRect{30, 40, 200, 100}), wrapped->getRect()) << c.style;

        // Enabling comes first because the second case starts out disabled, so there the call has
        // to change the window. Disabling afterwards does the same for the other cases.
        wrapped->setEnabled(true);
        EXPECT_TRUE(IsWindowEnabled(foreign));
        wrapped->setEnabled(false);
        EXPECT_FALSE(IsWindowEnabled(foreign));
        // The wrapper is still alive here and is released just afterwards, so its release must
        // cope with a handle that is already gone.
        DestroyWindow(foreign);
    }
}

TEST_F(CWrappedWindowTest, ReleasingTheWrapperLeavesTheWindowUnchanged) {
    HWND foreign = makeForeign(WS_POPUP | WS_VISIBLE);
    // Subclassing would replace this procedure, so comparing it at the end shows whether the
    // wrapper hooked itself into the window.
    LONG_PTR procedure = GetWindowLongPtrW(foreign, GWLP_WNDPROC);
    {
        P<CWrappedWindow> wrapped = newObject<CWrappedWindow>(foreign);
        EXPECT_EQ(nullptr, CCoreWindow::findCoreWindow(foreign));
        // Drops the wrapper's core window but must not destroy the native window, which the checks
        // after the block rely on.
        wrapped->unrealize();
        EXPECT_FALSE(wrapped->hasCoreWindow());
    }
    ASSERT_TRUE(IsWindow(foreign));
    EXPECT_TRUE(IsWindowVisible(foreign));
    EXPECT_TRUE(IsWindowEnabled(foreign));
    EXPECT_EQ(procedure, GetWindowLongPtrW(foreign, GWLP_WNDPROC));
    RECT rect;
    GetWindowRect(foreign, &rect);
    EXPECT_EQ(30, rect.left);
    EXPECT_EQ(200, rect.right - rect.left);
}

TEST_F(CWrappedWindowTest, AHandleThatIsNoWindowGivesEmptyValues) {
    HWND gone = makeForeign(WS_POPUP | WS_VISIBLE);
    DestroyWindow(gone);
    P<CWrappedWindow> wrapped = newObject<CWrappedWindow>(gone);
    EXPECT_FALSE(wrapped->isVisible());
    EXPECT_FALSE(wrapped->isEnabled());
    EXPECT_EQ((CRect{0, 0, 0, 0}), wrapped->getRect());
    wrapped->setEnabled(true);  // fails silently
}

/// Records, for each foreground change, how many AttachThreadInput calls
/// had been made by then.
class CForegroundHost : public IDisplayHost {
public:
    std::vector<size_t> attachCallsAtForeground;
    RECT getScreenRect() override { return RECT{0, 0, 1920, 1080}; }
    RECT getWorkArea() override { return RECT{0, 0, 1920, 1080}; }
    int getDpi() override { return 96; }
    // Storing the number of calls made so far turns order into a value: a foreground change
    // between joining and leaving the other thread's input sees exactly one new call.
    void onTopLevelChanged(HWND, EHostChange change) override {
        if (change == EHostChange::foreground)
            attachCallsAtForeground.push_back(test::getAttachThreadInputCalls().size());
    }
};

TEST_F(CWrappedWindowTest, ToFrontJoinsAnotherThreadsInputOnceAroundTheForegroundCall) {
    HWND foreign = makeForeign(WS_POPUP | WS_VISIBLE);
    P<CWrappedWindow> wrapped = newObject<CWrappedWindow>(foreign);
    auto* core = dynamic_cast<CCoreWrappedWindow*>(wrapped->getNativeWindow().get());
    ASSERT_NE(nullptr, core);

    // Another thread's window holds the foreground.
    std::promise<DWORD> otherReady;
    std::promise<void> release;
    // A window belongs to the thread that created it, so this thread must create the window, stay
    // alive while it holds the foreground, and destroy it itself.
    std::thread other([&] {
        HWND window = makeForeign(WS_POPUP | WS_VISIBLE);
        SetForegroundWindow(window);
        otherReady.set_value(GetCurrentThreadId());
        release.get_future().wait();
        DestroyWindow(window);
    });
    // Blocks until the other window has the foreground. The host is installed only after that, so
    // it does not record the other window's change.
    DWORD otherThread = otherReady.get_future().get();
    CForegroundHost host;
    setDisplayHost(&host);
    size_t before = test::getAttachThreadInputCalls().size();
    core->toFront();
    setDisplayHost(nullptr);
    release.set_value();
    // Joined before the assertions below, because a failing ASSERT returns from the test and
    // destroying a std::thread that is still joinable ends the program.
    other.join();

    std::vector<test::SAttachThreadInputCall> calls = test::getAttachThreadInputCalls();
    // Two new calls: one joins the other thread's input to this one, the other undoes it.
    ASSERT_EQ(before + 2, calls.size());
    DWORD own = GetCurrentThreadId();
    EXPECT_EQ(otherThread, calls[before].attach);
    EXPECT_EQ(own, calls[before].attachTo);
    EXPECT_EQ(TRUE, calls[before].doAttach);
    EXPECT_EQ(otherThread, calls[before + 1].attach);
    EXPECT_EQ(FALSE, calls[before + 1].doAttach);
    // One entry means one foreground change, and its value of before + 1 places it after the
    // joining and before the leaving.
    EXPECT_EQ(std::vector<size_t>{before + 1}, host.attachCallsAtForeground);
    EXPECT_EQ(foreign, GetForegroundWindow());

    // Now the window's own thread has the foreground: no joining.
    core->toFront();
    EXPECT_EQ(before + 2, test::getAttachThreadInputCalls().size());
}

}  // namespace
}  // namespace peru::gui::win32
