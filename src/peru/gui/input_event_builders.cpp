// peru/gui/input_event_builders.cpp: the fill rules of the input events.
#include "peru/gui/input_event_builders.h"

#include "peru/uri_to_path.h"

namespace peru::gui {

namespace {

// Turns the numeric parameters of window messages into input event objects. The word helpers split
// packed 16-bit halves, and `decodeButtonMessage` reduces a button message to a button and a kind,
// which the button builder expands into events in dispatch order. Messages that yield nothing give
// null or an empty vector, so the caller has to check before dispatching. The builders keep no
// state between calls; the cross tracker remembers its last report.
int32_t lowWordSigned(uintptr_t value) { return static_cast<int16_t>(value & 0xFFFF); }

int32_t highWordSigned(uintptr_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFF); }

uint32_t highWord(uintptr_t value) { return static_cast<uint32_t>((value >> 16) & 0xFFFF); }

/// The button and the kind of a button message (0 down, 1 up, 2 double
/// click); false for another message or an unknown extra button.
bool decodeButtonMessage(uint32_t message, win32::WPARAM wParam, int32_t& button, int32_t& kind) {
    if (message >= win32::WM_LBUTTONDOWN && message <= win32::WM_MBUTTONDBLCLK) {
        // The nine messages run down, up, double click for each button in turn, so WM_RBUTTONUP
        // has offset 4: 4 / 3 is button 1 (right), 4 % 3 is kind 1 (up).
        uint32_t offset = message - win32::WM_LBUTTONDOWN;
        button = static_cast<int32_t>(offset / 3);  // left, right, middle
        kind = static_cast<int32_t>(offset % 3);
        return true;
    }
    if (message >= win32::WM_XBUTTONDOWN && message <= win32::WM_XBUTTONDBLCLK) {
        // The extra buttons share one set of messages, so the button comes from the high word of
        // `wParam` instead of the message number.
        uint32_t extra = highWord(wParam);
        if (extra != win32::XBUTTON1 && extra != win32::XBUTTON2)
            return false;
        button = extra == win32::XBUTTON1 ? kExtraButton1 : kExtraButton2;
        kind = static_cast<int32_t>(message - win32::WM_XBUTTONDOWN);
        return true;
    }
    return false;
}

}  // namespace

CPoint pointFromMouseLParam(win32::LPARAM lParam) {
    // Both words are sign-extended because a captured mouse can lie left of or above the client
    // area: 0xFFFB000A gives (10, -5).
    auto bits = static_cast<uintptr_t>(lParam);
    return CPoint{lowWordSigned(bits), highWordSigned(bits)};
}

P<CKeyEvent> buildKeyEvent(IBase* source, uint32_t message, win32::WPARAM wParam,
                           win32::LPARAM lParam, win32::IWin32KeyboardManager& keyboard) {
    if (message != win32::WM_KEYDOWN && message != win32::WM_KEYUP)
        return nullptr;
    uint32_t repeatCount = static_cast<uintptr_t>(lParam) & 0xFFFF;
    if (repeatCount != 1)
        return nullptr;
    int32_t keyCode = keyboard.getKeyFromVirtualKey(static_cast<int32_t>(wParam));
    if (keyCode == 0)
        return nullptr;
    return newObject<CKeyEvent>(source, message == win32::WM_KEYUP, keyCode);
}

std::vector<P<CMouseButtonEvent>> buildMouseButtonEvents(IBase* source, uint32_t message,
                                                         win32::WPARAM wParam,
                                                         win32::LPARAM lParam) {
    std::vector<P<CMouseButtonEvent>> events;
    int32_t button = 0;
    int32_t kind = 0;
    if (!decodeButtonMessage(message, wParam, button, kind))
        return events;
    CPoint position = pointFromMouseLParam(lParam);
    auto add = [&](int32_t action) {
        events.push_back(newObject<CMouseButtonEvent>(source, action, button, position));
    };
    switch (kind) {
    case 0:
        add(kButtonPressed);
        break;
    case 1:
        add(kButtonReleased);
        add(kButtonClicked);
        break;
    default:
        // Windows sends the double click in place of the second press, so the press is reported
        // here as well.
        add(kButtonPressed);
        add(kButtonDoubleClicked);
        break;
    }
    return events;
}

P<CMouseWheelEvent> buildMouseWheelEvent(IBase* source, win32::WPARAM wParam,
                                         const CPoint& clientPosition) {
    // The cast comes before the division so that part notches survive: 60 gives 0.5 and -120 gives
    // -1.
    double delta = static_cast<double>(highWordSigned(wParam)) / win32::WHEEL_DELTA;
    return newObject<CMouseWheelEvent>(source, delta, 0, clientPosition);
}

P<CFileDropEvent> buildFileDropEvent(IBase* source, const CPoint& point, bool inClientArea,
                                     const std::vector<String>& paths) {
    P<CFileDropEvent> event =
        newObject<CFileDropEvent>(source, inClientArea ? point : CPoint{-1, -1});
    for (const String& path : paths)
        event->addFile(pathToURIViaSystem(path));
    return event;
}

P<CMouseCrossEvent> CMouseCrossTracker::update(IBase* source, bool inside) {
    if (inside == m_inside)
        return nullptr;
    m_inside = inside;
    // The event's flag is the inverse of `inside`: true for leaving.
    return newObject<CMouseCrossEvent>(source, !inside);
}

}  // namespace peru::gui
