// The stand-in's scroll bars and its combo-box, progress, trackbar and
// date-time picker models: state, limits and what the parent hears.
#include <string>

#include "recording_window.h"
#include "win32ui_value_controls.h"

namespace win32ui::testing {
namespace {

// Gives the control tests a visible parent of the recording class. The controls belong to other
// window classes, so what they tell the parent shows up in the message log, where toParent picks
// it out.
class CValueControlsTest : public CWin32uiTest {
protected:
    // The base set-up has to run first: it registers the class that createTopLevel uses and
    // empties the log.
    void SetUp() override {
        CWin32uiTest::SetUp();
        parent = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
    }
    // For a child window the menu argument carries the control's id. All controls get 77, which
    // the tests look for in the low word of WM_COMMAND and in idFrom of WM_NOTIFY.
    HWND createControl(LPCWSTR className, DWORD style, RECT rect = {10, 10, 210, 40}) {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left,
                               rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                               reinterpret_cast<HMENU>(uintptr_t(77)), nullptr, nullptr);
    }
    /// The parent's messages of one kind.
    static std::vector<SLogged> toParent(UINT kind) {
        std::vector<SLogged> found;
        // Matches on the message alone and not on the window, so messages of recording child
        // windows are found as well; the thumb drag test relies on that.
        for (const SLogged& entry : messageLog())
            if (entry.message == kind)
                found.push_back(entry);
        return found;
    }

    HWND parent = nullptr;
};

// The highest position is nMax - nPage + 1, so that the last page ends at the end of the range.
// The page itself is first cut to the number of positions in the range.
TEST_F(CValueControlsTest, ScrollBarsKeepTheirPageWithinTheRangeAndTheirRoom) {
    HWND window = createChild(parent, {0, 0, 100, 100});
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 50;
    info.nPage = 80;  // beyond the range of 51
    info.nPos = 40;
    // The range 0 to 50 has 51 positions, so the page of 80 becomes 51 and leaves 50 - 51 + 1 = 0
    // as the only position. The 40 asked for therefore comes back as 0.
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, TRUE), 0);
    SCROLLINFO read;
    read.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &read));
    EXPECT_EQ(read.nPage, 51u);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 1000;
    info.nPage = 100;
    info.nPos = 5000;
    // 1000 - 100 + 1 = 901, which the 5000 asked for is cut to.
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, FALSE), 901);
    // The answer is the position before the call, not the new one.
    EXPECT_EQ(SetScrollPos(window, SB_VERT, 10, TRUE), 901);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 10);
    // SB_CTL means a window that is itself a scroll bar control, which this child is not.
    EXPECT_FALSE(GetScrollInfo(window, SB_CTL, &read));

    RECT client;
    GetClientRect(window, &client);
    // Range and position alone take no room: the client area keeps its full width until the bars
    // are shown.
    EXPECT_EQ(client.right, 100);
    ASSERT_TRUE(ShowScrollBar(window, SB_BOTH, TRUE));
    EXPECT_EQ(DWORD(GetWindowLongW(window, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL),
              WS_HSCROLL | WS_VSCROLL);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(client.bottom, 100 - GetSystemMetrics(SM_CYHSCROLL));
    // Hiding one bar gives back its own strip only, here the height.
    ShowScrollBar(window, SB_HORZ, FALSE);
    GetClientRect(window, &client);
    EXPECT_EQ(client.bottom, 100);
}

TEST_F(CValueControlsTest, AThumbDragCarriesTheLimitedTrackPosition) {
    HWND window = createChild(parent, {0, 0, 100, 100});
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = 200;
    info.nPage = 50;
    // The limit for this range and page is 200 - 50 + 1 = 151, which the drag to 999 below must
    // stop at.
    SetScrollInfo(window, SB_HORZ, &info, TRUE);
    int seenTrack = -1;
    messageHook() = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_HSCROLL && LOWORD(wParam) == SB_THUMBTRACK) {
            // The track position is asked for inside the handler, while the drag is still going
            // on, as an application would do it to get more than the 16 bits that wParam can
            // carry.
            SCROLLINFO track;
            track.fMask = SIF_TRACKPOS;
            GetScrollInfo(window, SB_HORZ, &track);
            seenTrack = track.nTrackPos;
        }
        return std::nullopt;
    };
    test::dragScrollThumb(window, SB_HORZ, 999);
    std::vector<SLogged> scrolls = toParent(WM_HSCROLL);
    ASSERT_EQ(scrolls.size(), 3u);
    EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(scrolls[0].wParam), 151);
    EXPECT_EQ(LOWORD(scrolls[1].wParam), SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(scrolls[2].wParam), SB_ENDSCROLL);
    // A zero lParam marks a window's own scroll bar; a control would pass its handle here.
    EXPECT_EQ(scrolls[0].lParam, 0);
    EXPECT_EQ(seenTrack, 151);
}

