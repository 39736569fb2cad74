// The generic window's font, menu bar, cursor and key triggers on the
// stand-in, headless: each reaches the core window while there is one and
// comes back when the window is made anew; text is measured as the stand-in
// measures it; children are found by name and walked in both orders.
#include "peru/gui/window.h"

#include <string>
#include <vector>

#include "counting_key_trigger.h"
#include "frame_window_fixture.h"
#include "peru/gui/key_event.h"
#include "peru/gui/win32/core_top_level_menu.h"
#include "peru/gui/win32/font.h"
#include "peru/gui/win32/mouse_cursor.h"
#include "peru/i_enum.h"
#include "peru/win32/utf8_text.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CCountingTrigger;

/// A window menu with no items, shown by `window`.
class CBarMenu : public CObject, public virtual IMenuModel {
public:
    bool isEnabled() override { return true; }
    // No parent makes this a top-level menu.
    P<IMenuModel> getParent() override { return nullptr; }
    P<IBase> getCoreMenu() override { return core; }
    int32_t indexOf(IMenuElement*) override { return -1; }
    String getText() override { return String("bar"); }
    P<IWindow> getWindow() override { return P<IWindow>(window); }
    // Filled in after construction, because creating the core menu takes this model as its
    // argument.
    P<IBase> core;
    // Not owned: the frame must outlive any call of getWindow.
    IWindow* window = nullptr;
};

class CGenericWindowStateTest : public testing::CFrameWindowFixture {
protected:
    // The height is negated to ask for a character height, so 30 means characters 30 pixels high
    // without the internal leading.
    static P<CFont> makeFont(int height) {
        LOGFONTW description;
        description.lfHeight = -height;
        description.lfWeight = 700;
        return newObject<CFont>(CreateFontIndirectW(&description), nullptr, true);
    }
    static HCURSOR currentCursorOf(HWND hwnd) {
        // Hit-test code 1 is the client area.
        SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(1, WM_MOUSEMOVE));
        // SetCursor returns the cursor it replaces, so setting none reads the current one, and the
        // next line puts it back.
        HCURSOR current = SetCursor(nullptr);
        SetCursor(current);
        return current;
    }
    // One call is a whole keystroke, down and then up, and the tests expect a trigger to fire once
    // for the pair.
    static void press(IWindow* window, int32_t key) {
        for (bool released : {false, true})
            window->processKeyEvent(newObject<CKeyEvent>(window, released, key).get());
    }
};

