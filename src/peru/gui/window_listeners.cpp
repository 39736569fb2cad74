// peru/gui/window_listeners.cpp: the core mirror and the window's own
// notifications.
#include "peru/gui/window_listeners.h"

namespace peru::gui {

CWindowListeners::CWindowListeners() = default;

CWindowListeners::~CWindowListeners() {
    clearCallbackList(m_mouseWheelCallbacks);
    clearCallbackList(m_keyCallbacks);
}

void CWindowListeners::attachCore(CWindowListeners& core) {
    m_mouseCross.attachCore(core.m_mouseCross);
    m_mouseMove.attachCore(core.m_mouseMove);
    m_mouseDrag.attachCore(core.m_mouseDrag);
    m_mouseButton.attachCore(core.m_mouseButton);
    m_touch.attachCore(core.m_touch);
    m_gesture.attachCore(core.m_gesture);
    m_fileDrop.attachCore(core.m_fileDrop);
    m_focus.attachCore(core.m_focus);
    m_objectDestruct.attachCore(core.m_objectDestruct);
    m_displayLink.attachCore(core.m_displayLink);
    m_rect.attachCore(core.m_rect);
    m_visibility.attachCore(core.m_visibility);
    if (m_dragDrop)
        core.setDragDropListener(m_dragDrop.get(), m_dragDrop.owns());
    m_core = &core;
}

void CWindowListeners::detachCore() {
    forEachList([](auto& list) { list.detachCore(); });
    m_core = nullptr;
}

void CWindowListeners::setDragDropListener(IDragDropListener* listener, bool owned) {
    if (m_core)
        m_core->setDragDropListener(listener, owned);
    m_dragDrop = PFrail<IDragDropListener>(listener, owned);
    if (m_dragDropHook)
        m_dragDropHook();
}

void CWindowListeners::notifyObjectDestructing(IBase* window) {
    m_objectDestruct.notify(
        [window](IObjectDestructListener* listener) { listener->objectDestructing(window); });
}

void CWindowListeners::notifyWindowLinked(IWindow* window) {
    m_displayLink.notify(
        [window](IWindowDisplayLinkListener* listener) { listener->windowLinked(window); });
}

void CWindowListeners::notifyWindowUnlinked(IWindow* window) {
    m_displayLink.notify(
        [window](IWindowDisplayLinkListener* listener) { listener->windowUnlinked(window); });
}

void CWindowListeners::notifyWindowRectChanged(IWindow* window) {
    m_rect.notify([window](IWindowRectListener* listener) { listener->windowRectChanged(window); });
}

void CWindowListeners::notifyWindowVisibilityChanged(IWindow* window) {
    m_visibility.notify([window](IWindowVisibilityListener* listener) {
        listener->windowVisibilityChanged(window);
    });
}

}  // namespace peru::gui
