// Window records: the order of creation and destruction messages, the
// procedure chain, and what stale, foreign or unknown names get.
#include <stdexcept>
#include <thread>

#include "recording_window.h"

namespace win32ui::testing {
namespace {

using CWindowsTest = CWin32uiTest;

TEST_F(CWindowsTest, CreationSendsNcCreateThenCreateAndKeepsTheName) {
    HWND window = createTopLevel();
    ASSERT_NE(nullptr, window);
    // Stops the test here if the log is too short, since the next lines index into it.
    ASSERT_GE(messageLog().size(), 2u);
    EXPECT_EQ(WM_NCCREATE, messageLog()[0].message);
    EXPECT_EQ(WM_CREATE, messageLog()[1].message);
    wchar_t text[16];
    EXPECT_EQ(3, GetWindowTextW(window, text, 16));
    EXPECT_STREQ(L"top", text);
    // A buffer of three holds two characters and the terminator, and the answer counts the
    // characters only.
    EXPECT_EQ(2, GetWindowTextW(window, text, 3)) << "truncated to the buffer";
    EXPECT_STREQ(L"to", text);
}

// A window procedure that answers -1 to WM_CREATE calls the creation off. The caller gets null,
// and the half-made window still goes through its destruction messages so that its procedure can
// clean up.
TEST_F(CWindowsTest, AFailingCreateGivesNullAndLeavesNoRecord) {
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            return -1;
        return std::nullopt;
    };
    EXPECT_EQ(nullptr, createTopLevel());
    ASSERT_FALSE(messageLog().empty());
    // The caller never receives this handle, but the procedure saw it, so the log is the only
    // place to get it from.
    HWND tried = messageLog()[0].window;
    EXPECT_FALSE(IsWindow(tried));
    EXPECT_TRUE(getTopLevelWindows().empty());
    EXPECT_EQ((std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
              loggedMessages({WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(CWindowsTest, CloseDestroysParentBeforeChildrenAndEveryLaterCallFails) {
    HWND parent = createTopLevel();
    HWND child = createChild(parent, {0, 0, 50, 50});
    HWND grandchild = createChild(child, {0, 0, 10, 10});
    messageLog().clear();
    SendMessageW(parent, WM_CLOSE, 0, 0);

    std::vector<std::pair<HWND, UINT>> order;
    for (const SLogged& entry : messageLog())
        if (entry.message == WM_CLOSE || entry.message == WM_DESTROY ||
            entry.message == WM_NCDESTROY)
            order.emplace_back(entry.window, entry.message);
    // WM_DESTROY goes from the parent down, while the children still exist, and WM_NCDESTROY comes
    // back from the innermost window up. A window's WM_NCDESTROY is thus its last message, after
    // those of its children.
    EXPECT_EQ((std::vector<std::pair<HWND, UINT>>{{parent, WM_CLOSE},
                                                  {parent, WM_DESTROY},
                                                  {child, WM_DESTROY},
                                                  {grandchild, WM_DESTROY},
                                                  {grandchild, WM_NCDESTROY},
                                                  {child, WM_NCDESTROY},
                                                  {parent, WM_NCDESTROY}}),
              order);

    // Wraps calls with different result types as one number, so a single loop can check that
    // FALSE, a null handle and a zero result all come out as 0.
    struct SCall {
        const char* name;
        std::function<intptr_t()> call;
    };
    // The calls use the child and the grandchild too, since closing the parent has made their
    // handles stale as well.
    const SCall calls[] = {
        {"GetWindowLongPtrW", [&] { return GetWindowLongPtrW(parent, GWL_STYLE); }},
        {"SetWindowPos", [&] { return intptr_t(SetWindowPos(parent, nullptr, 0, 0, 1, 1, 0)); }},
        {"ShowWindow", [&] { return intptr_t(ShowWindow(parent, SW_SHOW)); }},
        {"SendMessageW", [&] { return SendMessageW(child, WM_USER, 0, 0); }},
        {"PostMessageW", [&] { return intptr_t(PostMessageW(parent, WM_USER, 0, 0)); }},
        {"DestroyWindow", [&] { return intptr_t(DestroyWindow(grandchild)); }},
        {"SetPropW", [&] { return intptr_t(SetPropW(parent, L"x", nullptr)); }},
        {"GetClientRect", [&] { RECT r; return intptr_t(GetClientRect(parent, &r)); }},
        {"SetFocus", [&] { return reinterpret_cast<intptr_t>(SetFocus(child)); }},
    };
    for (const SCall& call : calls) {
        // Clears the error first, so that the code left by the previous call cannot pass for this
        // one's.
        SetLastError(0);
        EXPECT_EQ(0, call.call()) << call.name;
        EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, GetLastError()) << call.name;
    }
}

// A subclass chain: each procedure hands on to the one it replaced.
WNDPROC g_firstPrevious = nullptr;
// Kept outside the test because a window procedure is a plain function pointer and cannot capture
// anything.
WNDPROC g_secondPrevious = nullptr;
std::vector<int> g_chainOrder;

// Notes only WM_USER but hands on every message; a message held back here would not reach the
// recording procedure.
LRESULT firstSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER)
        g_chainOrder.push_back(1);
    return CallWindowProcW(g_firstPrevious, window, message, wParam, lParam);
}

LRESULT secondSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER)
        g_chainOrder.push_back(2);
    return CallWindowProcW(g_secondPrevious, window, message, wParam, lParam);
}

TEST_F(CWindowsTest, ASubclassChainSeesEachMessageOnceInChainOrder) {
    HWND window = createTopLevel();
    g_chainOrder.clear();
    // SetWindowLongPtrW returns the procedure it replaces, and that is the link the new one has to
    // call.
    g_firstPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&firstSubclass)));
    // By now the window's procedure is firstSubclass, so that is what gets stored here. The chain
    // runs from secondSubclass to firstSubclass to recordingProcedure.
    g_secondPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&secondSubclass)));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(&recordingProcedure), g_firstPrevious);
    messageLog().clear();
    SendMessageW(window, WM_USER, 0, 0);
    PostMessageW(window, WM_USER, 0, 0);
    dispatchPending();
    // The last subclass set is called first, giving 2, 1 for the sent message and 2, 1 again for
    // the posted one.
    EXPECT_EQ((std::vector<int>{2, 1, 2, 1}), g_chainOrder);
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_USER}), loggedMessages({WM_USER}));
}