TEST_F(CGenericWindowStateTest, FontMenuCursorAndTriggersSurviveMakingTheWindowAnew) {
    P<CFrameWindow> frame = makeFrame();
    P<CFont> font = makeFont(30);
    P<CMouseCursor> cursor = newObject<CMouseCursor>(LoadCursorW(nullptr, IDC_CROSS), false);
    P<CBarMenu> menu = newObject<CBarMenu>();
    menu->window = frame.get();
    menu->core = CCoreWindowMenu::create(menu.get(), system.get());
    P<CCountingTrigger> trigger = newObject<CCountingTrigger>('K');
    frame->setFont(font.get());
    frame->setCursor(cursor.get());
    frame->setMenu(menu.get());
    frame->addKeyTrigger(trigger.get());
    // Read once, before the rounds, so the second round proves that the same native menu came
    // back. On Windows, destroying a window also destroys the menu still attached to it, so the
    // bar has to survive the first window's end.
    const HMENU bar = query<IWin32CoreMenu>(menu->core.get())->getHandle();

    // Round 0 checks what the setters did to a live window. Its last lines unmake and remake the
    // window, which round 1 then checks. Round 1 ends the same way, so the removals below work on
    // a live window too.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as set" : "made anew");
        ASSERT_TRUE(frame->hasCoreWindow());
        // Fetched in each round, because the remade window is a new one.
        HWND hwnd = hwndOf(frame.get());
        EXPECT_EQ(font->getHandle(), HFONT(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        EXPECT_EQ(bar, GetMenu(hwnd));
        EXPECT_EQ(cursor->getHandle(), currentCursorOf(hwnd));
        // The trigger's count carries over from round to round, so only the difference is
        // compared.
        const int before = trigger->fired;
        press(frame.get(), 'K');
        EXPECT_EQ(before + 1, trigger->fired);
        frame->unrealize();
        EXPECT_FALSE(frame->hasCoreWindow());
        frame->realize();
    }
    EXPECT_EQ(font.get(), frame->getFont().get());
    EXPECT_EQ(menu.get(), frame->getMenu().get());
    // The cursor is cast to IBase so that both sides are pointers of the same type.
    EXPECT_EQ(static_cast<IBase*>(cursor.get()), frame->getCursor().get());

    // Taken away, each is gone from the window too.
    frame->removeKeyTrigger(trigger.get());
    frame->setMenu(nullptr);
    const int fired = trigger->fired;
    press(frame.get(), 'K');
    EXPECT_EQ(fired, trigger->fired);
    EXPECT_EQ(HMENU(nullptr), GetMenu(hwndOf(frame.get())));
    // This was the frame's only trigger, so the list must now be empty.
    EXPECT_FALSE(frame->getKeyTriggers()->hasNext());
}

TEST_F(CGenericWindowStateTest, AChildsKeysReachItsParentsTriggers) {
    P<testing::CTestWindow> parent = makeTopLevel();
    P<testing::CTestWindow> child = makeChild(parent.get());
    P<CCountingTrigger> parentTrigger = newObject<CCountingTrigger>('P');
    P<CCountingTrigger> childTrigger = newObject<CCountingTrigger>('P');
    parent->addKeyTrigger(parentTrigger.get());
    child->addKeyTrigger(childTrigger.get());
    // The key goes up from the child to its parent, and the child's own trigger firing doesn't
    // stop it. The press on the parent below shows that keys don't go down: the counts move from 1
    // and 1 to 1 and 2.
    press(child.get(), 'P');
    EXPECT_EQ(1, childTrigger->fired);
    EXPECT_EQ(1, parentTrigger->fired);
    press(parent.get(), 'P');
    EXPECT_EQ(1, childTrigger->fired);
    EXPECT_EQ(2, parentTrigger->fired);
    parent->removeChildWindow(child.get());
}

TEST_F(CGenericWindowStateTest, TextIsMeasuredAsTheStandInMeasuresIt) {
    P<CFrameWindow> frame = makeFrame();
    P<CFont> font = makeFont(24);
    const std::wstring text = L"Slideshow 2026";
    HDC dc = GetWindowDC(hwndOf(frame.get()));
    ASSERT_TRUE(dc);
    // The old font is kept and selected again before the DC is released, so the DC doesn't hold on
    // to the test's font.
    HGDIOBJ previous = SelectObject(dc, font->getHandle());
    SIZE extent;
    TEXTMETRICW metrics;
    ASSERT_TRUE(GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent));
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
    SelectObject(dc, previous);
    ReleaseDC(hwndOf(frame.get()), dc);

    // The width is the text's extent, but the height is compared with the font's tmHeight, not
    // with the extent's height.
    const CSize measured = frame->measureText(String(u"Slideshow 2026"), font.get());
    EXPECT_EQ(extent.cx, measured.width);
    EXPECT_EQ(metrics.tmHeight, measured.height);
    EXPECT_GT(measured.width, 0);
    // The window's own font once it has one, the default font before.
    const CSize ownDefault = frame->measureText(String(u"Slideshow 2026"), nullptr);
    frame->setFont(font.get());
    EXPECT_EQ(measured, frame->measureText(String(u"Slideshow 2026"), nullptr));
    EXPECT_NE(measured, ownDefault);
    EXPECT_TRUE(frame->getDefaultFont());
    // With no core window there is nothing to measure on: the size is 0 by 0 and there is no
    // default font, and neither call raises an error.
    frame->unrealize();
    EXPECT_EQ((CSize{0, 0}), frame->measureText(String(u"Slideshow 2026"), nullptr));
    EXPECT_FALSE(frame->getDefaultFont());
}

// Uses up the enumeration it is given. Every element must be an IWindow, as the cast result is
// used at once.
std::vector<std::string> namesOf(P<IConstEnum> windows) {
    std::vector<std::string> names;
    while (windows->hasNext()) {
        PC<IBase> window;
        windows->next(window);
        names.push_back(
            peru::win32::toUTF8Bytes(dynamic_cast<const IWindow*>(window.get())->getName()));
    }
    return names;
}

TEST_F(CGenericWindowStateTest, ChildrenAreFoundByNameAndWalkedInBothOrders) {
    P<testing::CTestWindow> frame = makeTopLevel();
    std::vector<P<testing::CTestWindow>> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(makeChild(frame.get()));
        children.back()->setName(String(name));
    }
    P<testing::CTestWindow> grandChild = makeChild(children[1].get());
    grandChild->setName(String("deep"));
    // Raising changes the stacking and not the order of the children: a, b, c stays for the plain
    // walk, while the stacking from the bottom becomes b, c, a.
    frame->raiseChildWindow(children[0].get());

    EXPECT_EQ(children[2].get(), frame->findChildWindow(String("c"), false).get());
    // Without the flag only direct children are searched. "deep" is a child of "b", so it takes
    // the recursive search to find it.
    EXPECT_FALSE(frame->findChildWindow(String("deep"), false));
    EXPECT_EQ(grandChild.get(), frame->findChildWindow(String("deep"), true).get());
    EXPECT_FALSE(frame->findChildWindow(String("none"), true));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), namesOf(frame->getChildWindowConstEnum()));
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), namesOf(frame->getStackingConstEnum()));
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}),
              namesOf(frame->getStackingConstEnumFromTop()));
    // Windows are detached from the inside out, the grandchild first and then the children.
    children[1]->removeChildWindow(grandChild.get());
    for (auto& child : children)
        frame->removeChildWindow(child.get());
}

}  // namespace
}  // namespace peru::gui::win32
