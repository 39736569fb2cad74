// win32ui/control_support.h: what the built-in controls share: their class
// records, their state kept in GWLP_USERDATA from WM_NCCREATE to
// WM_NCDESTROY, their text, notifications to the parent and painting helpers.
#pragma once

#include <memory>
#include <string>

#include "win32ui_controls.h"
#include "window_table.h"

namespace win32ui {

/// The built-in class of `name` (any case), or null.
std::shared_ptr<const SWindowClass> findSystemClass(const std::wstring& name);

LRESULT buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The control's record; null before WM_NCCREATE and after WM_NCDESTROY.
template <class TRecord> TRecord* controlRecord(HWND window) {
    return reinterpret_cast<TRecord*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

/// Keeps a new record from WM_NCCREATE and frees it on WM_NCDESTROY; true
/// when the message was one of those two and is answered in `result`.
template <class TRecord>
bool manageControlRecord(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TRecord));
        result = DefWindowProcW(window, message, wParam, lParam);
        return true;
    }
    if (message == WM_NCDESTROY) {
        delete controlRecord<TRecord>(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        result = 0;
        return true;
    }
    return false;
}

/// What every built-in control does alike: a new text or enabled state
/// repaints, WM_ERASEBKGND answers 1 (the paint covers the client area);
/// the rest is DefWindowProcW's.
LRESULT defaultControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// The window's own text, read past any subclassing procedure.
std::wstring controlText(HWND window);
/// Sends WM_COMMAND with `code` and the control's id to its parent.
void notifyParent(HWND window, UINT code);
/// The brush the parent answers to `ctlColorMessage`, else the system
/// colour `fallback` as a COLOR_*+1 brush.
HBRUSH controlBrush(HWND window, HDC dc, UINT ctlColorMessage, int fallback);
/// COLOR_*+1, the brush value of a system colour.
inline HBRUSH systemColourBrush(int colour) {
    return reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(colour + 1));
}
/// The sunken edge that WS_EX_CLIENTEDGE puts around the client area.
void paintClientEdge(HWND window);

}  // namespace win32ui
