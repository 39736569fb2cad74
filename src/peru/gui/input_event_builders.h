// peru/gui/input_event_builders.h: how the core window turns window messages
// into input events. The messages arrive as numbers (win32_types.h); the
// dispatch to listeners, drags and mouse moves belong to the core window.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/gui/file_drop_event.h"
#include "peru/gui/key_event.h"
#include "peru/gui/mouse_button_event.h"
#include "peru/gui/mouse_cross_event.h"
#include "peru/gui/mouse_wheel_event.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/string.h"
#include "peru/win32/i_win32_keyboard_manager.h"
#include "peru/win32/win32_types.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The client point of a mouse message: x in the low word and y in the high
/// word of `lParam`, both signed 16-bit.
PERU_GUI_EXPORT CPoint pointFromMouseLParam(::peru::win32::LPARAM lParam);

/// The event of a WM_KEYDOWN or WM_KEYUP message, or null: for another
/// message, for one that combines several repeats (repeat count other than
/// 1; an automatic repeat of count 1 gives an event) and for a virtual key
/// that `keyboard` maps to no key code.
PERU_GUI_EXPORT P<CKeyEvent> buildKeyEvent(IBase* source, uint32_t message,
                                           ::peru::win32::WPARAM wParam,
                                           ::peru::win32::LPARAM lParam,
                                           ::peru::win32::IWin32KeyboardManager& keyboard);

/// The events of a mouse-button message, in dispatch order: a press gives
/// pressed; a release gives released, then clicked; a double click gives
/// pressed, then double-clicked. None for another message or for an
/// extra-button message whose button is neither XBUTTON1 nor XBUTTON2.
PERU_GUI_EXPORT std::vector<P<CMouseButtonEvent>>
buildMouseButtonEvents(IBase* source, uint32_t message, ::peru::win32::WPARAM wParam,
                       ::peru::win32::LPARAM lParam);

/// The event of a WM_MOUSEWHEEL message: the signed rotation in its word
/// parameter's high word over WHEEL_DELTA, flags 0, at `clientPosition`
/// (the message itself carries a screen point).
PERU_GUI_EXPORT P<CMouseWheelEvent>
buildMouseWheelEvent(IBase* source, ::peru::win32::WPARAM wParam, const CPoint& clientPosition);

/// The event of a file drop: the drop point, or (-1, -1) when the system
/// reports it outside the client area, and a URI per path in the system's
/// order, made by the system object. Its errors pass to the caller.
PERU_GUI_EXPORT P<CFileDropEvent> buildFileDropEvent(IBase* source, const CPoint& point,
                                                     bool inClientArea,
                                                     const std::vector<String>& paths);

/// The mouse-inside state of one window: a cross event only when it changes,
/// so entering twice without leaving gives one event. Starts outside.
class PERU_GUI_EXPORT CMouseCrossTracker {
public:
    /// The event of the change to `inside`, or null when nothing changed.
    P<CMouseCrossEvent> update(IBase* source, bool inside);
    bool isInside() const { return m_inside; }

private:
    bool m_inside = false;
};

}  // namespace peru::gui
