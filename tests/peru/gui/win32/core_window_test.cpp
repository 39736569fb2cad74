// The core window without input: attaching and detaching, geometry beyond
// Win32's 16-bit limits and while minimised, visibility, borders, mouse
// tracking, tool tips, colours and menus.
#include "peru/gui/win32/core_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/gui/i_mouse_cross_listener.h"
#include "peru/gui/win32/i_win32_core_menu.h"
#include "peru/object_error.h"
#include "win32ui_host.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CCoreWindowFixture;
using testing::CTestWindow;

// Checks a core window's state and its effect on the native window, without mouse or keyboard
// input. The tests realise windows through the fixture, call the owner or its core window, and
// then read the result back from Win32, from the core window or from the recording window system.
// That system notes registrations, tracked windows and requested brushes; the class procedure
// beneath the core window notes the messages passed on to it. Both write to one log, which lets a
// test check their order; tests that look at a single action clear it first.
class CCrossListener : public CObject, public virtual IMouseCrossListener {
public:
    int calls = 0;
    void onMouseCross(IMouseCrossEvent*) override { ++calls; }
};

/// A core menu that records the commands it is given.
class CRecordingCoreMenu : public CObject, public virtual IWin32CoreMenu {
public:
    // An invented, non-null value: the tests store it in a window and compare it, but never use it
    // as a real menu.
    HMENU handle = reinterpret_cast<HMENU>(uintptr_t(0x4d00));
    std::vector<int32_t> invoked;

    void setText(const String&) override {}
    HMENU getHandle() override { return handle; }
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
};

/// A window menu whose core peer is any object.
class CTestMenuModel : public CObject, public virtual IMenuModel {
public:
    // Takes any object as the peer, so that a test can also supply one that isn't a core menu.
    explicit CTestMenuModel(IBase* peer) : m_peer(peer) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return nullptr; }
    P<IBase> getCoreMenu() override { return m_peer; }
    int32_t indexOf(IMenuElement*) override { return -1; }
    String getText() override { return String(u""); }
    P<IWindow> getWindow() override { return nullptr; }

private:
    P<IBase> m_peer;
};

using CCoreWindowTest = CCoreWindowFixture;

// Text, file drops and the cross listener are set before the window is realised. Everything
// checked below must therefore have been carried over while the core window attached.
TEST_F(CCoreWindowTest, AttachingLinksTheWindowAndTakesTheOwnersStateInOrder) {
    P<CTestWindow> window = newObject<CTestWindow>(system.get());
    window->setText(String("Hello"));
    window->setAcceptsFileDrop(true);
    P<CCrossListener> cross = newObject<CCrossListener>();
    window->getListeners().mouseCross().add(cross.get());
    window->realizeTopLevel();

    HWND hwnd = window->hwnd;
    CCoreWindow* core = window->core();
    ASSERT_NE(nullptr, core);
    EXPECT_EQ(core, CCoreWindow::findCoreWindow(hwnd));
    // The core window's procedure has taken the place of the class's own, which it still calls;
    // that is why the messages below are logged.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&CCoreWindow::coreWindowProc),
              GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT),
              reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(String("Hello"), core->getText());
    EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    std::vector<std::string> seen = log();
    // Position messages come from creating and showing the window and their number doesn't matter
    // here, so they are removed before the order is compared.
    seen.erase(std::remove(seen.begin(), seen.end(), "WM_WINDOWPOSCHANGING"), seen.end());
    std::vector<std::string> expected{"WM_SETFONT", "WM_SETFONT", "WM_SETTEXT",
                                      "registerCoreWindow"};
    EXPECT_EQ(expected, seen);
    // The listener was added before there was a core window, so tracking must have begun on
    // attaching.
    EXPECT_EQ(std::vector<IWin32CoreWindow*>{core}, system->tracked);

    // A focused window takes the focus again when it is re-created.
    SetFocus(hwnd);
    ASSERT_TRUE(window->hasFocus());
    // This destroys the native window, so the local handle is stale from here on and the new one
    // has to be read from the owner.
    window->unrealize();
    window->realizeTopLevel();
    EXPECT_EQ(window->hwnd, GetFocus());
}

