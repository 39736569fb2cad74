// win32ui_test.h: input at screen points, as a user would give it, turned
// into queued Win32 messages; the wx host feeds real input through the same
// path. Also the recorded calls that have no effect here. Main thread.
#pragma once

#include <string>
#include <vector>

#include "win32ui.h"

namespace win32ui::test {

enum class EMouseButton { left, right, middle, x1, x2 };

/// Moves the mouse to a screen point: WM_MOUSEMOVE to the window under it
/// (the capture window wins), WM_MOUSELEAVE to a tracked window it left.
WIN32UI_EXPORT void moveMouse(POINT screen);
/// Presses or releases a button where the mouse is; a second press of the
/// same button on a CS_DBLCLKS window, soon and near enough, is a double
/// click.
WIN32UI_EXPORT void pressButton(EMouseButton button, bool down);
/// Turns the wheel by `delta` (120 per notch), to the focus window.
WIN32UI_EXPORT void turnWheel(int delta);
/// A key down (with its repeat count) or up, to the focus window, else the
/// foreground window.
WIN32UI_EXPORT void pressKey(int virtualKey, bool down, int repeatCount = 1);
/// A key of the toolkit's own keyboard events, as `pressKey`; the host sends
/// its typed character itself (`typeCharacter`, with the keyboard layout's
/// full text), so TranslateMessage makes none of it.
WIN32UI_EXPORT void pressHostKey(int virtualKey, bool down);
/// A typed character: WM_CHAR to the focus window, else the foreground
/// window, as TranslateMessage makes it from a key (the wx host sends the
/// characters of its key events this way).
WIN32UI_EXPORT void typeCharacter(wchar_t character);
/// The stand-in clipboard's text, which an edit control's WM_PASTE inserts;
/// `reset` empties it.
WIN32UI_EXPORT void setClipboardText(const std::wstring& text);
/// The clock of timers, message times and double clicks (null: the
/// monotonic clock).
WIN32UI_EXPORT void setClock(int64_t (*milliseconds)());

/// Files dropped from another program at a screen point, as the host hands
/// them over: the window under the point, or its nearest ancestor, that has
/// WS_EX_ACCEPTFILES gets WM_DROPFILES with a new HDROP (the drop point in
/// its client coordinates). False, and nothing posted, when none accepts.
WIN32UI_EXPORT bool dropFiles(POINT screen, const std::vector<std::u16string>& paths);

struct SAttachThreadInputCall {
    DWORD attach;
    DWORD attachTo;
    BOOL doAttach;
};
/// Every AttachThreadInput call so far, oldest first.
WIN32UI_EXPORT std::vector<SAttachThreadInputCall> getAttachThreadInputCalls();
/// A tool-tip control's state: whether TTM_ACTIVATE switched it on, its
/// maximum tip width, and each tool's window with its text as sent, oldest
/// tool first. False for a window that is no tool tip.
struct SToolTipTool {
    HWND tool;
    std::wstring text;
};
struct SToolTipState {
    bool active = false;
    int maxTipWidth = -1;
    std::vector<SToolTipTool> tools;
};
WIN32UI_EXPORT bool getToolTipState(HWND toolTip, SToolTipState* state);
/// Forgets windows, classes and input state left by a test: destroys the
/// calling thread's windows.
WIN32UI_EXPORT void reset();

/// How often a GDI call ran since the last `resetGdiCallCounts`: counted are
/// "CreateCompatibleDC", "CreateDIBSection", "BitBlt", "SetDIBitsToDevice",
/// "AlphaBlend", "ExtCreateRegion" and "CombineRgn".
WIN32UI_EXPORT int getGdiCallCount(const char* function);
WIN32UI_EXPORT void resetGdiCallCounts();
/// Makes every ExtCreateRegion fail (as it does when memory runs out) until
/// called again with false.
WIN32UI_EXPORT void setExtCreateRegionFails(bool fails);
/// The same for "CreateCompatibleDC", "CreateDIBSection",
/// "CreateFontIndirectW" or "CreateWindowExW" (null, as when out of
/// memory), and for reading the work area with "SystemParametersInfoW".
WIN32UI_EXPORT void setCreationFails(const char* function, bool fails);
/// The number of live GDI objects of the calling process that are not stock
/// objects, DCs included: a test's leak check.
WIN32UI_EXPORT int getGdiObjectCount();

}  // namespace win32ui::test
