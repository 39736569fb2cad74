// peru/gui/virtual_window_parent.h: routes a host window's input to its
// windowless children and paints them. The canvas core window creates one
// for itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "peru/gui/i_draw.h"
#include "peru/gui/i_file_drop_listener.h"
#include "peru/gui/i_mouse_button_listener.h"
#include "peru/gui/i_mouse_cross_listener.h"
#include "peru/gui/i_mouse_drag_listener.h"
#include "peru/gui/i_mouse_move_listener.h"
#include "peru/gui/i_virtual_window_parent.h"
#include "peru/gui/i_window_focus_listener.h"
#include "peru/i_timer.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Keeps the children in the host's stacking order (bottom first) and
/// listens to the host only for the input its children asked for (without
/// references). Events reach the topmost visible child that is hit, with
/// positions relative to it; it tracks the hover, drag and focus children.
/// Made with `newObject` by its host, which owns it and must outlive it
/// (or call `resetState` once gone). GUI thread only; the hover timer runs
/// on the global timer manager. Raises `CCastError` for a host that is no
/// toolkit window.
class PERU_GUI_EXPORT CVirtualWindowParent : public CObject,
                                             public virtual IVirtualWindowParent,
                                             public virtual IMouseMoveListener,
                                             public virtual IMouseButtonListener,
                                             public virtual IMouseCrossListener,
                                             public virtual IFileDropListener,
                                             public virtual IWindowFocusListener,
                                             public virtual IMouseDragListener {
public:
    explicit CVirtualWindowParent(IBase* host);
    ~CVirtualWindowParent() override;

    // IVirtualWindowParent
    void addChild(IWindow* window, IVirtualChild* handler, int32_t flags) override;
    void removeChild(IVirtualChild* handler) override;
    void setChildFlags(IVirtualChild* handler, int32_t flags) override;
    void setFocusChild(IVirtualChild* handler) override;
    void setHostToolTip(const String& text) override;
    void redrawChild(IVirtualChild* handler, const CRect* rect, bool erase) override;
    void invalidateChild(IVirtualChild* handler, const CRect* rect, bool erase) override;
    void updateChild(IVirtualChild* handler) override;
    void raiseChild(IVirtualChild* handler) override;
    void invalidateMovedChild(IVirtualChild* handler, const CRect& oldRect,
                              const CRect& newRect) override;

    /// Paints the visible children that meet the clip, bottom first, each
    /// in a fresh copy of the drawing's state.
    void paintChildren(IDraw* draw);
    /// Offers `event` to the topmost child whose window has the focus;
    /// false when none has.
    bool dispatchKey(IKeyEvent* event);
    bool hasChildren() const { return !m_children.empty(); }
    /// Forgets focus, hover, drag and subscriptions without touching the
    /// host, for a host that is already gone.
    void resetState();

    // The host's input.
    void onMouseMove(IMouseMoveEvent* event) override;
    void onMouseButton(IMouseButtonEvent* event) override;
    void onMouseCross(IMouseCrossEvent* event) override;
    void onFileDrop(IFileDropEvent* event) override;
    void onFocusChanged(IWindow* window, bool gained) override;
    void onDragStarted(IMouseDragEvent* event) override;
    void onDragMoved(IMouseDragEvent* event) override;
    void onDragEnded(IMouseDragEvent* event, bool cancelled) override;

private:
    struct SChild {
        IWindow* window;         // no reference
        IVirtualChild* handler;  // no reference; identifies the child
        int32_t flags;
    };
    enum { kInputKinds = 6, kHoverIntervalMs = 500 };

    SChild* find(IVirtualChild* handler) const;
    int32_t indexOf(const SChild* child) const;
    bool isRegistered(const SChild* child) const { return indexOf(child) >= 0; }
    /// The topmost visible child hit at `point` (host coordinates), or null.
    SChild* findTarget(const CPoint& point) const;
    static bool wants(const SChild* child, int32_t input) { return (child->flags & input) != 0; }
    static CRect childRect(const SChild* child);
    /// `rect` (relative to the child) in host coordinates; the whole child
    /// when null.
    static CRect hostArea(const SChild* child, const CRect* rect);
    static CPoint relative(const SChild* child, const CPoint& point);
    /// Counts newly set inputs up, then newly cleared ones down.
    void applyFlags(int32_t oldFlags, int32_t newFlags);
    void subscribe(int bit);
    void unsubscribe(int bit);
    void sendCross(SChild* child, bool left);
    void handleMove(const CPoint& point);
    void startHoverTimer();
    void releaseHoverTimer();
    static void hoverTimerFired(void* parent, IBase* timer);

    IWindow* m_host;  // no reference: the host owns this parent
    std::vector<std::unique_ptr<SChild>> m_children;
    SChild* m_focusChild = nullptr;
    SChild* m_hoverChild = nullptr;
    SChild* m_dragChild = nullptr;
    int32_t m_counts[kInputKinds] = {};
    bool m_savedAcceptsFileDrop = false;
    P<ITimer> m_hoverTimer;
    CPoint m_lastMousePosition;
    bool m_mouseSeen = false;
};

}  // namespace peru::gui