TEST_F(CValueControlsTest, AComboBoxKeepsItsSelectionOnTheSameItem) {
    HWND box = createControl(WC_COMBOBOXW, CBS_DROPDOWNLIST);
    ASSERT_NE(box, nullptr);
    for (const wchar_t* text : {L"a", L"b", L"c"})
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(SendMessageW(box, CB_SETCURSEL, 1, 0), 1);
    // Inserting before the selected item moves the selection from 1 to 2, so that it stays on "b".
    SendMessageW(box, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"z"));
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), 2);
    // Index 9 is past the end of the four items, so nothing is inserted. The next call proves it:
    // deleting one of four leaves 3.
    EXPECT_EQ(SendMessageW(box, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(L"y")), CB_ERR);
    EXPECT_EQ(SendMessageW(box, CB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), 1);
    wchar_t text[8] = L"";
    // The answer is the length of the text without its terminator.
    EXPECT_EQ(SendMessageW(box, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 1);
    EXPECT_EQ(std::wstring(text), L"b");
    EXPECT_EQ(GetWindowTextLengthW(box), 1);  // the box shows the selection
    // Deleting the selected item itself leaves no selection, rather than passing it on to a
    // neighbour.
    EXPECT_EQ(SendMessageW(box, CB_DELETESTRING, 1, 0), 2);
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(SendMessageW(box, CB_SETCURSEL, 5, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(box, CB_GETLBTEXT, 5, reinterpret_cast<LPARAM>(text)), CB_ERR);
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(CValueControlsTest, AComboBoxTellsItsParentOfTheUsersChoicesAndEdits) {
    HWND list = createControl(WC_COMBOBOXW, CBS_DROPDOWNLIST);
    HWND editable = createControl(WC_COMBOBOXW, CBS_DROPDOWN);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a"));
    // The test helpers act for the user, and only that is reported to the parent: the CB_ADDSTRING
    // above sends no WM_COMMAND.
    ASSERT_TRUE(test::chooseComboBoxItem(list, 0));
    // The list has a single item, so index 1 is refused, and a drop-down list has no edit field to
    // type in. Neither refusal may notify the parent, which the count of two commands below
    // confirms.
    EXPECT_FALSE(test::chooseComboBoxItem(list, 1));
    EXPECT_FALSE(test::typeComboBoxText(list, L"x"));
    ASSERT_TRUE(test::typeComboBoxText(editable, L"typed"));
    std::vector<SLogged> commands = toParent(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    // The low word is the control's id and the high word the notification code.
    EXPECT_EQ(commands[0].wParam, WPARAM(77) | (WPARAM(CBN_SELCHANGE) << 16));
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(commands[1].wParam, WPARAM(77) | (WPARAM(CBN_EDITCHANGE) << 16));
    EXPECT_EQ(GetWindowTextLengthW(editable), 5);
    // The closed box is one line; the window is as tall as it was made.
    EXPECT_LT(test::getComboBoxVisibleHeight(list), 30);
}

TEST_F(CValueControlsTest, AProgressBarLimitsItsPositionToSixteenBits) {
    HWND bar = createControl(PROGRESS_CLASSW, 0);
    // The answer is the range before the call, minimum in the low word and maximum in the high
    // word; a new bar starts with 0 to 100.
    EXPECT_EQ(SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 65535)), MAKELPARAM(0, 100));
    // Answers with the old position 0. The new one is cut to 65535; keeping only the low 16 bits
    // of 70000 would give 4464 instead.
    EXPECT_EQ(SendMessageW(bar, PBM_SETPOS, 70000, 0), 0);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 65535);
    // As an unsigned value -3 is huge, so the position has to be read as signed to end at the
    // minimum and not at the maximum.
    SendMessageW(bar, PBM_SETPOS, WPARAM(-3), 0);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 0);
    // FALSE asks for the upper limit, TRUE would ask for the lower one.
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 65535);
}

TEST_F(CValueControlsTest, ATrackbarRereadsItsOrientationOnlyOnAFrameChange) {
    HWND bar = createControl(TRACKBAR_CLASSW, TBS_AUTOTICKS);
    SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 20);
    SendMessageW(bar, TBM_SETPOS, TRUE, 50);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 20);
    // Lowering the maximum pulls the position along, from 20 to 10.
    SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 10);
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 10);
    SendMessageW(bar, TBM_SETTICFREQ, 5, 0);
    test::STrackbarState state;
    // Writes the style bit only. The bar keeps its horizontal layout until the SetWindowPos call
    // below announces a frame change.
    SetWindowLongW(bar, GWL_STYLE, GetWindowLongW(bar, GWL_STYLE) | LONG(TBS_VERT));
    ASSERT_TRUE(test::getTrackbarState(bar, &state));
    EXPECT_FALSE(state.vertical);
    EXPECT_EQ(state.tickFrequency, 5);
    // The other flags make the call leave size, place and order alone, so the frame change is all
    // that can turn the bar.
    SetWindowPos(bar, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ASSERT_TRUE(test::getTrackbarState(bar, &state));
    EXPECT_TRUE(state.vertical);
    // The parent is a valid window but no trackbar, so there is no state to give.
    EXPECT_FALSE(test::getTrackbarState(parent, &state));
}

