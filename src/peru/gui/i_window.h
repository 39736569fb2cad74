// peru/gui/i_window.h: the platform-independent toolkit window: its
// properties, its child windows and its core window. The generic window
// (window.h) implements it; frame windows add their own interface.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "peru/gui/i_layout_group.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru/size.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru {
class IConstEnum;
class IEnum;
class IKeyTrigger;
class IObservableValueList;
}  // namespace peru

namespace peru::gui {

class CWindowListeners;
class ICoreWindow;
class IFocusOrder;
class IFont;
class IKeyEvent;
class IMenuModel;
class ISizeHintProvider;
class IWindowSystem;

/// A toolkit window: a layout group whose children live in its client area.
/// It keeps every property itself and passes each change to its core window
/// first while it is realised (has one), so that it can be configured before
/// and survive re-creating it. Made by a concrete window class with
/// `newObject`; GUI thread only. Size-request kinds outside 0..2 raise
/// `CInvalidArgError`; a group that is not this window's raises `CCastError`.
class PERU_GUI_EXPORT IWindow : public virtual ILayoutGroup {
public:
    virtual void setText(const String& text) = 0;
    /// Reads the core window's text back first, as the user may edit it.
    virtual String getText() = 0;
    virtual void setUserObject(IBase* object) = 0;
    virtual P<IBase> getUserObject() = 0;
    virtual void setTextColour(uint32_t colour) = 0;
    virtual void resetTextColour() = 0;
    /// False, `colour` untouched, while no colour is set.
    virtual bool getTextColour(uint32_t& colour) const = 0;
    virtual void setBackgroundColour(uint32_t colour) = 0;
    virtual void resetBackgroundColour() = 0;
    virtual bool getBackgroundColour(uint32_t& colour) const = 0;
    /// Nothing when unchanged; else tells the visibility listeners.
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// Visible, realised and shown by the core window.
    virtual bool isShown() = 0;
    /// The rectangle in screen coordinates, through the ancestors up to the
    /// first frame window.
    virtual CRect getScreenRect() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    /// Stores the focus state that the core window reports when its native
    /// window gains or loses the focus.
    virtual void setFocused(bool focused) = 0;
    virtual void setSizeHintProvider(int32_t kind, ISizeHintProvider* provider) = 0;
    virtual P<ISizeHintProvider> getSizeHintProvider(int32_t kind) = 0;
    virtual void setFocusOrder(IFocusOrder* order) = 0;
    virtual P<IFocusOrder> getFocusOrder() = 0;
    /// The answers of the focus order for this window; null without one.
    virtual P<IWindow> getFirstFocusWindow() = 0;
    virtual P<IWindow> getNextFocusWindow() = 0;
    virtual P<IWindow> getLastFocusWindow() = 0;
    virtual P<IWindow> getPreviousFocusWindow() = 0;
    /// (0, 0, size) while unrealised.
    virtual CRect getClientRect() = 0;
    /// The conversions answer the size unchanged while unrealised.
    virtual CSize clientToWindowSize(const CSize& size) const = 0;
    virtual CSize clientToFrameSize(const CSize& size) const = 0;
    virtual CSize windowToClientSize(const CSize& size) const = 0;
    /// (0, 0) while unrealised.
    virtual CPoint getClientOrigin() = 0;
    /// Every listener list of the window, mirrored to its core window.
    virtual CWindowListeners& getListeners() = 0;
    /// The core window's native window; null while unrealised.
    virtual P<IBase> getNativeWindow() = 0;
    virtual bool hasCoreWindow() const = 0;
    /// Destroys the core windows of this subtree (children first), keeping
    /// the state.
    virtual void unrealize() = 0;
    /// Creates the core window when possible, then those of the children.
    virtual void realize() = 0;
    /// Re-creates a realised window whose window system is not the explicit
    /// one.
    virtual void refreshWindowSystem() = 0;
    /// Appends `window` to the children, to the end of `group` (this window
    /// when null) and realises it when this window is realised.
    virtual void addChildWindow(IWindow* window, ILayoutGroup* group) = 0;
    /// False when `window` is no child; else unrealises and removes it.
    virtual bool removeChildWindow(IWindow* window) = 0;
    virtual void removeAllChildWindows() = 0;
    /// The children in insertion order and in stacking order (last on top).
    virtual std::vector<P<IWindow>> getChildWindows() = 0;
    virtual std::vector<P<IWindow>> getStackingOrder() = 0;
    virtual P<IWindow> getParentWindow() = 0;
    virtual void detachFromParent() = 0;
    /// Detaches from another parent first, stores `parent` (no reference)
    /// and realises this window when it can.
    virtual void setParentWindow(IWindow* parent) = 0;
    /// Unrealises and forgets the parent, when it is `parent`.
    virtual void clearParentWindowIf(IWindow* parent) = 0;
    virtual void raiseChildWindow(IWindow* window) = 0;
    /// Null `rect` means the whole window; nothing while unrealised.
    virtual void redraw(const CRect* rect, bool erase) = 0;
    virtual void invalidate(const CRect* rect, bool erase) = 0;
    virtual void update() = 0;
    virtual void setAcceptsFileDrop(bool accepts) = 0;
    virtual bool acceptsFileDrop() const = 0;
    /// Nothing when unchanged; else re-creates the core window under it.
    virtual void setWindowSystem(IWindowSystem* system) = 0;
    /// The explicit window system, null when inherited.
    virtual P<IWindowSystem> getWindowSystem() = 0;
    /// The window system of the core window; null while unrealised.
    virtual P<IWindowSystem> getEffectiveWindowSystem() = 0;
    virtual void setChildWindowSystem(IWindowSystem* system) = 0;
    virtual P<IWindowSystem> getExplicitChildWindowSystem() = 0;
    /// The window system that children inherit; null while unrealised.
    virtual P<IWindowSystem> getChildWindowSystem() = 0;
    virtual void setToolTip(const String& text) = 0;
    virtual String getToolTip() const = 0;
    /// Only stored, never passed to the core window.
    virtual void setUserData(IBase* data) = 0;
    virtual P<IBase> getUserData() = 0;
    /// Stores `skin` in the values under "skin", then passes it on.
    virtual void setSkin(IBase* skin) = 0;
    /// The window's observable values, made on first use; their changes
    /// reach the core window.
    virtual P<IObservableValueList> getValues() = 0;

