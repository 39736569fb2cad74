// The built-in "BUTTON", "STATIC" and "EDIT" classes and DrawFrameControl:
// notifications to the parent, the edit buffer and what painting leaves on
// the backing surface.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_window.h"
#include "win32ui_controls.h"
#include "win32ui_gdi.h"

namespace win32ui::testing {
namespace {

class CControlsTest : public CWin32uiTest {
protected:
    void SetUp() override {
        CWin32uiTest::SetUp();
        top = createTopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200});
    }
    HWND control(LPCWSTR className, DWORD style, LPCWSTR text = L"",
                 RECT rect = {10, 10, 110, 40}) {
        return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left,
                               rect.top, rect.right - rect.left, rect.bottom - rect.top, top,
                               reinterpret_cast<HMENU>(uintptr_t(1001)), nullptr, nullptr);
    }
    /// The notification codes the parent got through WM_COMMAND from `from`.
    std::vector<UINT> notifications(HWND from) {
        std::vector<UINT> codes;
        for (const SLogged& entry : messageLog())
            if (entry.window == top && entry.message == WM_COMMAND &&
                reinterpret_cast<HWND>(entry.lParam) == from) {
                EXPECT_EQ(1001, LOWORD(entry.wParam));
                codes.push_back(HIWORD(entry.wParam));
            }
        return codes;
    }
    void click(POINT screen, bool twice = false) {
        test::moveMouse(screen);
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            test::pressButton(test::EMouseButton::left, true);
            test::pressButton(test::EMouseButton::left, false);
        }
        dispatchPending();
    }
    std::wstring text(HWND window) {
        wchar_t buffer[256] = {};
        GetWindowTextW(window, buffer, 256);
        return buffer;
    }
    /// The surface's pixel as a COLORREF.
    COLORREF pixel(int x, int y) {
        SBackingSurface surface;
        EXPECT_TRUE(getBackingSurface(top, &surface));
        uint32_t bgra = surface.pixels[y * surface.stride / 4 + x];
        return RGB(int(bgra >> 16), int(bgra >> 8), int(bgra));
    }
    void type(HWND window, const std::wstring& characters) {
        for (wchar_t character : characters)
            SendMessageW(window, WM_CHAR, WPARAM(character), 1);
    }

    HWND top = nullptr;
};

TEST_F(CControlsTest, ClassNamesAreFoundInAnyCaseWithoutRegistering) {
    EXPECT_NE(nullptr, control(L"Button", 0));
    EXPECT_NE(nullptr, control(L"static", 0));
    EXPECT_NE(nullptr, control(WC_EDITW, 0));
    EXPECT_EQ(nullptr, control(L"NoSuchControl", 0));
}

TEST_F(CControlsTest, CreateWindowFailsWhileATestSaysSo) {
    test::setCreationFails("CreateWindowExW", true);
    EXPECT_EQ(nullptr, control(WC_BUTTONW, 0));
    test::setCreationFails("CreateWindowExW", false);
    EXPECT_NE(nullptr, control(WC_BUTTONW, 0));
}

TEST_F(CControlsTest, PushButtonClicksOnReleaseInsideAndTakesADoubleClickAsAClick) {
    HWND button = control(WC_BUTTONW, BS_PUSHBUTTON, L"Go");
    click(POINT{50, 20});
    EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, notifications(button));
    click(POINT{50, 20}, true);
    EXPECT_EQ((std::vector<UINT>{BN_CLICKED, BN_CLICKED, BN_CLICKED}), notifications(button));
    // Released outside: no click.
    test::moveMouse(POINT{50, 20});
    test::pressButton(test::EMouseButton::left, true);
    dispatchPending();
    test::moveMouse(POINT{250, 150});
    dispatchPending();
    test::pressButton(test::EMouseButton::left, false);
    dispatchPending();
    EXPECT_EQ(3u, notifications(button).size());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(CControlsTest, OwnerDrawnButtonTellsDoubleClicksAndAsksItsParentToDraw) {
    HWND button = control(WC_BUTTONW, BS_OWNERDRAW, L"Go");
    click(POINT{50, 20}, true);
    EXPECT_EQ((std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}), notifications(button));

    std::vector<UINT> states;
    messageHook() = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_DRAWITEM)
            return std::nullopt;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        EXPECT_EQ(ODT_BUTTON, item->CtlType);
        EXPECT_EQ(button, item->hwndItem);
        EXPECT_EQ(100, item->rcItem.right);
        EXPECT_EQ(30, item->rcItem.bottom);
        states.push_back(item->itemState & (ODS_SELECTED | ODS_DISABLED));
        return TRUE;
    };
    test::moveMouse(POINT{50, 20});
    test::pressButton(test::EMouseButton::left, true);
    dispatchPending();
    test::pressButton(test::EMouseButton::left, false);
    dispatchPending();
    EnableWindow(button, FALSE);
    dispatchPending();
    EXPECT_EQ((std::vector<UINT>{ODS_SELECTED, 0, ODS_DISABLED}), states);
}

