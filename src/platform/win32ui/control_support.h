// win32ui/control_support.h: what the built-in controls share: their class
// records, their state kept with the window record, their text,
// notifications to the parent, painting and text helpers.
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
LRESULT listViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listHeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT tabControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The control's record, kept with its window from WM_NCCREATE on; null
/// before.
template <class TRecord> TRecord* controlRecord(HWND window) {
    PWindow record = findWindow(window);
    return record ? static_cast<TRecord*>(record->control.get()) : nullptr;
}

/// The record of a window of the class whose procedure is `procedure`;
/// null for any other window. Shared, so it outlives a window destroyed
/// while a notification is out.
template <class TRecord> std::shared_ptr<TRecord> classRecord(HWND window, WNDPROC procedure) {
    PWindow record = findWindow(window);
    if (!record || !record->windowClass || record->windowClass->procedure != procedure)
        return nullptr;
    return std::static_pointer_cast<TRecord>(record->control);
}

/// Makes the control's record on WM_NCCREATE and answers it as the default
/// procedure does; true when the message was WM_NCCREATE.
template <class TRecord>
bool manageControlRecord(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_NCCREATE)
        return false;
    if (PWindow record = findWindow(window))
        record->control = std::make_shared<TRecord>();
    result = DefWindowProcW(window, message, wParam, lParam);
    return true;
}

/// What every built-in control does alike: a new text or enabled state
/// repaints, WM_ERASEBKGND answers 1 (the paint covers the client area);
/// the rest is DefWindowProcW's.
LRESULT defaultControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// The window's own text, read past any subclassing procedure.
std::wstring controlText(HWND window);
/// Sends WM_COMMAND with `code` and the control's id to its parent.
void notifyParent(HWND window, UINT code);
/// Sends WM_NOTIFY with `header` (whose hwndFrom, idFrom and code are
/// filled here) to the control's parent; answers the parent's result.
LRESULT notifyParent(HWND control, UINT code, NMHDR* header);
/// The width of `text` in the control's font (the default GUI font without
/// one), in pixels.
int controlTextWidth(HWND control, const std::wstring& text);
/// Selects the control's font into `dc`; answers the previous font.
HGDIOBJ selectControlFont(HWND control, HDC dc);
/// Narrow system code page (UTF-8) text to wide and back.
std::wstring wideFromCodePage(const char* text);
std::string codePageFromWide(const std::wstring& text);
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