TEST_F(CWindowsTest, BadNamesGetTheirWin32Errors) {
    EXPECT_EQ(nullptr, CreateWindowExW(0, L"NoSuchClass", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_CANNOT_FIND_WND_CLASS, GetLastError());

    WNDCLASSEXW again;
    again.lpszClassName = kRecordingClass;
    again.lpfnWndProc = recordingProcedure;
    // The fixture's set-up has already registered this name, so a second registration fails with
    // 0.
    EXPECT_EQ(0, RegisterClassExW(&again));
    EXPECT_EQ(ERROR_CLASS_ALREADY_EXISTS, GetLastError());

    // A handle that did not come from creating a window; it must be looked up and refused, not
    // followed as a pointer.
    HWND foreign = reinterpret_cast<HWND>(uintptr_t(0xdeadbeef));
    EXPECT_EQ(0, SendMessageW(foreign, WM_USER, 0, 0));
    EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, GetLastError());
    EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
    EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, GetLastError());

    HWND window = createTopLevel();
    EXPECT_EQ(0, SetWindowLongW(window, GWL_WNDPROC, 1)) << "a procedure needs 64 bits";
    EXPECT_EQ(ERROR_INVALID_INDEX, GetLastError());
    // The index is neither one of the named negative ones nor a place this window has data for.
    EXPECT_EQ(0, GetWindowLongPtrW(window, 40));
    EXPECT_EQ(ERROR_INVALID_INDEX, GetLastError());
    EXPECT_EQ(nullptr, findEntryPoint("DrawThemeBackground"));
    EXPECT_EQ(ERROR_PROC_NOT_FOUND, GetLastError());
    EXPECT_EQ(reinterpret_cast<void*>(&TrackMouseEvent), findEntryPoint("TrackMouseEvent"));
}

