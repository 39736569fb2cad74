// The core frame window on the stand-in, headless: styles, resources,
// resizing, opacity, the close protocol and close action, maximising,
// shapes, centring and the creation error.
#include "peru/gui/win32/core_frame_window.h"

#include <cstdint>
#include <thread>
#include <vector>

#include "frame_window_fixture.h"
#include "peru/exception.h"
#include "peru/system.h"
#include "peru/value_list.h"
#include "win32ui_host.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CCountingAction;
using testing::CLoggingFrameListener;

/// A mask of `width` x `height`, inside except for its top-left pixel.
class CTestShape : public CObject, public virtual IWindowShape {
public:
    CTestShape(int32_t width, int32_t height)
        : m_size{width, height}, m_mask(size_t(width > 0 && height > 0 ? width * height : 0), 1) {
        if (!m_mask.empty())
            m_mask[0] = 0;
    }
    bool adaptToSize(const CSize&) override { return false; }
    CSize getShapeSize() override { return m_size; }
    const uint8_t* getMask() override { return m_mask.data(); }

private:
    CSize m_size;
    std::vector<uint8_t> m_mask;
};

class CCoreFrameWindowTest : public testing::CFrameWindowFixture {};

TEST_F(CCoreFrameWindowTest, StyleWordsFollowTheFrameStyle) {
    struct SCase {
        int32_t frameStyle;
        bool visible;
        DWORD expected;
    };
    const SCase cases[] = {
        {0, false, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN},
        {0, true, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE},
        // A resizable undecorated frame gets its thick frame at construction.
        {1, false, WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN | WS_THICKFRAME},
        {1, true, WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN | WS_THICKFRAME | WS_VISIBLE},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CFrameWindow> frame = makeFrame(cases[i].frameStyle);
        if (cases[i].visible) {
            frame->setVisible(true);
            frame->setOwner(nullptr);  // made anew while visible
        }
        EXPECT_EQ(cases[i].expected, styleOf(frame.get())) << "case " << i;
    }
}

TEST_F(CCoreFrameWindowTest, IconURIGivesBothIconsAndNoMenu) {
    P<CFrameWindow> bare = makeFrame();
    EXPECT_EQ(nullptr, getWindowIcon(hwndOf(bare.get()), true));
    EXPECT_EQ(nullptr, getWindowIcon(hwndOf(bare.get()), false));
    EXPECT_EQ(nullptr, GetMenu(hwndOf(bare.get())));

    P<CValueList> resources = newObject<CValueList>(false);
    P<IURI> icon = getSystem()->pathToURI(String(LUMI_FRAME_TEST_DATA_DIR "/rgba.png"));
    resources->set(String("iconURI"), icon.get());
    P<CFrameWindow> frame = makeFrame(0, resources.get());
    EXPECT_NE(nullptr, getWindowIcon(hwndOf(frame.get()), true));
    EXPECT_NE(nullptr, getWindowIcon(hwndOf(frame.get()), false));
    EXPECT_EQ(nullptr, GetMenu(hwndOf(frame.get())));
}

TEST_F(CCoreFrameWindowTest, SetResizableChangesTheFrameBits) {
    struct SCase {
        int32_t frameStyle;
        bool resizable;
        DWORD expected;
    };
    const SCase cases[] = {
        {0, false, (WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)) | WS_CLIPCHILDREN},
        {0, true, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN},
        {1, false, WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN},
        {1, true, WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN | WS_THICKFRAME},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CFrameWindow> frame = makeFrame(cases[i].frameStyle);
        frame->setResizable(!cases[i].resizable);
        frame->setResizable(cases[i].resizable);
        EXPECT_EQ(cases[i].expected, styleOf(frame.get())) << "case " << i;
    }
}

TEST_F(CCoreFrameWindowTest, OpacityMakesTheWindowLayered) {
    P<CFrameWindow> frame = makeFrame();
    HWND hwnd = hwndOf(frame.get());
    frame->setOpacity(0.5);
    EXPECT_TRUE(DWORD(GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
    EXPECT_EQ(127, alpha);
    EXPECT_EQ(LWA_ALPHA, flags);

    // The same value again changes nothing.
    SetLayeredWindowAttributes(hwnd, 0, 200, LWA_ALPHA);
    coreOf(frame.get())->setOpacity(0.5);
    GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags);
    EXPECT_EQ(200, alpha);

    frame->setOpacity(1.0);
    EXPECT_FALSE(DWORD(GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_LAYERED);
}

TEST_F(CCoreFrameWindowTest, ARefusingListenerKeepsTheWindowAndNobodyIsTold) {
    P<CFrameWindow> frame = makeFrame();
    std::vector<std::string> heard;
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "first", false).get());
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "second", true).get());
    HWND hwnd = hwndOf(frame.get());
    EXPECT_EQ(0, SendMessageW(hwnd, WM_CLOSE, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"second.closing", "first.closing"}), heard);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(frame->hasCoreWindow());
}

TEST_F(CCoreFrameWindowTest, AnAgreedCloseTellsEveryoneAndPostsTheCloseActionOnce) {
    P<CCountingAction> action = newObject<CCountingAction>();
    P<CFrameWindow> frame = makeFrame(0, nullptr, action.get());
    std::vector<std::string> heard;
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "first", true).get());
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "second", true).get());
    HWND hwnd = hwndOf(frame.get());
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"second.closing", "first.closing", "second.closed",
                                        "first.closed"}),
              heard);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(frame->hasCoreWindow());
    frame = nullptr;
    getSystem()->doWork();
    EXPECT_EQ(1, action->runs);
}

