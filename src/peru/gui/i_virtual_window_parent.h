// peru/gui/i_virtual_window_parent.h: what windowless children ask of the
// window that hosts them.
#pragma once

#include <cstdint>

#include "peru/gui/i_virtual_child.h"
#include "peru/gui/i_window.h"
#include "peru/i_base.h"
#include "peru/rect.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The input a windowless child subscribes to (flags of `addChild`).
enum EVirtualChildInput : int32_t {
    kVirtualMouseMove = 0x01,
    kVirtualMouseButton = 0x02,
    kVirtualEnterLeave = 0x04,
    kVirtualDrag = 0x08,
    kVirtualFileDrop = 0x10,
    kVirtualFocus = 0x20,
};

/// Implemented by `CVirtualWindowParent`. A child is identified by its
/// handler; operations on an unregistered handler do nothing. GUI thread
/// only.
class PERU_GUI_EXPORT IVirtualWindowParent : public virtual IBase {
public:
    /// Registers (or moves and re-flags) the child, placed by the host's
    /// stacking order of `window`. Neither is referenced.
    virtual void addChild(IWindow* window, IVirtualChild* handler, int32_t flags) = 0;
    virtual void removeChild(IVirtualChild* handler) = 0;
    virtual void setChildFlags(IVirtualChild* handler, int32_t flags) = 0;
    virtual void setFocusChild(IVirtualChild* handler) = 0;
    virtual void setHostToolTip(const String& text) = 0;
    /// `rect` relative to the child, or null for the whole child.
    virtual void redrawChild(IVirtualChild* handler, const CRect* rect, bool erase) = 0;
    virtual void invalidateChild(IVirtualChild* handler, const CRect* rect, bool erase) = 0;
    virtual void updateChild(IVirtualChild* handler) = 0;
    /// Puts the child on top and invalidates it.
    virtual void raiseChild(IVirtualChild* handler) = 0;
    virtual void invalidateMovedChild(IVirtualChild* handler, const CRect& oldRect,
                                      const CRect& newRect) = 0;
};

}  // namespace peru::gui
