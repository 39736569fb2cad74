// win32ui/injected_input.cpp: user input at screen points becomes queued
// Win32 messages: hit-tested to the deepest visible, enabled window (the
// capture window wins), with MK_ flags, repeat counts and double clicks.
#include <cstdlib>

#include "message_loop.h"
#include "ole_state.h"
#include "window_table.h"

namespace win32ui {
namespace {

// Each input function first records the event in the shared SUiState (cursor, key table, last
// press), then picks a target window and posts messages to it. That order matters because the MK_
// flags and client coordinates are read back from this state. pressButton takes no position and
// acts at the cursor the last moveMouse left. Keys and characters skip the hit test and go to the
// focus window, else the foreground one. The state is changed under its recursive lock, and reset
// clears it between tests.
constexpr int64_t kDoubleClickMs = 500;

// The right and bottom edges lie outside, so neighbours sharing an edge never both match: a rect
// from 0 to 80 holds x 79 but not 80.
bool containsPoint(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

bool takesInput(const SWindow& window) {
    return (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED) && !window.destroying;
}

}  // namespace

// Takes the first matching top-level window in list order, then goes down one child level per
// round. Null when no top-level window takes the point.
HWND windowUnderPoint(SUiState& ui, POINT screen) {
    HWND found = nullptr;
    for (HWND top : ui.topLevels) {
        RECT rect;
        const SWindow& window = *ui.windows[top];
        if (takesInput(window) && GetWindowRect(top, &rect) && containsPoint(rect, screen)) {
            found = top;
            break;
        }
    }
    while (found) {
        const SWindow& parent = *ui.windows[found];
        // Child rects are relative to the parent's client area, so the point is converted again at
        // each level: screen (130, 90) with the origin at (100, 50) becomes (30, 40).
        POINT origin = clientOriginOnScreen(parent);
        POINT local{screen.x - origin.x, screen.y - origin.y};
        HWND deeper = nullptr;
        for (HWND child : parent.children)
            if (takesInput(*ui.windows[child]) && containsPoint(ui.windows[child]->rect, local)) {
                deeper = child;
                break;
            }
        // A hidden or disabled child is passed over, so its parent receives the input instead.
        if (!deeper)
            break;
        found = deeper;
    }
    return found;
}

namespace {

/// The window that takes input at a screen point: the capture window wins;
/// lock held.
HWND windowAt(SUiState& ui, POINT screen) {
    // No hit test is made during capture, so the result may be a window the point lies outside of.
    return ui.capture ? ui.capture : windowUnderPoint(ui, screen);
}

}  // namespace

WPARAM mouseKeyFlags(const SUiState& ui) {
    WPARAM flags = 0;
    // Bit 0x80 of a key's entry means held; the low bit is its toggle state and is ignored here.
    auto down = [&](int key) { return (ui.keys[key] & 0x80) != 0; };
    if (down(VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (down(VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (down(VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (down(VK_XBUTTON1))
        flags |= MK_XBUTTON1;
    if (down(VK_XBUTTON2))
        flags |= MK_XBUTTON2;
    if (down(VK_SHIFT))
        flags |= MK_SHIFT;
    if (down(VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

namespace {

/// The cursor in the window's client coordinates, packed into 16-bit halves
/// as Win32 packs it; lock held.
LPARAM clientPoint(SUiState& ui, HWND window) {
    // Under capture the cursor may be left of or above the client area; -5 is packed as 0xFFFB, so
    // receivers must read the halves as signed.
    POINT origin = clientOriginOnScreen(*ui.windows[window]);
    return MAKELPARAM(ui.cursor.x - origin.x, ui.cursor.y - origin.y);
}

// Only a change from up to down flips the toggle bit or counts an Escape press; auto-repeat does
// neither. From 0x00, a press gives 0x81, a repeat keeps 0x81, the release gives 0x01 and the next
// press 0x80.
void setKey(SUiState& ui, int key, bool down) {
    if (key == VK_ESCAPE && down && !(ui.keys[key] & 0x80))
        ++ui.escapePresses;
    if (down && !(ui.keys[key] & 0x80))
        ui.keys[key] ^= 1;
    ui.keys[key] = BYTE(down ? (ui.keys[key] | 0x80) : (ui.keys[key] & ~0x80));
}

struct SButtonMessages {
    int key;
    UINT down;
    UINT up;
    UINT doubleClick;
    // Which X button it is, for the high word of wParam; 0 for the other buttons.
    WPARAM xButton;
};

SButtonMessages buttonMessages(test::EMouseButton button) {
    switch (button) {
    case test::EMouseButton::right:
        return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, 0};
    case test::EMouseButton::middle:
        return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, 0};
    case test::EMouseButton::x1:
        return {VK_XBUTTON1, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, 1};
    case test::EMouseButton::x2:
        return {VK_XBUTTON2, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, 2};
    case test::EMouseButton::left:
    default:
        return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, 0};
    }
}

}  // namespace
}  // namespace win32ui

namespace win32ui::test {

void moveMouse(POINT screen) {
    guarded<int>(0, "moveMouse", [&] {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        // Must be set before clientPoint runs, which reads the cursor from the state.
        ui.cursor = screen;
        HWND target = windowAt(ui, screen);
        // Leave is posted ahead of the move, and tracking ends with it, so one request yields one
        // WM_MOUSELEAVE.
        if (ui.mouseLeaveTracked && ui.mouseLeaveTracked != target) {
            PostMessageW(ui.mouseLeaveTracked, WM_MOUSELEAVE, 0, 0);
            ui.mouseLeaveTracked = nullptr;
        }
        ui.lastMouseTarget = target;
        if (target)
            PostMessageW(target, WM_MOUSEMOVE, mouseKeyFlags(ui), clientPoint(ui, target));
        return 0;
    });
}

void pressButton(EMouseButton button, bool down) {
    guarded<int>(0, "pressButton", [&] {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        SButtonMessages messages = buttonMessages(button);
        // Runs before the target check, so the key table stays right even with no window under the
        // cursor. The flags then include the button on its press and leave it out on its release.
        setKey(ui, messages.key, down);
        HWND target = windowAt(ui, ui.cursor);
        if (!target)
            return 0;
        UINT message = down ? messages.down : messages.up;
        if (down) {
            int64_t now = peru::win32::os::monotonicMilliseconds();
            // The metric is the full width of the area, so half is allowed to each side: a metric
            // of 4 accepts 2 pixels either way.
            bool near = std::abs(ui.cursor.x - ui.lastPressPoint.x) <=
                            GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                        std::abs(ui.cursor.y - ui.lastPressPoint.y) <=
                            GetSystemMetrics(SM_CYDOUBLECLK) / 2;
            if ((ui.windows[target]->windowClass->style & CS_DBLCLKS) &&
                ui.lastPressWindow == target && ui.lastPressMessage == messages.down &&
                now - ui.lastPressTime <= kDoubleClickMs && near) {
                message = messages.doubleClick;
                // Forgetting the press makes a third quick one a plain down again: presses at 0,
                // 200 and 400 ms give down, double click, down.
                ui.lastPressWindow = nullptr;
            } else {
                ui.lastPressWindow = target;
                ui.lastPressMessage = messages.down;
                ui.lastPressTime = now;
                ui.lastPressPoint = ui.cursor;
            }
        }
        WPARAM wParam = mouseKeyFlags(ui) | (messages.xButton << 16);
        PostMessageW(target, message, wParam, clientPoint(ui, target));
        return 0;
    });
}

void turnWheel(int delta) {
    guarded<int>(0, "turnWheel", [&] {
        HWND target = GetFocus();
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        if (!target)
            target = windowAt(ui, ui.cursor);
        // The casts keep a negative delta inside the high word: -120 becomes 0xFF88. The point is
        // in screen coordinates, unlike in the other mouse messages.
        if (target)
            PostMessageW(target, WM_MOUSEWHEEL,
                         mouseKeyFlags(ui) | (WPARAM(uint16_t(int16_t(delta))) << 16),
                         MAKELPARAM(ui.cursor.x, ui.cursor.y));
        return 0;
    });
}

namespace {

void postKey(int virtualKey, bool down, int repeatCount, uint32_t extraFlags) {
    // Keeps the key table index within 0 to 255.
    if (virtualKey < 0 || virtualKey > 255)
        return;
    HWND target = GetFocus();
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    if (!target)
        target = ui.foreground;
    // Read before setKey overwrites it, since bit 30 reports the state before this event.
    bool wasDown = (ui.keys[virtualKey] & 0x80) != 0;
    setKey(ui, virtualKey, down);
    if (!target)
        return;
    // Repeat count, then bit 30 the previous state and bit 31 the release.
    uint32_t flags = (uint32_t(down ? std::max(1, repeatCount) : 1) & 0xFFFF) | extraFlags;
    // With a repeat count of 1, a first press gives 0x00000001, a press while held 0x40000001 and
    // a release 0xC0000001, plus any extra flags.
    if (wasDown || !down)
        flags |= 1u << 30;
    if (!down)
        flags |= 1u << 31;
    PostMessageW(target, down ? WM_KEYDOWN : WM_KEYUP, WPARAM(virtualKey), LPARAM(flags));
}

}  // namespace

void pressKey(int virtualKey, bool down, int repeatCount) {
    guarded<int>(0, "pressKey", [&] {
        postKey(virtualKey, down, repeatCount, 0);
        return 0;
    });
}

void pressHostKey(int virtualKey, bool down) {
    guarded<int>(0, "pressHostKey", [&] {
        postKey(virtualKey, down, 1, kHostTypedKey);
        return 0;
    });
}

void setClock(int64_t (*milliseconds)()) { peru::win32::os::setClockForTesting(milliseconds); }

std::vector<SAttachThreadInputCall> getAttachThreadInputCalls() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return state().attachCalls;
}

void reset() {
    for (HWND top : getTopLevelWindows()) {
        // Looked up afresh because the list is a snapshot, and an earlier DestroyWindow may have
        // removed this window too.
        PWindow window = findWindow(top);
        if (window && window->thread == std::this_thread::get_id())
            DestroyWindow(top);
    }
    releaseDropTargetsOfGoneWindows();
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    ui.classes.clear();
    ui.focus.clear();
    ui.capture = nullptr;
    ui.foreground = nullptr;
    ui.mouseLeaveTracked = nullptr;
    ui.lastMouseTarget = nullptr;
    // Enough to prevent a double click across a reset; the other press fields are rewritten by the
    // next press.
    ui.lastPressWindow = nullptr;
    ui.cursor = POINT{};
    std::fill(std::begin(ui.keys), std::end(ui.keys), BYTE(0));
    ui.attachCalls.clear();
    ui.clipboardText.clear();
}

// Leaves the key table untouched; the character is dropped when there is neither a focus nor a
// foreground window.
void typeCharacter(wchar_t character) {
    guarded<int>(0, "typeCharacter", [&] {
        HWND target = GetFocus();
        if (!target) {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            target = state().foreground;
        }
        if (target)
            PostMessageW(target, WM_CHAR, WPARAM(character), 1);
        return 0;
    });
}

void setClipboardText(const std::wstring& text) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    state().clipboardText = text;
}

}  // namespace win32ui::test
