// The core modal frame window on the stand-in, headless: the loop's result,
// the parent's state around it, user closes, hiding and nested loops. Work
// inside the loop arrives as messages to a helper window.
#include "peru/gui/win32/core_modal_frame_window.h"

#include <functional>
#include <string>
#include <vector>

#include "frame_window_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CLoggingFrameListener;
using testing::CTestModalFrame;

constexpr UINT kRunStep = WM_USER + 7;
const wchar_t* const kStepWindowClass = L"modalFrameTestSteps";

/// Steps run inside the modal loop, one per posted message, in order.
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

LRESULT stepProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunStep && !steps().empty()) {
        std::function<void()> step = steps().front();
        steps().erase(steps().begin());
        step();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CCoreModalFrameWindowTest : public testing::CFrameWindowFixture {
protected:
    void SetUp() override {
        CFrameWindowFixture::SetUp();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = stepProcedure;
        windowClass.lpszClassName = kStepWindowClass;
        RegisterClassExW(&windowClass);
        stepWindow = CreateWindowExW(0, kStepWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                     nullptr, nullptr, nullptr);
        steps().clear();
        parent = makeFrame();
        parent->setVisible(true);
        modal = newObject<CTestModalFrame>(0, system.get(), parent.get());
        modal->setVisible(true);
    }
    void TearDown() override {
        modal = nullptr;
        parent = nullptr;
        steps().clear();
        CFrameWindowFixture::TearDown();
    }
    /// Queues `step` to run inside the next loop.
    void inLoop(std::function<void()> step) {
        steps().push_back(std::move(step));
        PostMessageW(stepWindow, kRunStep, 0, 0);
    }

    HWND stepWindow = nullptr;
    P<CFrameWindow> parent;
    P<CTestModalFrame> modal;
};

TEST_F(CCoreModalFrameWindowTest, EndModalGivesItsResultAndTheParentBack) {
    bool disabledMeanwhile = false;
    inLoop([&] {
        disabledMeanwhile = !IsWindowEnabled(hwndOf(parent.get()));
        modal->core->endModal(7);
    });
    EXPECT_EQ(7, modal->core->runModal());
    EXPECT_TRUE(disabledMeanwhile);
    HWND parentHwnd = hwndOf(parent.get());
    EXPECT_TRUE(IsWindowEnabled(parentHwnd));
    EXPECT_EQ(parentHwnd, GetForegroundWindow());
    EXPECT_EQ(parentHwnd, GetFocus());
}

TEST_F(CCoreModalFrameWindowTest, AUserCloseEndsWithTheCloseResult) {
    std::vector<std::string> heard;
    bool parentEnabledWhenTold = false;
    P<CLoggingFrameListener> listener = newObject<CLoggingFrameListener>(heard, "listener", true);
    listener->onClosed = [&] { parentEnabledWhenTold = IsWindowEnabled(hwndOf(parent.get())); };
    modal->core->addOwnedFrameWindowListener(listener.get());
    HWND hwnd = modal->core ? query<IWin32CoreWindow>(modal->core.get())->getHWND() : nullptr;
    modal->core->setCloseResult(5);
    inLoop([&] { SendMessageW(hwnd, WM_CLOSE, 0, 0); });
    EXPECT_EQ(5, modal->core->runModal());
    EXPECT_EQ((std::vector<int32_t>{5}), modal->closeResults);
    EXPECT_EQ((std::vector<std::string>{"listener.closing", "listener.closed"}), heard);
    EXPECT_TRUE(parentEnabledWhenTold);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowEnabled(hwndOf(parent.get())));
}

TEST_F(CCoreModalFrameWindowTest, TheDefaultCloseResultIsTheOwners) {
    HWND hwnd = query<IWin32CoreWindow>(modal->core.get())->getHWND();
    inLoop([&] { SendMessageW(hwnd, WM_CLOSE, 0, 0); });
    EXPECT_EQ(3, modal->core->runModal());
}

TEST_F(CCoreModalFrameWindowTest, AnEndBeforeTheLoopIsForgotten) {
    modal->core->endModal(1);
    bool ran = false;
    inLoop([&] {
        ran = true;
        modal->core->endModal(2);
    });
    EXPECT_EQ(2, modal->core->runModal());
    EXPECT_TRUE(ran);
}

TEST_F(CCoreModalFrameWindowTest, HidingGivesTheParentBackWhileTheLoopGoesOn) {
    bool enabledAfterHiding = false;
    bool loopWentOn = false;
    inLoop([&] {
        modal->setVisible(false);
        enabledAfterHiding = IsWindowEnabled(hwndOf(parent.get()));
    });
    inLoop([&] {
        loopWentOn = true;
        modal->core->endModal(0);
    });
    modal->core->runModal();
    EXPECT_TRUE(enabledAfterHiding);
    EXPECT_TRUE(loopWentOn);
}

TEST_F(CCoreModalFrameWindowTest, AnUndecoratedModalFrameHasNoSystemMenuNorCaption) {
    P<CTestModalFrame> bare = newObject<CTestModalFrame>(1, system.get(), nullptr);
    DWORD style =
        DWORD(GetWindowLongW(query<IWin32CoreWindow>(bare->core.get())->getHWND(), GWL_STYLE));
    EXPECT_EQ(0u, style & WS_SYSMENU);
    EXPECT_EQ(0u, style & WS_CAPTION);
    EXPECT_TRUE(style & WS_POPUP);
}

TEST_F(CCoreModalFrameWindowTest, NestedLoopsLeaveTheParentEnabled) {
    int32_t inner = -1;
    inLoop([&] {
        inLoop([&] { modal->core->endModal(9); });
        inner = modal->core->runModal();
    });
    EXPECT_EQ(9, modal->core->runModal());
    EXPECT_EQ(9, inner);
    EXPECT_TRUE(IsWindowEnabled(hwndOf(parent.get())));

    // A second modal frame over the first: each gives its parent back.
    P<CTestModalFrame> second = newObject<CTestModalFrame>(0, system.get(), modal.get());
    inLoop([&] {
        inLoop([&] {
            EXPECT_FALSE(IsWindowEnabled(hwndOf(modal.get())));
            second->core->endModal(1);
        });
        second->core->runModal();
        modal->core->endModal(2);
    });
    EXPECT_EQ(2, modal->core->runModal());
    EXPECT_TRUE(IsWindowEnabled(hwndOf(modal.get())));
    EXPECT_TRUE(IsWindowEnabled(hwndOf(parent.get())));
}

}  // namespace
}  // namespace peru::gui::win32