TEST_F(CCoreWindowTest, AnOwningCoreWindowDestroysItsWindowAndAnotherLeavesIt) {
    P<CTestWindow> owning = makeTopLevel();
    // The handle is copied first, because it is needed after the owner has let go of its window.
    HWND owned = owning->hwnd;
    owning->unrealize();
    EXPECT_FALSE(IsWindow(owned));

    P<CTestWindow> borrowing = newObject<CTestWindow>(system.get());
    // The last argument, false, makes a core window that doesn't own its native window; it has to
    // detach from it and leave it alive.
    borrowing->makeCore = [](CTestWindow* window, IWin32WindowSystem* windowSystem, HWND hwnd) {
        return newObject<CCoreWindow>(window, windowSystem, hwnd, false);
    };
    borrowing->realizeTopLevel();
    HWND kept = borrowing->hwnd;
    borrowing->unrealize();
    ASSERT_TRUE(IsWindow(kept));
    // The link from handle to object must be gone, or a later message would be sent to a released
    // object.
    EXPECT_EQ(nullptr, CCoreWindow::findCoreWindow(kept));
    // Its messages no longer reach the released object.
    log().clear();
    // The entry in the log shows that the class procedure is reached again once the core window
    // has been detached.
    SendMessageW(kept, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"later"));
    EXPECT_EQ(std::vector<std::string>{"WM_SETTEXT"}, log());
}

TEST_F(CCoreWindowTest, DestroyingTheNativeWindowUnrealisesTheOwner) {
    P<CTestWindow> window = makeTopLevel();
    P<CTestWindow> child = makeChild(window.get());
    // Both handles are copied before the destruction, since they are checked after the owners have
    // lost their core windows.
    HWND hwnd = window->hwnd;
    HWND childHwnd = child->hwnd;
    log().clear();
    // Destroys the window behind its owner's back. The owner has to notice it from the message and
    // release its core window and that of its child.
    DestroyWindow(hwnd);
    EXPECT_FALSE(window->hasCoreWindow());
    EXPECT_FALSE(child->hasCoreWindow());
    EXPECT_FALSE(IsWindow(childHwnd));
    // The replaced procedure still saw the message; the child went with its
    // released core window, whose last messages find no object.
    EXPECT_EQ(std::vector<std::string>{"WM_DESTROY"}, log());
}

TEST_F(CCoreWindowTest, ControlIdsStartAfterAThousand) {
    P<CTestWindow> window = makeTopLevel();
    EXPECT_EQ(1001u, window->core()->allocateControlId());
    EXPECT_EQ(1002u, window->core()->allocateControlId());
}

// A width of 40000 has to survive, although the usual limit is near 32767. The core window then
// handles the position message itself, so the class procedure doesn't log it; at 32766 the message
// is passed on as usual.
TEST_F(CCoreWindowTest, SizesAbove32766AreKeptThroughWindowPosChanging) {
    struct SCase {
        int width;
        bool corrected;  // the core window rewrote the WINDOWPOS itself
    };
    const SCase cases[] = {{40000, true}, {32766, false}};
    P<CTestWindow> parent = makeTopLevel();
    for (const SCase& c : cases) {
        // Each case gets a fresh child, so its resize doesn't start from the size of the case
        // before.
        P<CTestWindow> child = makeChild(parent.get());
        // Creating the child may log position messages too; clearing here leaves those of the
        // resize.
        log().clear();
        child->setSize(CSize{c.width, 30});
        RECT rect;
        GetWindowRect(child->hwnd, &rect);
        // The native rectangle and the size the owner reports are both compared, so neither may be
        // cut to 16 bits.
        EXPECT_EQ(c.width, rect.right - rect.left) << c.width;
        EXPECT_EQ(c.width, child->getSize().width) << c.width;
        bool passedOn = std::count(log().begin(), log().end(), "WM_WINDOWPOSCHANGING") > 0;
        EXPECT_EQ(c.corrected, !passedOn) << c.width;
    }
}

TEST_F(CCoreWindowTest, AMoveAskedForWhileMinimisedWaitsForTheRestore) {
    P<CTestWindow> window = makeTopLevel(WS_POPUP | WS_VISIBLE);
    // Taken before minimising. While the window is minimised, getRect must go on giving this
    // rectangle and not the place where the system parks the window.
    CRect normal = window->core()->getRect();
    ShowWindow(window->hwnd, SW_MINIMIZE);
    pump();
    EXPECT_EQ(normal, window->core()->getRect());

    // The new position must be remembered and not applied: the native rectangle read next still
    // shows the parked place.
    window->setPosition(CPoint{300, 200});
    RECT parked;
    GetWindowRect(window->hwnd, &parked);
    EXPECT_NE(300, parked.left);

    ShowWindow(window->hwnd, SW_RESTORE);
    // The remembered move is carried out by a posted message, so nothing has changed until the
    // queue is dispatched.
    pump();  // message 4444
    RECT restored;
    GetWindowRect(window->hwnd, &restored);
    EXPECT_EQ(300, restored.left);
    EXPECT_EQ(200, restored.top);
    // Only the position was asked for, so the width has to be the one from before minimising.
    EXPECT_EQ(normal.width, restored.right - restored.left);
}