TEST_F(CWindowsTest, SendingFromAnotherThreadFailsButPostingWorks) {
    HWND window = createTopLevel();
    // These start with values opposite or unlike the expected ones, so a thread that stored
    // nothing would fail the checks.
    LRESULT answer = 1;
    DWORD error = 0;
    BOOL posted = FALSE;
    std::thread other([&] {
        answer = SendMessageW(window, WM_USER, 0, 0);
        // The last error is kept per thread, so it has to be read here and carried out in a
        // variable.
        error = GetLastError();
        posted = PostMessageW(window, WM_USER + 1, 0, 0);
    });
    other.join();
    EXPECT_EQ(0, answer);
    EXPECT_EQ(ERROR_WINDOW_OF_OTHER_THREAD, error);
    EXPECT_TRUE(posted);
    messageLog().clear();
    dispatchPending();
    // WM_USER is looked for too, to show that the refused send did not end up in the queue.
    EXPECT_EQ((std::vector<UINT>{WM_USER + 1}), loggedMessages({WM_USER, WM_USER + 1}));
}

TEST_F(CWindowsTest, AThrowingProcedureAnswersZeroAndTheLoopGoesOn) {
    HWND window = createTopLevel();
    // The recording procedure logs a message before it calls the hook, so WM_USER appears in the
    // log although the hook throws.
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER)
            throw std::runtime_error("procedure failed");
        return std::nullopt;
    };
    EXPECT_EQ(0, SendMessageW(window, WM_USER, 0, 0));
    PostMessageW(window, WM_USER, 0, 0);
    // Posted behind the failing message: its arrival shows that the exception ended neither the
    // dispatch loop nor the queue.
    PostMessageW(window, WM_USER + 2, 0, 0);
    messageLog().clear();
    dispatchPending();
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_USER + 2}), loggedMessages({WM_USER, WM_USER + 2}));
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(CWindowsTest, PropertiesAndLongsBelongToTheirWindow) {
    HWND first = createTopLevel();
    HWND second = createTopLevel();
    int value = 0;
    // The property holds the bare address of a local, and the window does not own it. It is taken
    // off again below.
    EXPECT_TRUE(SetPropW(first, L"peru.gui.win32.CCoreWindow.this", &value));
    EXPECT_EQ(&value, GetPropW(first, L"peru.gui.win32.CCoreWindow.this"));
    EXPECT_EQ(nullptr, GetPropW(second, L"peru.gui.win32.CCoreWindow.this"));
    // Removing gives back the stored value, after which the name is unknown to this window.
    EXPECT_EQ(&value, RemovePropW(first, L"peru.gui.win32.CCoreWindow.this"));
    EXPECT_EQ(nullptr, GetPropW(first, L"peru.gui.win32.CCoreWindow.this"));

    SetWindowLongW(first, GWL_EXSTYLE, LONG(WS_EX_LAYERED));
    EXPECT_EQ(LONG(WS_EX_LAYERED), GetWindowLongW(first, GWL_EXSTYLE));
    // The second window has the same class and was made the same way, so a style kept per class
    // would show up here.
    EXPECT_EQ(0, GetWindowLongW(second, GWL_EXSTYLE));
    // The font is only remembered and handed back, so a plain number will do for a handle.
    SendMessageW(first, WM_SETFONT, 42, 0);
    EXPECT_EQ(42, SendMessageW(first, WM_GETFONT, 0, 0));
}

}  // namespace
}  // namespace win32ui::testing
