// peru/gui/i_core_frame_window.h: the frame-specific half of a top-level core
// window, as the frame window drives it.
#pragma once

#include "peru/i_action.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/rect.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFrameWindowListener;

/// A native top-level window; the same object is the frame window's
/// `ICoreWindow`. Made by the `ICoreFrameWindowFactory` registered under
/// "peru.gui.CoreFrameWindowFactory" and held by its frame window. GUI
/// thread only; raises nothing of its own.
class PERU_GUI_EXPORT ICoreFrameWindow : public virtual IBase {
public:
    virtual void setResizable(bool resizable) = 0;
    virtual void setTopmost(bool topmost) = 0;
    /// Null for a rectangular window.
    virtual void setWindowShape(IBase* shape) = 0;
    /// 1.0 is opaque.
    virtual void setOpacity(double opacity) = 0;
    /// Run after the native window is destroyed.
    virtual void setCloseAction(IAction* action) = 0;
    virtual P<IAction> getCloseAction() = 0;
    virtual void addFrameWindowListener(IFrameWindowListener* listener) = 0;
    virtual void addOwnedFrameWindowListener(IFrameWindowListener* listener) = 0;
    virtual bool removeFrameWindowListener(IFrameWindowListener* listener) = 0;
    /// Centres the window on the desktop work area.
    virtual void centerOnScreen() = 0;
    virtual void setMaximized(bool maximized) = 0;
    virtual bool isMaximized() = 0;
    /// Where the window returns to from the maximised state.
    virtual CRect getRestoreRect() = 0;
};

}  // namespace peru::gui