TEST_F(CControlsTest, PushButtonPaintsARaisedFrameAroundItsFace) {
    HWND button = control(WC_BUTTONW, 0, L"", RECT{10, 10, 110, 40});
    ASSERT_NE(nullptr, button);
    dispatchPending();
    EXPECT_EQ(0xFFFFFFu, pixel(10, 10));                   // highlight, top left
    EXPECT_EQ(0x404040u, pixel(109, 39));                  // dark shadow, bottom right
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), pixel(60, 25));  // the face
    RECT rect{0, 0, 10, 10};
    HDC dc = GetDC(top);
    EXPECT_FALSE(DrawFrameControl(dc, &rect, DFC_BUTTON + 1, DFCS_BUTTONPUSH));
    ReleaseDC(top, dc);
}

TEST_F(CControlsTest, CheckBoxesKeepTheirStateWhichOnlyAutomaticOnesToggleOnClicks) {
    for (DWORD style : {BS_AUTOCHECKBOX, BS_CHECKBOX}) {
        SCOPED_TRACE(style);
        HWND box = control(WC_BUTTONW, style, L"Check");
        click(POINT{15, 20});
        LRESULT afterClick = style == BS_AUTOCHECKBOX ? BST_CHECKED : BST_UNCHECKED;
        EXPECT_EQ(afterClick, SendMessageW(box, BM_GETCHECK, 0, 0));
        EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, notifications(box));
        // The mark shows the state.
        COLORREF checkedMark =
            afterClick == BST_CHECKED ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_WINDOW);
        EXPECT_EQ(checkedMark, pixel(18, 25));
        SendMessageW(box, BM_SETCHECK, WPARAM(BST_UNCHECKED), 0);
        SendMessageW(box, BM_SETCHECK, WPARAM(BST_CHECKED), 0);
        EXPECT_EQ(BST_CHECKED, SendMessageW(box, BM_GETCHECK, 0, 0));
        EXPECT_EQ(2, test::getSetCheckCount(box));
        click(POINT{15, 20});
        EXPECT_EQ(style == BS_AUTOCHECKBOX ? BST_UNCHECKED : BST_CHECKED,
                  SendMessageW(box, BM_GETCHECK, 0, 0));
        EXPECT_EQ(2u, notifications(box).size());
        DestroyWindow(box);
    }
    EXPECT_EQ(-1, test::getSetCheckCount(top));
}

TEST_F(CControlsTest, StaticTellsClicksOnlyWithNotifyAndFillsWithTheParentsBrush) {
    HWND quiet = control(WC_STATICW, SS_LEFT, L"a", RECT{10, 10, 60, 30});
    HWND notifying = control(WC_STATICW, SS_NOTIFY, L"b", RECT{10, 50, 60, 70});
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    messageHook() = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(red);
        return std::nullopt;
    };
    click(POINT{20, 20});
    click(POINT{20, 60}, true);
    EXPECT_TRUE(notifications(quiet).empty());
    EXPECT_EQ((std::vector<UINT>{STN_CLICKED, STN_DBLCLK}), notifications(notifying));
    EXPECT_EQ(RGB(255, 0, 0), pixel(55, 25));  // away from the glyph
    DeleteObject(red);
}

