// win32ui/date_time_picker.cpp: the "SysDateTimePick32" model: one
// SYSTEMTIME (the local time at creation), GDT_VALID or GDT_NONE, and the
// format text of DTM_SETFORMATW; a user's change reaches the parent as
// DTN_DATETIMECHANGE. It paints the date (or, with DTS_TIMEFORMAT, the time)
// as numbers; the format text is kept, not applied.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <string>

#include "value_controls.h"
#include "win32ui_value_controls.h"

namespace win32ui {
namespace {

struct SPicker {
    SPicker() {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
        state.time.wYear = WORD(local.tm_year + 1900);
        state.time.wMonth = WORD(local.tm_mon + 1);
        state.time.wDayOfWeek = WORD(local.tm_wday);
        state.time.wDay = WORD(local.tm_mday);
        state.time.wHour = WORD(local.tm_hour);
        state.time.wMinute = WORD(local.tm_min);
        // tm_sec can be 60 in a leap second, which isValidSystemTime would refuse, so it is held
        // at 59.
        state.time.wSecond = WORD(std::min(local.tm_sec, 59));
    }
    test::SDateTimePickerState state;
};

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/// The range SYSTEMTIME allows; the day of the week is not looked at.
bool isValidSystemTime(const SYSTEMTIME& time) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (time.wYear < 1601 || time.wYear > 30827 || time.wMonth < 1 || time.wMonth > 12)
        return false;
    // The month was tested above, which keeps the table index within 0 to 11. February 2024 gives
    // 28 + 1 = 29 days; February 1900 stays at 28.
    int days = kDays[time.wMonth - 1] + (time.wMonth == 2 && isLeapYear(time.wYear) ? 1 : 0);
    return time.wDay >= 1 && time.wDay <= days && time.wHour < 24 && time.wMinute < 60 &&
           time.wSecond < 60 && time.wMilliseconds < 1000;
}

/// Sakamoto's rule; 0 is Sunday.
WORD dayOfWeekOf(int year, int month, int day) {
    static const int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that a leap day falls at the end of the
    // counted year. For 2024-01-15 the sum is 2023 + 505 - 20 + 5 + 0 + 15 = 2528, and 2528 % 7 =
    // 1, a Monday.
    year -= month < 3;
    return WORD((year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7);
}

// The time is checked before anything changes, so a refused one leaves the old state whole. The
// caller's wDayOfWeek is ignored and worked out anew, and a stored time ends the "none" state.
bool storePickerTime(SPicker& picker, const SYSTEMTIME& time) {
    if (!isValidSystemTime(time))
        return false;
    picker.state.time = time;
    picker.state.time.wDayOfWeek = dayOfWeekOf(time.wYear, time.wMonth, time.wDay);
    picker.state.none = false;
    return true;
}

void paintPicker(HWND window, const SPicker& picker) {
    paintControl(window, [&](HDC dc, const RECT& client) {
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(intptr_t(COLOR_WINDOW + 1)));
        wchar_t text[32] = L"";
        const SYSTEMTIME& time = picker.state.time;
        // In the "none" state the text stays empty and just the background is painted.
        if (!picker.state.none) {
            // DTS_TIMEFORMAT contains the DTS_UPDOWN bit, so the whole mask must match; a picker
            // with DTS_UPDOWN alone still shows a date.
            if ((DWORD(GetWindowLongW(window, GWL_STYLE)) & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
                std::swprintf(text, 32, L"%02u:%02u:%02u", unsigned(time.wHour),
                              unsigned(time.wMinute), unsigned(time.wSecond));
            else
                std::swprintf(text, 32, L"%04u-%02u-%02u", unsigned(time.wYear),
                              unsigned(time.wMonth), unsigned(time.wDay));
        }
        SetBkMode(dc, TRANSPARENT);
        // Without a font of its own the window answers null; SelectObject then changes nothing and
        // answers null, and the second call below does nothing either.
        HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        TextOutW(dc, 3, 2, text, int(std::wcslen(text)));
        SelectObject(dc, previous);
    });
}

}  // namespace

LRESULT dateTimePickerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToRecord<SPicker>(
        window, message, wParam, lParam, [&](SPicker& record) -> LRESULT {
            SPicker* picker = &record;
            switch (message) {
            case DTM_GETSYSTEMTIME: {
                auto* time = reinterpret_cast<SYSTEMTIME*>(lParam);
                if (!time)
                    return GDT_ERROR;
                // The caller's structure is left untouched here, so it must look at the result
                // before reading a time.
                if (picker->state.none)
                    return LRESULT(GDT_NONE);
                *time = picker->state.time;
                return LRESULT(GDT_VALID);
            }
            case DTM_SETSYSTEMTIME: {
                bool done = false;
                if (wParam == GDT_NONE) {
                    // Clearing the date is allowed only for a picker created with DTS_SHOWNONE;
                    // otherwise the answer is FALSE and the date stays.
                    done = (DWORD(GetWindowLongW(window, GWL_STYLE)) & DTS_SHOWNONE) != 0;
                    if (done)
                        picker->state.none = true;
                } else if (wParam == GDT_VALID && lParam) {
                    done = storePickerTime(*picker, *reinterpret_cast<const SYSTEMTIME*>(lParam));
                }
                // A refused change does not repaint. An accepted one sends no DTN_DATETIMECHANGE,
                // which changeDateTimePicker keeps for the user's changes.
                if (done)
                    InvalidateRect(window, nullptr, TRUE);
                return done ? TRUE : FALSE;
            }
            case DTM_SETFORMATW: {
                auto format = reinterpret_cast<LPCWSTR>(lParam);
                // Null goes back to the standard format, while an empty string still counts as a
                // custom one.
                picker->state.customFormat = format != nullptr;
                picker->state.format = format ? format : L"";
                InvalidateRect(window, nullptr, TRUE);
                return TRUE;
            }
            case WM_PAINT:
                paintPicker(window, *picker);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
            }
        });
}

namespace test {

bool getDateTimePickerState(HWND picker, SDateTimePickerState* state) {
    return readControlState<SPicker>(picker, DATETIMEPICK_CLASSW, state);
}

// Plays a change by the user: the state is stored first, then the parent is told, so a handler
// that sends DTM_GETSYSTEMTIME already reads the new value. With `none` set, `time` is not looked
// at.
bool changeDateTimePicker(HWND picker, const SYSTEMTIME& time, bool none) {
    auto* record = findControlRecord<SPicker>(picker, DATETIMEPICK_CLASSW);
    if (!record)
        return false;
    if (none)
        record->state.none = true;
    else if (!storePickerTime(*record, time))
        return false;
    InvalidateRect(picker, nullptr, TRUE);
    NMDATETIMECHANGE change;
    change.nmhdr.hwndFrom = picker;
    change.nmhdr.idFrom = UINT_PTR(GetWindowLongPtrW(picker, GWLP_ID));
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = DWORD(none ? GDT_NONE : GDT_VALID);
    // In the "none" case this is the last stored time, and dwFlags tells the parent not to use it.
    change.st = record->state.time;
    // The record is not touched after this call, since the parent's handler may destroy the
    // picker.
    SendMessageW(GetParent(picker), WM_NOTIFY, WPARAM(change.nmhdr.idFrom),
                 reinterpret_cast<LPARAM>(&change));
    return true;
}

}  // namespace test
}  // namespace win32ui
