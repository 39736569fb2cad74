// peru/gui/window_listeners.h: every listener list of a window, its one
// drag-and-drop listener and its key and wheel callbacks, with the
// notifications the window sends itself. Input notifications are the core
// window's.
#pragma once

#include <cstdint>
#include <functional>

#include "peru/callback_list.h"
#include "peru/gui/i_drag_drop_listener.h"
#include "peru/gui/i_file_drop_listener.h"
#include "peru/gui/i_gesture_listener.h"
#include "peru/gui/i_mouse_button_listener.h"
#include "peru/gui/i_mouse_cross_listener.h"
#include "peru/gui/i_mouse_drag_listener.h"
#include "peru/gui/i_mouse_move_listener.h"
#include "peru/gui/i_touch_listener.h"
#include "peru/gui/i_window.h"
#include "peru/gui/i_window_display_link_listener.h"
#include "peru/gui/i_window_focus_listener.h"
#include "peru/gui/i_window_rect_listener.h"
#include "peru/gui/i_window_visibility_listener.h"
#include "peru/gui/window_listener_list.h"
#include "peru/i_object_destruct_listener.h"
#include "peru/p_frail.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The lists live in the window, not in its core window, so that listeners
/// registered before the core window exists survive its re-creation: the
/// core window's own `CWindowListeners` gets a copy of the mirrored lists
/// when it is attached and every later change. Held by value by its window;
/// GUI thread only. Listeners' errors pass to the caller.
class PERU_GUI_EXPORT CWindowListeners {
public:
    CWindowListeners();
    CWindowListeners(const CWindowListeners&) = delete;
    CWindowListeners& operator=(const CWindowListeners&) = delete;
    /// Frees the callback nodes (releasing what they own) and the entries.
    ~CWindowListeners();

    TWindowListenerList<IMouseCrossListener>& mouseCross() { return m_mouseCross; }
    TWindowListenerList<IMouseMoveListener>& mouseMove() { return m_mouseMove; }
    TWindowListenerList<IMouseDragListener>& mouseDrag() { return m_mouseDrag; }
    TWindowListenerList<IMouseButtonListener>& mouseButton() { return m_mouseButton; }
    TWindowListenerList<ITouchListener>& touch() { return m_touch; }
    TWindowListenerList<IGestureListener>& gesture() { return m_gesture; }
    TWindowListenerList<IFileDropListener>& fileDrop() { return m_fileDrop; }
    TWindowListenerList<IWindowFocusListener>& focus() { return m_focus; }
    TWindowListenerList<IObjectDestructListener>& objectDestruct() { return m_objectDestruct; }
    TWindowListenerList<IWindowDisplayLinkListener>& displayLink() { return m_displayLink; }
    TWindowListenerList<IWindowRectListener>& rect() { return m_rect; }
    TWindowListenerList<IWindowVisibilityListener>& visibility() { return m_visibility; }

    /// Calls `f(list)` for each of the twelve lists in declaration order.
    template <class F> void forEachList(F&& f) {
        f(m_mouseCross);
        f(m_mouseMove);
        f(m_mouseDrag);
        f(m_mouseButton);
        f(m_touch);
        f(m_gesture);
        f(m_fileDrop);
        f(m_focus);
        f(m_objectDestruct);
        f(m_displayLink);
        f(m_rect);
        f(m_visibility);
    }

    /// Gives `core` (the core window's lists) a copy of the mirrored lists
    /// and of the drag-and-drop listener, and passes later changes to it.
    void attachCore(CWindowListeners& core);
    void detachCore();

    /// Replaces the drag-and-drop listener (the core window's first),
    /// releasing the old one when it was owned.
    void setDragDropListener(IDragDropListener* listener, bool owned);
    /// The listener and its owned flag; null and owned at first.
    const PFrail<IDragDropListener>& getDragDropListener() const { return m_dragDrop; }
    /// Called after every `setDragDropListener`: a core window registers its
    /// drop target this way.
    void setDragDropHook(std::function<void()> hook) { m_dragDropHook = std::move(hook); }

    /// The heads of the mouse-wheel and key callback lists: the core window
    /// calls every node in list order with each event as the source
    /// (`callCallbackList`). Nodes are made with `new`; this object frees
    /// them.
    SCallbackNode*& mouseWheelCallbacks() { return m_mouseWheelCallbacks; }
    SCallbackNode*& keyCallbacks() { return m_keyCallbacks; }

    /// The notifications the window sends itself, each to the last
    /// registered listener first.
    void notifyObjectDestructing(IBase* window);
    void notifyWindowLinked(IWindow* window);
    void notifyWindowUnlinked(IWindow* window);
    void notifyWindowRectChanged(IWindow* window);
    void notifyWindowVisibilityChanged(IWindow* window);

private:
    TWindowListenerList<IMouseCrossListener> m_mouseCross{true};
    TWindowListenerList<IMouseMoveListener> m_mouseMove{true};
    TWindowListenerList<IMouseDragListener> m_mouseDrag{true};
    TWindowListenerList<IMouseButtonListener> m_mouseButton{true};
    TWindowListenerList<ITouchListener> m_touch{true};
    TWindowListenerList<IGestureListener> m_gesture{true};
    TWindowListenerList<IFileDropListener> m_fileDrop{true};
    TWindowListenerList<IWindowFocusListener> m_focus{true};
    TWindowListenerList<IObjectDestructListener> m_objectDestruct{false};
    TWindowListenerList<IWindowDisplayLinkListener> m_displayLink{false};
    TWindowListenerList<IWindowRectListener> m_rect{true};
    TWindowListenerList<IWindowVisibilityListener> m_visibility{false};
    PFrail<IDragDropListener> m_dragDrop;
    std::function<void()> m_dragDropHook;
    CWindowListeners* m_core = nullptr;  // the core window's lists; not owned
    SCallbackNode* m_mouseWheelCallbacks = nullptr;
    SCallbackNode* m_keyCallbacks = nullptr;
};

}  // namespace peru::gui