TEST_F(CCoreFrameWindowTest, WithoutListenersTheWindowGoesAtOnce) {
    P<CCountingAction> action = newObject<CCountingAction>();
    P<CFrameWindow> frame = makeFrame(0, nullptr, action.get());
    HWND hwnd = hwndOf(frame.get());
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(IsWindow(hwnd));
    getSystem()->doWork();
    getSystem()->doWork();
    EXPECT_EQ(1, action->runs);
}

TEST_F(CCoreFrameWindowTest, MaximisedWhileHiddenShowsMaximised) {
    P<CFrameWindow> frame = makeFrame();
    frame->setMaximized(true);
    EXPECT_FALSE(IsZoomed(hwndOf(frame.get())));
    EXPECT_TRUE(coreOf(frame.get())->isMaximized());
    frame->setVisible(true);
    EXPECT_TRUE(IsZoomed(hwndOf(frame.get())));
    EXPECT_TRUE(frame->isMaximized());
}

TEST_F(CCoreFrameWindowTest, NewBoundsLeaveTheMaximisedState) {
    P<CFrameWindow> frame = makeFrame();
    frame->setVisible(true);
    frame->setMaximized(true);
    ASSERT_TRUE(IsZoomed(hwndOf(frame.get())));
    frame->setRect(CRect{50, 60, 300, 200});
    HWND hwnd = hwndOf(frame.get());
    EXPECT_FALSE(IsZoomed(hwnd));
    EXPECT_FALSE(frame->isMaximized());
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(50, rect.left);
    EXPECT_EQ(60, rect.top);
    EXPECT_EQ(350, rect.right);
    EXPECT_EQ(260, rect.bottom);
    EXPECT_EQ((CRect{50, 60, 300, 200}), frame->getRestoreRect());
}

TEST_F(CCoreFrameWindowTest, EmptyOrNullShapesRemoveTheRegion) {
    P<CFrameWindow> frame = makeFrame();
    HWND hwnd = hwndOf(frame.get());
    RECT box;
    frame->setWindowShape(newObject<CTestShape>(4, 3).get());
    EXPECT_NE(ERROR_REGION, GetWindowRgnBox(hwnd, &box));
    EXPECT_EQ((std::vector<LONG>{0, 0, 4, 3}),
              (std::vector<LONG>{box.left, box.top, box.right, box.bottom}));

    frame->setWindowShape(newObject<CTestShape>(0, 3).get());
    EXPECT_EQ(ERROR_REGION, GetWindowRgnBox(hwnd, &box));

    frame->setWindowShape(newObject<CTestShape>(4, 3).get());
    frame->setWindowShape(nullptr);
    EXPECT_EQ(ERROR_REGION, GetWindowRgnBox(hwnd, &box));
}

TEST_F(CCoreFrameWindowTest, CentringAFrameLargerThanTheWorkAreaGoesNegative) {
    // Without a host the work area is the 1920 x 1080 screen.
    P<CFrameWindow> frame = makeFrame();
    frame->setSize(CSize{2001, 1200});
    frame->centerOn(nullptr);
    EXPECT_EQ((CPoint{-40, -60}), frame->getPosition());
    RECT rect;
    GetWindowRect(hwndOf(frame.get()), &rect);
    EXPECT_EQ(-40, rect.left);
}

TEST_F(CCoreFrameWindowTest, ARefusedWindowRaisesAndLeavesNothing) {
    P<CFrameWindow> frame = makeFrame();
    size_t windows = getTopLevelWindows().size();
    win32ui::test::setCreationFails("CreateWindowExW", true);
    try {
        frame->setOwner(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(String("Error creating window."), error.getText());
    }
    win32ui::test::setCreationFails("CreateWindowExW", false);
    EXPECT_FALSE(frame->hasCoreWindow());
    EXPECT_EQ(windows - 1, getTopLevelWindows().size());
}

TEST_F(CCoreFrameWindowTest, ToFrontJoinsAForeignForegroundThreadOnlyForTheCall) {
    P<CFrameWindow> frame = makeFrame();
    HWND hwnd = hwndOf(frame.get());
    SetForegroundWindow(hwnd);
    size_t before = win32ui::test::getAttachThreadInputCalls().size();
    coreOf(frame.get())->toFront();
    EXPECT_EQ(before, win32ui::test::getAttachThreadInputCalls().size());

    // Another thread's window in front (it is gone afterwards, and with it
    // any claim of this thread to the foreground).
    bool made = false;
    std::thread other([&made] {
        HWND foreign = CreateWindowExW(0, testing::kTestWindowClass, L"", WS_POPUP, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr);
        made = foreign && SetForegroundWindow(foreign);
        DestroyWindow(foreign);
    });
    other.join();
    ASSERT_TRUE(made);
    coreOf(frame.get())->toFront();
    std::vector<win32ui::test::SAttachThreadInputCall> calls =
        win32ui::test::getAttachThreadInputCalls();
    ASSERT_EQ(before + 2, calls.size());
    EXPECT_EQ(TRUE, calls[before].doAttach);
    EXPECT_EQ(FALSE, calls[before + 1].doAttach);
    EXPECT_EQ(GetCurrentThreadId(), calls[before].attachTo);
    EXPECT_EQ(hwnd, GetForegroundWindow());
}

TEST_F(CCoreFrameWindowTest, FindsTheNativeWindowBehindAToolkitObject) {
    P<CFrameWindow> frame = makeFrame();
    EXPECT_EQ(nullptr, findWin32CoreWindow(nullptr, true));
    EXPECT_EQ(hwndOf(frame.get()),
              findWin32CoreWindow(frame->getNativeWindow().get(), true)->getHWND());
    EXPECT_EQ(nullptr, findWin32CoreWindow(frame.get(), true));
}

}  // namespace
}  // namespace peru::gui::win32
