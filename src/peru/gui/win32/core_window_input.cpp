// peru/gui/win32/core_window_input.cpp: mouse, wheel, key, focus and
// file-drop messages as listener calls and events. Every handler answers
// "not handled", so the native control keeps its own behaviour.
#include "peru/gui/win32/core_window.h"

#include <cstdio>
#include <vector>

#include "peru/callback_list.h"
#include "peru/cast.h"
#include "peru/gui/i_observable_value_list.h"
#include "peru/gui/i_window.h"
#include "peru/gui/input_event_builders.h"
#include "peru/gui/key_event.h"
#include "peru/gui/mouse_button_event.h"
#include "peru/gui/mouse_drag_event.h"
#include "peru/gui/mouse_move_event.h"
#include "peru/gui/mouse_wheel_event.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/parse_error.h"
#include "peru/win32/keyboard_manager.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// The system's window move, as a left press in a caption starts it.
constexpr WPARAM kSystemDragMove = 0xF012;

/// One coordinate of a mouse message, widened to 32 bits: the value
/// closest to the cursor's that has the message's low 16 bits.
int32_t widenAgainstCursor(uint32_t low16, int32_t cursor) {
    int32_t difference = int32_t(low16) - int32_t(uint32_t(cursor) & 0xFFFF);
    int32_t base = int32_t(uint32_t(cursor) & ~uint32_t(0xFFFF));
    if (difference > 32767)
        base -= 65536;
    else if (difference < -32767)
        base += 65536;
    return base + int32_t(low16);
}

/// The height of the window's caption band from its value "window-caption";
/// 0 for none, and for a value that is no whole decimal number.
int32_t captionHeightOf(IWindow* window) {
    P<IObservableValueList> values = window->getValues();
    String text = values->getString(String("window-caption"), String(u""));
    if (text->isNull() || text->isEmpty())
        return 0;
    try {
        return String::toInt(text);
    } catch (const CParseError& error) {
        std::fprintf(stderr, "peru.gui.win32.CCoreWindow: window-caption: %s\n", error.what());
        return 0;
    }
}

}  // namespace

CPoint CCoreWindow::mousePoint(LPARAM lParam) {
    windowRect();
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(m_hwnd, &cursor);
    uint32_t value = uint32_t(uintptr_t(lParam));
    return CPoint{widenAgainstCursor(value & 0xFFFF, cursor.x),
                  widenAgainstCursor(value >> 16, cursor.y)};
}

void CCoreWindow::startCaptionMove(const CPoint& point) {
    int32_t height = captionHeightOf(m_window);
    if (height <= 0 || point.y >= height)
        return;
    P<IWindow> top(m_window);
    for (P<IWindow> parent = top->getParentWindow(); parent; parent = parent->getParentWindow())
        top = parent;
    P<IBase> native = top->getNativeWindow();
    HWND topWindow = cast<IWin32CoreWindow>(native.get())->getHWND();
    // Returns when the move ends.
    SendMessageW(topWindow, WM_SYSCOMMAND, kSystemDragMove, 0);
}

void CCoreWindow::sendDragStep(const CMouseDragTracker::SStep& step) {
    if (step.step == CMouseDragTracker::EStep::kNone)
        return;
    P<CMouseDragEvent> event =
        newObject<CMouseDragEvent>(m_window, step.start, step.position, step.button);
    m_listeners.mouseDrag().notify([&](IMouseDragListener* listener) {
        switch (step.step) {
        case CMouseDragTracker::EStep::kStarted:
            listener->onDragStarted(event.get());
            break;
        case CMouseDragTracker::EStep::kMoved:
            listener->onDragMoved(event.get());
            break;
        case CMouseDragTracker::EStep::kEnded:
            listener->onDragEnded(event.get(), false);
            break;
        default:
            listener->onDragEnded(event.get(), true);
            break;
        }
    });
}

bool CCoreWindow::onMouseButton(LRESULT&, UINT message, WPARAM wParam, const CPoint& point) {
    if (message == WM_LBUTTONDOWN)
        startCaptionMove(point);
    LPARAM at = MAKELPARAM(point.x, point.y);
    std::vector<P<CMouseButtonEvent>> events =
        buildMouseButtonEvents(m_window, message, wParam, at);
    if (events.empty())
        return false;  // an extra button of no known number
    // The builder reads 16-bit points; the events carry the widened one.
    std::vector<P<CMouseButtonEvent>> widened;
    for (const P<CMouseButtonEvent>& event : events)
        widened.push_back(
            newObject<CMouseButtonEvent>(m_window, event->getAction(), event->getButton(), point));
    for (const P<CMouseButtonEvent>& event : widened)
        m_listeners.mouseButton().notify(
            [&](IMouseButtonListener* listener) { listener->onMouseButton(event.get()); });
    int32_t action = widened.front()->getAction();
    int32_t button = widened.front()->getButton();
    if (action == 0) {
        m_drag.buttonPressed(button, point, m_listeners.mouseDrag().getCount() > 0);
    } else if (action == 1 && m_drag.isPending()) {
        sendDragStep(m_drag.buttonReleased(button, point));
        if (!m_drag.isPending())
            ReleaseCapture();
    }
    return false;
}