// isVisible answers for the child's own state, isShown for its ancestors as well. Hiding the
// parent changes the second and leaves the first.
TEST_F(CCoreWindowTest, AChildUnderAHiddenParentIsVisibleButNotShown) {
    P<CTestWindow> parent = makeTopLevel();
    P<CTestWindow> child = makeChild(parent.get());
    parent->setVisible(false);
    EXPECT_TRUE(child->core()->isVisible());
    EXPECT_FALSE(child->core()->isShown());
    parent->setVisible(true);
    EXPECT_TRUE(child->core()->isShown());
}

TEST_F(CCoreWindowTest, BorderConversionsFollowTheStyles) {
    struct SCase {
        DWORD style;
        DWORD exStyle;
        CSize client;  // of a 100 x 50 window
    };
    // The frame is taken off on both sides: WS_BORDER is 1 pixel thick, so 100 x 50 leaves 98 x
    // 48; the client edge is 2 and leaves 96 x 46; the dialog frame is 3 and leaves 94 x 44.
    const SCase cases[] = {
        {WS_BORDER, 0, CSize{98, 48}},
        {0, WS_EX_CLIENTEDGE, CSize{96, 46}},
        {WS_DLGFRAME, 0, CSize{94, 44}},
        {0, 0, CSize{100, 50}},
    };
    P<CTestWindow> parent = makeTopLevel();
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CTestWindow> child = newObject<CTestWindow>();
        // Both styles have to be set before addChildWindow, which creates the native window with
        // them.
        child->style = cases[i].style;
        child->exStyle = cases[i].exStyle;
        parent->addChildWindow(child.get(), nullptr);
        EXPECT_EQ(cases[i].client, child->core()->windowToClientSize(CSize{100, 50})) << i;
    }
}

TEST_F(CCoreWindowTest, RemovingTheLastCrossListenerEndsMouseTracking) {
    P<CTestWindow> window = makeTopLevel();
    P<CCrossListener> first = newObject<CCrossListener>();
    P<CCrossListener> second = newObject<CCrossListener>();
    P<CCrossListener> stranger = newObject<CCrossListener>();
    window->getListeners().mouseCross().add(first.get());
    window->getListeners().mouseCross().add(second.get());
    // Two listeners make one entry: the window is tracked once, however many listen.
    EXPECT_EQ(1u, system->tracked.size());

    // Removing a listener that was never added reports false and must not end the tracking for the
    // two that remain.
    EXPECT_FALSE(window->core()->getListeners().mouseCross().remove(stranger.get()));
    EXPECT_TRUE(window->getListeners().mouseCross().remove(first.get()));
    // One listener is left, so tracking goes on; the removal below takes the last one and ends it.
    EXPECT_EQ(1u, system->tracked.size());
    EXPECT_TRUE(window->getListeners().mouseCross().remove(second.get()));
    EXPECT_TRUE(system->tracked.empty());

    // With no listener left, a change of the inside state must reach nobody, so the count stays at
    // 0.
    window->core()->setMouseInside(true);
    EXPECT_EQ(0, first->calls);
}

/// The tool-tip control among the top-level windows, with its state.
HWND findToolTip(test::SToolTipState* state) {
    // getToolTipState fails for windows that aren't tool tips, so the first success is the tip,
    // with its state filled in. If null is returned, the caller mustn't rely on the state.
    for (HWND window : getTopLevelWindows())
        if (test::getToolTipState(window, state))
            return window;
    return nullptr;
}

TEST_F(CCoreWindowTest, ToolTipTextsUseCarriageReturnsAndAnEmptyTextRemovesTheTip) {
    P<CTestWindow> window = makeTopLevel();
    window->setToolTip(String("first\nsecond"));
    test::SToolTipState state;
    HWND tip = findToolTip(&state);
    ASSERT_NE(nullptr, tip);
    EXPECT_TRUE(state.active);
    // A tool-tip control breaks lines at CR LF only when it has a maximum width; without one the
    // two lines would run together.
    EXPECT_EQ(10000, state.maxTipWidth);
    ASSERT_EQ(1u, state.tools.size());
    EXPECT_EQ(window->hwnd, state.tools[0].tool);
    EXPECT_EQ(L"first\r\nsecond", state.tools[0].text);

    window->setToolTip(String("changed"));
    // A changed text goes into the existing control: the handle is the same and only the tool's
    // text differs.
    EXPECT_EQ(tip, findToolTip(&state));
    EXPECT_EQ(L"changed", state.tools[0].text);

    // An empty text destroys the control and doesn't just hide it, so the next text has to create
    // a new one.
    window->setToolTip(String(""));
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(nullptr, findToolTip(&state));

    window->setToolTip(String("again"));
    HWND second = findToolTip(&state);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(tip, second);
    EXPECT_EQ(L"again", state.tools[0].text);
}

