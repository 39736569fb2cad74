// peru/gui/i_core_window.h: the platform half of a toolkit window, as the
// generic window drives it. The platform window systems implement it.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "peru/gui/layout_size.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru/size.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru {
class IKeyTrigger;
}  // namespace peru

namespace peru::gui {

class CWindowListeners;
class IFocusOrder;
class IFont;
class IKeyEvent;
class IMenuModel;
class ISizeHintProvider;
class IWindow;

/// A native window owned by one generic window between its `realize` and
/// `unrealize`. Made by a core-window factory of the window system, which
/// reads the generic window's state back while it builds it; held by its
/// generic window with a reference. GUI thread only. Answers neutral values
/// where the native window has nothing to say; creation errors are the
/// factory's.
class PERU_GUI_EXPORT ICoreWindow : public virtual IBase {
public:
    virtual void setText(const String& text) = 0;
    /// The native window's text, as the user may have edited it.
    virtual String getText() = 0;
    virtual void setUserObject(IBase* object) = 0;
    virtual void setTextColour(uint32_t colour) = 0;
    virtual void resetTextColour() = 0;
    virtual void setBackgroundColour(uint32_t colour) = 0;
    virtual void resetBackgroundColour() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() = 0;
    /// Visible itself and in every ancestor up to the top-level window.
    virtual bool isShown() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() = 0;
    virtual void setFocus() = 0;
    virtual void setFocusOrder(IFocusOrder* order) = 0;
    /// In the parent's client coordinates (screen coordinates for a
    /// top-level window).
    virtual void setPosition(const CPoint& position) = 0;
    virtual CPoint getPosition() = 0;
    virtual void setSize(const CSize& size) = 0;
    virtual CSize getSize() = 0;
    virtual void setRect(const CRect& rect) = 0;
    virtual CRect getRect() = 0;
    virtual CRect getClientRect() = 0;
    virtual CSize clientToWindowSize(const CSize& size) = 0;
    /// The conversion for a frame-like control (caption and borders).
    virtual CSize clientToFrameSize(const CSize& size) = 0;
    virtual CSize windowToClientSize(const CSize& size) = 0;
    /// Where children are laid out for `position`.
    virtual CPoint toLayoutOrigin(const CPoint& position) = 0;
    /// The client area's offset inside the window rectangle.
    virtual CPoint getClientOrigin() = 0;
    virtual void raise() = 0;
    virtual void setSizeHintProvider(int32_t kind, ISizeHintProvider* provider) = 0;
    /// The platform's native window object; null when there is none.
    virtual P<IBase> getNativeWindow() = 0;
    virtual void invalidateSizeRequest() = 0;
    virtual bool updateLayout(bool force) = 0;
    virtual void invalidateLayout() = 0;
    virtual void placeAt(const CPoint& position) = 0;
    virtual void setSizeRequest(const SLayoutSize& request) = 0;
    /// The native window's own request of `kind` (0 minimum, 1 preferred,
    /// 2 maximum).
    virtual SLayoutSize computeSizeRequest(int32_t kind) = 0;
    virtual bool hasLayoutPreference() = 0;
    virtual void adjustSize(CSize& size) = 0;
    /// Invalidates and updates at once; null means the whole window.
    virtual void redraw(const CRect* rect, bool erase) = 0;
    virtual void invalidate(const CRect* rect, bool erase) = 0;
    virtual void update() = 0;
    virtual void setAcceptsFileDrop(bool accepts) = 0;
    virtual void setToolTip(const String& text) = 0;
    /// A value of the window's own observable values changed (or all went).
    virtual void valueChanged(const String& name) = 0;
    virtual void valueAdded(const String& name) = 0;
    virtual void valueRemoved(const String& name) = 0;
    virtual void valuesCleared() = 0;
    virtual void setSkin(IBase* skin) = 0;
    /// The core window's own listener lists, which the generic window fills
    /// and keeps in step (`CWindowListeners::attachCore`).
    virtual CWindowListeners& getListeners() = 0;
    /// Null selects the window system's default font. A font of another
    /// window system raises `CCastError` (so do `setCursor`, `measureText`
    /// with a font and `setMenu` with a menu) and changes nothing.
    virtual void setFont(IFont* font) = 0;
    virtual P<IFont> getDefaultFont() = 0;
    /// The text's width and line height in `font` (null: the window's own);
    /// (0, 0) when it cannot be measured.
    virtual CSize measureText(const String& text, IFont* font) = 0;
    /// Called before the generic window changes its menu (null: removed).
    virtual void menuChanging(IMenuModel* menu) = 0;
    /// Shows `menu` as the window's menu bar; null keeps the bar as it is.
    virtual void setMenu(IMenuModel* menu) = 0;
    /// Null restores the class cursor.
    virtual void setCursor(IBase* cursor) = 0;
    virtual void addKeyTrigger(IKeyTrigger* trigger) = 0;
    virtual void removeKeyTrigger(IKeyTrigger* trigger) = 0;
    /// Runs this window's key triggers, then passes the event to the
    /// generic parent window.
    virtual void processKeyEvent(IKeyEvent* event) = 0;
    /// This window's key triggers forget their keys; then the parent's.
    virtual void resetKeyState(IWindow* window) = 0;
    /// An object of the platform window of the given type; null when it
    /// has none.
    virtual P<IBase> getCoreObject(const std::type_info& type) = 0;
};

}  // namespace peru::gui
