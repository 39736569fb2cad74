// peru/gui/i_frame_window.h: a top-level toolkit window with a title bar, a
// close action, frame listeners and a maximised state.
#pragma once

#include <cstdint>

#include "peru/gui/i_window.h"
#include "peru/gui/layout_size.h"
#include "peru/i_action.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru/rect.h"
#include "peru/win32/win32_types.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFrameWindowListener;

/// Implemented by `CFrameWindow`; GUI thread only. State changes reach the
/// core frame window first while it exists. Raises `CInvalidArgError` for
/// a bad size-request kind or aspect ratio.
class PERU_GUI_EXPORT IFrameWindow : public virtual IWindow {
public:
    virtual void setResizable(bool resizable) = 0;
    virtual bool isResizable() const = 0;
    /// A non-null shape also sets the window's size to the shape's.
    virtual void setWindowShape(IBase* shape) = 0;
    virtual P<IBase> getWindowShape() = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual double getOpacity() const = 0;
    virtual void setTopmost(bool topmost) = 0;
    virtual bool isTopmost() const = 0;
    /// 0 an overlapped window, any other value a pop-up window.
    virtual int32_t getStyle() const = 0;
    virtual void setMaximized(bool maximized) = 0;
    virtual bool isMaximized() = 0;
    virtual CRect getRestoreRect() = 0;
    /// Re-creates the core frame window under the new owner.
    virtual void setOwner(IWindow* owner) = 0;
    /// Re-creates the core frame window over `handle` (null: a new one).
    virtual void setAdoptedWindow(peru::win32::HWND handle) = 0;
    virtual peru::win32::HWND getAdoptedWindow() const = 0;
    virtual P<IWindow> getOwner() = 0;
    virtual void setCloseAction(IAction* action) = 0;
    virtual P<IAction> getCloseAction() = 0;
    virtual void addFrameWindowListener(IFrameWindowListener* listener) = 0;
    virtual void addOwnedFrameWindowListener(IFrameWindowListener* listener) = 0;
    virtual bool removeFrameWindowListener(IFrameWindowListener* listener) = 0;
    /// The listeners with their owned flags, in registration order.
    virtual P<IFrailEnum> getFrameWindowListeners() = 0;
    /// Sizes the window to its content of `kind` with about `aspect` as
    /// width / height; `aspect` must be finite and positive.
    virtual void fitToAspectRatio(int32_t kind, double aspect) = 0;
    /// Sizes the window to its content of `kind`; the non-zero dimensions
    /// of `fixed` (may be null) stay as given.
    virtual void fitToContent(int32_t kind, const SLayoutSize* fixed) = 0;
    /// Centres on `window`, or on the desktop work area when it is null.
    virtual void centerOn(IWindow* window) = 0;
    virtual void centerOnOwner() = 0;
};

}  // namespace peru::gui