    /// The window's font; null means the window system's default one.
    virtual void setFont(IFont* font) = 0;
    virtual P<IFont> getFont() = 0;
    /// The core window's default font; null while unrealised.
    virtual P<IFont> getDefaultFont() = 0;
    /// The text's width and line height in `font` (null: the window's own);
    /// (0, 0) while unrealised.
    virtual CSize measureText(const String& text, IFont* font) = 0;
    /// The menu bar the window shows; null for none.
    virtual void setMenu(IMenuModel* menu) = 0;
    virtual P<IMenuModel> getMenu() = 0;
    /// The mouse cursor over the window, an object of its window system;
    /// null for the default one.
    virtual void setCursor(IBase* cursor) = 0;
    virtual P<IBase> getCursor() = 0;
    /// Key triggers run when a key reaches this window or a child of it.
    virtual void addKeyTrigger(IKeyTrigger* trigger) = 0;
    virtual void removeKeyTrigger(IKeyTrigger* trigger) = 0;
    /// The triggers in the order they were added.
    virtual P<IEnum> getKeyTriggers() = 0;
    /// A key of this window or a child: this window's triggers run, then
    /// the ancestors'. Nothing while unrealised.
    virtual void processKeyEvent(IKeyEvent* event) = 0;
    /// The key triggers of this window and its ancestors forget their keys
    /// (`window` took or lost the focus).
    virtual void resetKeyState(IWindow* window) = 0;
    /// The child window whose layout name is `name`; with `recursive`, the
    /// children of each child in turn. Null when none.
    virtual P<IWindow> findChildWindow(const String& name, bool recursive) = 0;
    /// Enumerators over the children: in insertion order, in stacking order
    /// (bottom first) and from the top.
    virtual P<IEnum> getChildWindowEnum() = 0;
    virtual P<IConstEnum> getChildWindowConstEnum() = 0;
    virtual P<IEnum> getStackingEnum() = 0;
    virtual P<IConstEnum> getStackingConstEnum() = 0;
    virtual P<IEnum> getStackingEnumFromTop() = 0;
    virtual P<IConstEnum> getStackingConstEnumFromTop() = 0;
    /// An object of the core window of the given type (a canvas answers its
    /// virtual window parent); null while unrealised or when it has none.
    virtual P<IBase> getCoreObject(const std::type_info& type) = 0;
};

}  // namespace peru::gui