TEST_F(CCoreWindowTest, ColoursAreUnsetAfterAReset) {
    P<CTestWindow> window = makeTopLevel();
    CCoreWindow* core = window->core();
    // The 7 is a marker: when no colour is set, the call returns false and must leave the caller's
    // variable alone.
    uint32_t colour = 7;
    EXPECT_FALSE(core->getTextColour(colour));
    window->setTextColour(RGB(1, 2, 3));
    ASSERT_TRUE(core->getTextColour(colour));
    EXPECT_EQ(RGB(1, 2, 3), colour);
    window->resetTextColour();
    // Puts the marker back, because the successful call above has overwritten it.
    colour = 7;
    EXPECT_FALSE(core->getTextColour(colour));
    EXPECT_EQ(7u, colour);
    window->setBackgroundColour(RGB(9, 8, 7));
    ASSERT_TRUE(core->getBackgroundColour(colour));
    EXPECT_EQ(RGB(9, 8, 7), colour);
}

TEST_F(CCoreWindowTest, TheBackgroundColourFillsTheErasedClientArea) {
    P<CTestWindow> window = makeTopLevel(WS_POPUP | WS_VISIBLE);
    window->setBackgroundColour(RGB(10, 20, 30));
    // TRUE asks for the background to be erased, which BeginPaint then does; without it the colour
    // might never be drawn.
    InvalidateRect(window->hwnd, nullptr, TRUE);
    PAINTSTRUCT paint;
    BeginPaint(window->hwnd, &paint);  // erases
    EndPaint(window->hwnd, &paint);
    SBackingSurface surface;
    ASSERT_TRUE(getBackingSurface(window->hwnd, &surface));
    // The stride is in bytes and the pixels are 32 bits wide, so stride / 4 is one row; this reads
    // the pixel at x = 100, y = 50.
    uint32_t pixel = surface.pixels[surface.stride / 4 * 50 + 100];
    // The mask drops the top byte, which isn't part of the colour.
    EXPECT_EQ(0x0A141Eu, pixel & 0xFFFFFF);  // BGRA: red 10, green 20, blue 30
    EXPECT_EQ(std::vector<COLORREF>{RGB(10, 20, 30)}, system->brushColours);
}

TEST_F(CCoreWindowTest, AMenuOfAnotherToolkitChangesNothing) {
    P<CTestWindow> window = makeTopLevel(WS_OVERLAPPEDWINDOW);
    P<CRecordingCoreMenu> menu = newObject<CRecordingCoreMenu>();
    P<CTestMenuModel> model = newObject<CTestMenuModel>(menu.get());
    window->core()->setMenu(model.get());
    EXPECT_EQ(menu->handle, GetMenu(window->hwnd));

    // A plain object as the peer: the model is valid, but what it holds can't be cast to a core
    // menu.
    P<CObject> foreign = newObject<CObject>();
    P<CTestMenuModel> foreignModel = newObject<CTestMenuModel>(foreign.get());
    EXPECT_THROW(window->core()->setMenu(foreignModel.get()), CCastError);
    // The cast has to fail before anything native is touched, so the earlier menu is still in
    // place.
    EXPECT_EQ(menu->handle, GetMenu(window->hwnd));

    // Announcing null as the coming menu takes the current one off the window.
    window->core()->menuChanging(nullptr);
    EXPECT_EQ(nullptr, GetMenu(window->hwnd));
}

// Satisfies the parameter type of setFont and measureText, so that it is turned down by the cast
// at run time and not by the compiler.
class CForeignFont : public CObject, public virtual IFont {};

TEST_F(CCoreWindowTest, ForeignFontsAndCursorsRaiseACastError) {
    P<CTestWindow> window = makeTopLevel();
    P<CObject> foreign = newObject<CObject>();
    EXPECT_THROW(window->core()->setCursor(foreign.get()), CCastError);
    P<IFont> defaultFont = window->core()->getDefaultFont();
    // Sets a known font first, so that the check after the failed call can tell whether that call
    // replaced it.
    window->core()->setFont(defaultFont.get());
    P<CForeignFont> foreignFont = newObject<CForeignFont>();
    EXPECT_THROW(window->core()->setFont(foreignFont.get()), CCastError);
    EXPECT_THROW(window->core()->measureText(String("x"), foreignFont.get()), CCastError);
    EXPECT_EQ(defaultFont, window->core()->getFont());
    // A null font means the window's own, where a foreign one raises the error.
    CSize measured = window->core()->measureText(String("Wide text"), nullptr);
    EXPECT_GT(measured.width, 0);
    HFONT font = window->core()->getHFONT();
    // This form gives the line height as the height, whatever the characters are.
    EXPECT_EQ(window->core()->getLineHeight(font, nullptr), measured.height);
    // The controls' form: the text's own height, and the same width.
    CSize own = window->core()->measureText(font, L"Wide text", 9, false);
    // The 9 passed above is the number of characters in "Wide text".
    EXPECT_EQ(measured.width, own.width);
    EXPECT_GT(own.height, 0);
}

}  // namespace
}  // namespace peru::gui::win32
