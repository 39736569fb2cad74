// The stand-in's tab control and menus, headless: notifications to the
// parent, the display area, and menu handles that DeleteMenu destroys and
// RemoveMenu keeps.
#include "recording_window.h"
#include "win32ui_menus.h"
#include "win32ui_tab_control.h"

namespace win32ui {
namespace {

using testing::CWin32uiTest;

void clickAt(HWND window, POINT point) {
    ClientToScreen(window, &point);
    test::moveMouse(point);
    test::pressButton(test::EMouseButton::left, true);
    test::pressButton(test::EMouseButton::left, false);
    testing::dispatchPending();
}

TEST_F(CWin32uiTest, TabClicksAskAndTellTheParent) {
    INITCOMMONCONTROLSEX controls;
    ASSERT_TRUE(InitCommonControlsEx(&controls));  // no classes asked: none made
    controls.dwICC = ICC_TAB_CLASSES;
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    HWND parent = createTopLevel(WS_POPUP | WS_VISIBLE);
    // Notifications live only while they are sent.
    std::vector<UINT> codes;
    bool refuse = false;
    testing::messageHook() = [&](HWND, UINT message, WPARAM, LPARAM lParam) {
        std::optional<LRESULT> answer;
        if (message != WM_NOTIFY)
            return answer;
        UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        codes.push_back(code);
        if (refuse && code == TCN_SELCHANGING)
            answer = TRUE;
        return answer;
    };
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                parent, nullptr, nullptr, nullptr);
    TCITEMW item;
    item.mask = TCIF_TEXT;
    for (const wchar_t* text : {L"One", L"Two"}) {
        item.pszText = const_cast<wchar_t*>(text);
        SendMessageW(tabs, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&item));
    }
    EXPECT_EQ(0, SendMessageW(tabs, TCM_GETCURSEL, 0, 0));  // the first tab became current
    clickAt(tabs, POINT{kTabWidth + 5, 5});
    EXPECT_EQ(1, SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    EXPECT_EQ((std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}), codes);

    // A parent that answers TRUE to the question keeps the current tab.
    refuse = true;
    clickAt(tabs, POINT{5, 5});
    EXPECT_EQ(1, SendMessageW(tabs, TCM_GETCURSEL, 0, 0));

    RECT area{0, 0, 300, 200};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(kTabHeight + kTabBorder, area.top);
    SendMessageW(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(0, area.top);
    EXPECT_EQ(300, area.right);
}

TEST_F(CWin32uiTest, DeleteMenuDestroysASubMenuAndRemoveMenuKeepsIt) {
    int live = test::getLiveMenuCount();
    int errors = test::getMenuDestroyErrors();
    HMENU bar = CreateMenu();
    HMENU deleted = CreatePopupMenu();
    HMENU removed = CreatePopupMenu();
    ASSERT_TRUE(
        InsertMenuW(bar, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(deleted), L"a"));
    ASSERT_TRUE(
        InsertMenuW(bar, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(removed), L"b"));
    ASSERT_TRUE(InsertMenuW(bar, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(3, GetMenuItemCount(bar));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(deleted));
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(removed));
    EXPECT_TRUE(DestroyMenu(removed));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(live, test::getLiveMenuCount());
    EXPECT_EQ(errors, test::getMenuDestroyErrors());
    EXPECT_FALSE(DestroyMenu(removed));  // stale
    EXPECT_EQ(ERROR_INVALID_MENU_HANDLE, GetLastError());
    EXPECT_EQ(errors + 1, test::getMenuDestroyErrors());
}

TEST_F(CWin32uiTest, MenuItemInfoReadsAndWritesByPosition) {
    HMENU menu = CreatePopupMenu();
    InsertMenuW(menu, 0, MF_BYPOSITION, 0, L"");
    MENUITEMINFOW info;
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = const_cast<wchar_t*>(L"Open");
    EXPECT_TRUE(SetMenuItemInfoW(menu, 0, TRUE, &info));
    info = MENUITEMINFOW();
    info.fMask = MIIM_ID | MIIM_STATE;
    info.wID = 1000;
    info.fState = MFS_CHECKED;
    EXPECT_TRUE(SetMenuItemInfoW(menu, 0, TRUE, &info));
    EXPECT_FALSE(SetMenuItemInfoW(menu, 1, TRUE, &info));
    wchar_t text[3] = {};
    MENUITEMINFOW read;
    read.fMask = MIIM_ID | MIIM_STATE | MIIM_TYPE;
    read.dwTypeData = text;
    read.cch = 3;
    EXPECT_TRUE(GetMenuItemInfoW(menu, 1000, FALSE, &read));
    EXPECT_EQ(1000u, read.wID);
    EXPECT_EQ(MFS_CHECKED, read.fState);
    EXPECT_EQ(std::wstring(L"Op"), text);
    EXPECT_EQ(4u, read.cch);
    DestroyMenu(menu);
}

}  // namespace
}  // namespace win32ui