bool CCoreWindow::onMouseMove(LRESULT&, uint32_t, const CPoint& point) {
    if (m_drag.isPending()) {
        sendDragStep(m_drag.mouseMoved(point));
        SetCapture(m_hwnd);
        CRect client = getClientRect();
        bool inside =
            point.x >= 0 && point.y >= 0 && point.x < client.width && point.y < client.height;
        if (!inside)
            return false;  // a drag outside the window gives drag events only
    }
    setMouseInside(true);
    P<CMouseMoveEvent> event = newObject<CMouseMoveEvent>(m_window, point);
    m_listeners.mouseMove().notify(
        [&](IMouseMoveListener* listener) { listener->onMouseMove(event.get()); });
    return false;
}

bool CCoreWindow::onMouseLeave(LRESULT&) {
    setMouseInside(false);
    return false;
}

bool CCoreWindow::onCaptureChanged(LRESULT&, HWND capture) {
    if (m_drag.isPending() && capture != m_hwnd)
        sendDragStep(m_drag.captureLost());
    return false;
}

bool CCoreWindow::onMouseWheel(LRESULT&, uint32_t, int32_t delta, const CPoint& point) {
    P<CMouseWheelEvent> event =
        buildMouseWheelEvent(m_window, WPARAM(uint32_t(uint16_t(delta)) << 16), point);
    callCallbackList(m_window->getListeners().mouseWheelCallbacks(), event.get());
    return false;
}

bool CCoreWindow::onKey(LRESULT&, uint32_t virtualKey, bool down, uint32_t repeatCount) {
    if (repeatCount != 1)
        return false;
    int32_t key = peru::win32::getKeyboardManager()->getKeyFromVirtualKey(int32_t(virtualKey));
    if (key == 0)
        return false;
    if (m_keyTriggers) {
        if (down)
            m_keyTriggers->keyDown(key);
        else
            m_keyTriggers->keyUp(key);
    }
    P<CKeyEvent> event = newObject<CKeyEvent>(m_window, !down, key);
    if (P<IWindow> parent = m_window->getParentWindow())
        parent->processKeyEvent(event.get());
    if (key == 9 && down) {
        if (GetKeyState(VK_SHIFT) < 0)
            focusPrevious();
        else
            focusNext();
    }
    callCallbackList(m_window->getListeners().keyCallbacks(), event.get());
    return false;
}

bool CCoreWindow::onSetFocus(LRESULT&) {
    if (m_keyTriggers)
        m_keyTriggers->reset();
    m_window->setFocused(true);
    m_listeners.focus().notify(
        [this](IWindowFocusListener* listener) { listener->onFocusChanged(m_window, true); });
    return false;
}

bool CCoreWindow::onKillFocus(LRESULT&) {
    if (m_keyTriggers)
        m_keyTriggers->reset();
    m_window->setFocused(false);
    m_listeners.focus().notify(
        [this](IWindowFocusListener* listener) { listener->onFocusChanged(m_window, false); });
    return false;
}

bool CCoreWindow::onDropFiles(LRESULT& result, HDROP drop) {
    // The drop's memory is freed whatever the listeners do.
    struct SDropFinisher {
        HDROP drop;
        ~SDropFinisher() { DragFinish(drop); }
    } finisher{drop};
    if (m_acceptsFileDrop) {
        POINT point;
        bool inClientArea = DragQueryPoint(drop, &point) != FALSE;
        std::vector<String> paths;
        UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        std::vector<wchar_t> buffer;
        for (UINT index = 0; index < count; ++index) {
            UINT length = DragQueryFileW(drop, index, nullptr, 0);
            if (buffer.size() < size_t(length) + 2)
                buffer.resize(2 * size_t(length) + 4);
            UINT read = DragQueryFileW(drop, index, buffer.data(), length + 1);
            paths.push_back(fromWide(std::wstring(buffer.data(), read)));
        }
        P<CFileDropEvent> event =
            buildFileDropEvent(m_window, CPoint{point.x, point.y}, inClientArea, paths);
        m_listeners.fileDrop().notify(
            [&](IFileDropListener* listener) { listener->onFileDrop(event.get()); });
    }
    result = 0;
    return true;
}

}  // namespace peru::gui::win32