TEST_F(CValueControlsTest, AClickOnATrackbarMovesTheThumbThereAndTellsTheParent) {
    HWND bar = createControl(TRACKBAR_CLASSW, 0, {0, 0, 216, 30});
    SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 20);
    // The channel runs from 8 to 208: 150 is position 14 (14.2).
    POINT point{150, 15};
    // Injected mouse moves take screen coordinates.
    ClientToScreen(bar, &point);
    test::moveMouse(point);
    test::pressButton(test::EMouseButton::left, true);
    test::pressButton(test::EMouseButton::left, false);
    // The injected clicks wait in the queue, so the bar has not moved before this call.
    dispatchPending();
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 14);
    std::vector<SLogged> scrolls = toParent(WM_HSCROLL);
    ASSERT_EQ(scrolls.size(), 2u);
    // The high word carries the new position; the end message that follows closes the change.
    EXPECT_EQ(scrolls[0].wParam, WPARAM(TB_THUMBPOSITION) | (WPARAM(14) << 16));
    EXPECT_EQ(scrolls[0].lParam, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(LOWORD(scrolls[1].wParam), TB_ENDTRACK);
}

TEST_F(CValueControlsTest, ADateTimePickerTakesOnlyRealDates) {
    HWND picker = createControl(DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT);
    SYSTEMTIME time;
    time.wYear = 2024;
    time.wMonth = 2;
    time.wDay = 29;
    // 2024 is a leap year, so 29 February exists. The same day in 2023 is refused further down.
    EXPECT_TRUE(
        SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)));
    SYSTEMTIME read;
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&read)),
              LRESULT(GDT_VALID));
    EXPECT_EQ(read.wDay, 29);
    // The weekday was not set above, so the control works it out from the date.
    EXPECT_EQ(read.wDayOfWeek, 4);  // a Thursday
    time.wYear = 2023;
    EXPECT_FALSE(
        SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)));
    EXPECT_FALSE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_NONE, 0));  // no DTS_SHOWNONE
    // With no structure to fill in, the answer is GDT_ERROR.
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, 0), GDT_ERROR);
    HWND optional = createControl(DATETIMEPICK_CLASSW, DTS_SHOWNONE);
    EXPECT_TRUE(SendMessageW(optional, DTM_SETSYSTEMTIME, GDT_NONE, 0));
    EXPECT_EQ(SendMessageW(optional, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&read)),
              LRESULT(GDT_NONE));
}

TEST_F(CValueControlsTest, ADateTimePickerTellsItsParentOfTheUsersChange) {
    HWND picker = createControl(DATETIMEPICK_CLASSW, DTS_TIMEFORMAT);
    NMDATETIMECHANGE heard;
    // The structure is copied because the pointer in lParam is good only while the message is
    // being handled.
    messageHook() = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_NOTIFY)
            heard = *reinterpret_cast<const NMDATETIMECHANGE*>(lParam);
        return std::nullopt;
    };
    SYSTEMTIME time;
    time.wYear = 2020;
    time.wMonth = 1;
    time.wDay = 1;
    time.wHour = 7;
    // The notification is sent and not posted, so it has been heard when this call returns and no
    // dispatch is needed.
    ASSERT_TRUE(test::changeDateTimePicker(picker, time));
    EXPECT_EQ(heard.nmhdr.hwndFrom, picker);
    EXPECT_EQ(heard.nmhdr.idFrom, 77u);
    EXPECT_EQ(heard.nmhdr.code, DTN_DATETIMECHANGE);
    EXPECT_EQ(heard.dwFlags, DWORD(GDT_VALID));
    EXPECT_EQ(heard.st.wHour, 7);
    SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(L"HH"));
    test::SDateTimePickerState state;
    ASSERT_TRUE(test::getDateTimePickerState(picker, &state));
    EXPECT_EQ(state.format, L"HH");
    // A null format drops the custom one, and the picker goes back to the format its style gives.
    SendMessageW(picker, DTM_SETFORMATW, 0, 0);
    ASSERT_TRUE(test::getDateTimePickerState(picker, &state));
    EXPECT_FALSE(state.customFormat);
}

// Both controls are destroyed first; calls with their old handles must then answer with a failure
// value rather than reach a record that is gone.
TEST_F(CValueControlsTest, StaleHandlesGiveErrorResults) {
    HWND bar = createControl(TRACKBAR_CLASSW, 0);
    HWND box = createControl(WC_COMBOBOXW, CBS_DROPDOWN);
    DestroyWindow(bar);
    DestroyWindow(box);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    EXPECT_EQ(SetScrollInfo(bar, SB_VERT, &info, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(bar, SB_VERT, &info));
    // Read directly after the failing call, before another one can replace the error.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(ShowScrollBar(bar, SB_BOTH, TRUE));
    test::STrackbarState state;
    EXPECT_FALSE(test::getTrackbarState(bar, &state));
    EXPECT_FALSE(test::moveTrackbar(bar, 3));
    EXPECT_FALSE(test::chooseComboBoxItem(box, 0));
    EXPECT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace win32ui::testing
