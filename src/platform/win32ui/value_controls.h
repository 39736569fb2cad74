// win32ui/value_controls.h: what the scroll-bar, combo-box, progress,
// trackbar and date-time models share beyond control_support.h: their
// procedures for the class table, the lookup of a record for the test
// functions, and the font's line height for painting.
#pragma once

#include <string>

#include "control_support.h"
#include "win32ui_value_controls.h"

namespace win32ui {

LRESULT comboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT progressProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT trackbarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT dateTimePickerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// True when `window` is a window of this thread of the built-in class
/// `className`.
bool isControlOfClass(HWND window, const wchar_t* className);

/// The record of a control of class `className`; null for another window.
template <class TRecord> TRecord* findControlRecord(HWND window, const wchar_t* className) {
    return isControlOfClass(window, className) ? controlRecord<TRecord>(window) : nullptr;
}

/// A control procedure's record handling: makes the record,
/// leaves windows without one to DefWindowProcW, and otherwise answers
/// `handle(record)`.
template <class TRecord, class THandle>
LRESULT dispatchToRecord(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         THandle&& handle) {
    LRESULT result = 0;
    if (manageControlRecord<TRecord>(window, message, wParam, lParam, result))
        return result;
    TRecord* record = controlRecord<TRecord>(window);
    if (!record)
        return DefWindowProcW(window, message, wParam, lParam);
    return handle(*record);
}

/// Copies a control's `state` for a test; false for another window.
template <class TRecord, class TState>
bool readControlState(HWND window, const wchar_t* className, TState* state) {
    auto* record = findControlRecord<TRecord>(window, className);
    if (!record || !state)
        return false;
    *state = record->state;
    return true;
}

/// Runs `draw(dc, client)` between BeginPaint and EndPaint.
template <class TDraw> void paintControl(HWND window, TDraw&& draw) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    draw(dc, client);
    EndPaint(window, &paint);
}

/// The line height of the window's font in `dc`.
int fontLineHeight(HWND window, HDC dc);

}  // namespace win32ui