TEST_F(CControlsTest, EditTypesAtTheInsertionPointAndTellsEachChange) {
    HWND edit = control(WC_EDITW, ES_AUTOHSCROLL);
    messageLog().clear();
    type(edit, L"ac");
    SendMessageW(edit, WM_KEYDOWN, VK_LEFT, 1);
    type(edit, L"b");
    EXPECT_EQ(L"abc", text(edit));
    SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 1);
    type(edit, std::wstring(1, wchar_t(8)));
    EXPECT_EQ(L"a", text(edit));
    type(edit, L"\r\t");  // single line: neither goes in
    EXPECT_EQ(L"a", text(edit));
    EXPECT_EQ(5u, notifications(edit).size());
    for (UINT code : notifications(edit))
        EXPECT_EQ(EN_CHANGE, code);
    SetWindowTextW(edit, L"new");
    EXPECT_EQ(6u, notifications(edit).size());  // a single-line edit tells WM_SETTEXT
}

TEST_F(CControlsTest, MultilineEditBreaksLinesWithCrLfAndRemovesThemAsOne) {
    HWND edit = control(WC_EDITW, ES_MULTILINE);
    SetWindowTextW(edit, L"x");
    type(edit, L"\ry");
    EXPECT_EQ(L"x\r\ny", text(edit));
    type(edit, std::wstring(2, wchar_t(8)));
    EXPECT_EQ(L"x", text(edit));
    EXPECT_EQ(4u, notifications(edit).size());  // WM_SETTEXT tells nothing here
}

TEST_F(CControlsTest, ReadOnlyRefusesTypingAndPasteWhichOtherwiseStopsAtALineBreak) {
    HWND edit = control(WC_EDITW, 0);
    HWND area = control(WC_EDITW, ES_MULTILINE);
    test::setClipboardText(L"one\r\ntwo");
    SendMessageW(edit, WM_PASTE, 0, 0);
    SendMessageW(area, WM_PASTE, 0, 0);
    EXPECT_EQ(L"one", text(edit));
    EXPECT_EQ(L"one\r\ntwo", text(area));
    EXPECT_TRUE(SendMessageW(edit, EM_SETREADONLY, 1, 0));
    EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);
    type(edit, L"z");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(L"one", text(edit));
    SendMessageW(edit, EM_SETREADONLY, 0, 0);
    type(edit, L"z");
    EXPECT_EQ(L"onez", text(edit));
}

TEST_F(CControlsTest, PasswordEditMasksWithStarsUntilTheCharacterChanges) {
    HWND plain = control(WC_EDITW, 0);
    HWND secret = control(WC_EDITW, ES_PASSWORD);
    EXPECT_EQ(0, SendMessageW(plain, EM_GETPASSWORDCHAR, 0, 0));
    EXPECT_EQ(L'*', SendMessageW(secret, EM_GETPASSWORDCHAR, 0, 0));
    SendMessageW(secret, EM_SETPASSWORDCHAR, L'#', 0);
    EXPECT_EQ(L'#', SendMessageW(secret, EM_GETPASSWORDCHAR, 0, 0));
    type(secret, L"pw");
    EXPECT_EQ(L"pw", text(secret));  // only the painting masks
    SendMessageW(secret, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_FALSE(GetWindowLongW(secret, GWL_STYLE) & ES_PASSWORD);
}

TEST_F(CControlsTest, EditSurvivesHostileTexts) {
    HWND area = control(WC_EDITW, ES_MULTILINE);
    std::wstring longLine(64 * 1024, L'w');
    for (const std::wstring& hostile : {longLine, std::wstring(L"\r\r\n\n\r"), std::wstring()}) {
        SetWindowTextW(area, hostile.c_str());
        InvalidateRect(area, nullptr, TRUE);
        dispatchPending();
        type(area, std::wstring(3, wchar_t(8)));
        EXPECT_LE(size_t(GetWindowTextLengthW(area)), hostile.size());
    }
}

}  // namespace
}  // namespace win32ui::testing
