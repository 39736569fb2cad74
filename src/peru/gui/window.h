// peru/gui/window.h: the generic toolkit window, which keeps a window's
// state and mirrors it to its core window. Concrete windows (frame window,
// controls) create the core window through their factory.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/gui/i_core_window.h"
#include "peru/gui/i_focus_order.h"
#include "peru/gui/i_font.h"
#include "peru/gui/i_key_event.h"
#include "peru/gui/i_menu_model.h"
#include "peru/gui/i_observable_value_list.h"
#include "peru/gui/i_size_hint_provider.h"
#include "peru/gui/i_value_list_listener.h"
#include "peru/gui/i_window.h"
#include "peru/gui/i_window_system.h"
#include "peru/gui/layout_group.h"
#include "peru/gui/window_listeners.h"
#include "peru/i_array.h"
#include "peru/i_key_trigger.h"
#include "peru/i_value_list.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Abstract: a subclass implements `createCoreWindow`. Every change reaches
/// the core window first, then the members; geometry of a realised window is
/// the core window's, of an unrealised one the stored value. Children are
/// held with references, the parent without. Made with `newObject`; GUI
/// thread only. Raises `CInvalidArgError` for size-request kinds outside
/// 0..2 and `CCastError` for a child group that is no layout group.
class PERU_GUI_EXPORT CWindow : public CLayoutGroup,
                                public virtual IWindow,
                                public virtual IValueListListener {
public:
    /// Reads the boolean values "visible" and "enabled" (default true) of
    /// `initialValues` and keeps a copy of them.
    explicit CWindow(IValueList* initialValues = nullptr, IWindowSystem* windowSystem = nullptr);
    ~CWindow() override;

    // IWindow
    void setText(const String& text) override;
    String getText() override;
    void setUserObject(IBase* object) override;
    P<IBase> getUserObject() override;
    void setTextColour(uint32_t colour) override;
    void resetTextColour() override;
    bool getTextColour(uint32_t& colour) const override;
    void setBackgroundColour(uint32_t colour) override;
    void resetBackgroundColour() override;
    bool getBackgroundColour(uint32_t& colour) const override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    bool isShown() override;
    CRect getScreenRect() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setFocus() override;
    bool hasFocus() const override;
    void setFocused(bool focused) override;
    void setSizeHintProvider(int32_t kind, ISizeHintProvider* provider) override;
    P<ISizeHintProvider> getSizeHintProvider(int32_t kind) override;
    void setFocusOrder(IFocusOrder* order) override;
    P<IFocusOrder> getFocusOrder() override { return m_focusOrder; }
    P<IWindow> getFirstFocusWindow() override;
    P<IWindow> getNextFocusWindow() override;
    P<IWindow> getLastFocusWindow() override;
    P<IWindow> getPreviousFocusWindow() override;
    CRect getClientRect() override;
    CSize clientToWindowSize(const CSize& size) const override;
    CSize clientToFrameSize(const CSize& size) const override;
    CSize windowToClientSize(const CSize& size) const override;
    CPoint getClientOrigin() override;
    CWindowListeners& getListeners() override { return m_listeners; }
    P<IBase> getNativeWindow() override;
    bool hasCoreWindow() const override { return bool(m_coreWindow); }
    void unrealize() override;
    void realize() override;
    void refreshWindowSystem() override;
    void addChildWindow(IWindow* window, ILayoutGroup* group) override;
    bool removeChildWindow(IWindow* window) override;
    void removeAllChildWindows() override;
    std::vector<P<IWindow>> getChildWindows() override { return m_childWindows; }
    std::vector<P<IWindow>> getStackingOrder() override { return m_stackingOrder; }
    P<IWindow> getParentWindow() override { return P<IWindow>(m_parentWindow); }
    void detachFromParent() override;
    void setParentWindow(IWindow* parent) override;
    void clearParentWindowIf(IWindow* parent) override;
    void raiseChildWindow(IWindow* window) override;
    void redraw(const CRect* rect, bool erase) override;
    void invalidate(const CRect* rect, bool erase) override;
    void update() override;
    void setAcceptsFileDrop(bool accepts) override;
    bool acceptsFileDrop() const override { return m_acceptsFileDrop; }
    void setWindowSystem(IWindowSystem* system) override;
    P<IWindowSystem> getWindowSystem() override { return m_explicitWindowSystem; }
    P<IWindowSystem> getEffectiveWindowSystem() override { return m_windowSystem; }
    void setChildWindowSystem(IWindowSystem* system) override;
    P<IWindowSystem> getExplicitChildWindowSystem() override { return m_explicitChildWindowSystem; }
    P<IWindowSystem> getChildWindowSystem() override { return m_childWindowSystem; }
    void setToolTip(const String& text) override;
    String getToolTip() const override { return m_toolTip; }
    void setUserData(IBase* data) override { m_userData = data; }
    P<IBase> getUserData() override { return m_userData; }
    void setSkin(IBase* skin) override;
    P<IObservableValueList> getValues() override;
    void setFont(IFont* font) override;
    P<IFont> getFont() override { return m_font; }
    P<IFont> getDefaultFont() override;
    CSize measureText(const String& text, IFont* font) override;
    void setMenu(IMenuModel* menu) override;
    P<IMenuModel> getMenu() override { return m_menu; }
    void setCursor(IBase* cursor) override;
    P<IBase> getCursor() override { return m_cursor; }
    void addKeyTrigger(IKeyTrigger* trigger) override;
    void removeKeyTrigger(IKeyTrigger* trigger) override;
    P<IEnum> getKeyTriggers() override;
    void processKeyEvent(IKeyEvent* event) override;
    void resetKeyState(IWindow* window) override;
    P<IWindow> findChildWindow(const String& name, bool recursive) override;
    P<IEnum> getChildWindowEnum() override;
    P<IConstEnum> getChildWindowConstEnum() override;
    P<IEnum> getStackingEnum() override;
    P<IConstEnum> getStackingConstEnum() override;
    P<IEnum> getStackingEnumFromTop() override;
    P<IConstEnum> getStackingConstEnumFromTop() override;
    P<IBase> getCoreObject(const std::type_info& type) override;

    // IValueListListener: only the window's own values reach the core.
    void valueChanged(IObservableValueList* list, const String& name) override;
    void valueAdded(IObservableValueList* list, const String& name) override;
    void valueRemoved(IObservableValueList* list, const String& name) override;
    void valuesCleared(IObservableValueList* list) override;

    // ILayoutItem in its window form: the core window first.
    void setPosition(const CPoint& position) override;
    CPoint getPosition() const override;
    void setSize(const CSize& size) override;
    CSize getSize() const override;
    void setRect(const CRect& rect) override;
    CRect getRect() const override;
    void invalidateSizeRequest() override;
    bool updateLayout(bool force) override;
    void invalidateLayout() override;
    void placeAt(const CPoint& position) override;
    void setSizeRequest(const SLayoutSize& request) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;
    bool hasLayoutPreference() override;
    void adjustSize(CSize& size) override;
    void raise() override;

protected:
    void toLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const override;
    void fromLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const override;
    void toLayoutOrigin(const CPoint& position, CPoint& origin) const override;
    /// Tells the object-destruct listeners, removes the children, leaves
    /// the parent, releases the core window and lets the layout items go;
    /// once.
    void dispose() override;

    /// The initial values, an empty list on first use when none were given.
    P<IValueList> getProperties();
    /// Realises the children (last first) and tells the display-link
    /// listeners.
    virtual void coreWindowCreated();
    /// Tells the display-link listeners and unrealises the children (last
    /// first).
    virtual void coreWindowDestroying();
    /// Creates the core window (`setCoreWindow`) under `getEffectiveWindowSystem`.
    virtual void createCoreWindow() = 0;
    /// Keeps the core window's text, then releases the core window.
    virtual void destroyCoreWindow();
    /// Makes `core` the core window and mirrors the listener lists to it.
    void setCoreWindow(ICoreWindow* core);
    ICoreWindow* getCoreWindow() const { return m_coreWindow.get(); }
    /// Sets the effective window systems from the explicit ones, falling
    /// back to `inherited`.
    void chooseWindowSystems(IWindowSystem* inherited);
    /// The stored geometry, bypassing the core window.
    CRect getStoredRect() const { return CLayoutGroup::getRect(); }
    void notifyRectChanged();
    bool isDisposed() const { return m_windowDisposed; }

    /// Raises `CInvalidArgError` for a size-request kind outside 0..2.
    static void checkKind(int32_t kind, const char* method);
    /// The initial values as given; null when none were.
    IValueList* findProperties() const { return m_properties.get(); }

private:
    IWindow* self() { return static_cast<IWindow*>(this); }

    String m_text;
    P<IBase> m_userObject;
    bool m_visible = true;
    bool m_enabled = true;
    IWindow* m_parentWindow = nullptr;  // no reference: the parent keeps this window
    P<ICoreWindow> m_coreWindow;
    std::vector<P<IWindow>> m_childWindows;
    std::vector<P<IWindow>> m_stackingOrder;
    CWindowListeners m_listeners;
    bool m_acceptsFileDrop = false;
    uint32_t m_textColour = 0;
    bool m_textColourUnset = true;
    uint32_t m_backgroundColour = 0;
    bool m_backgroundColourUnset = true;
    bool m_focused = false;
    P<IWindowSystem> m_windowSystem;
    P<IWindowSystem> m_explicitWindowSystem;
    P<IWindowSystem> m_childWindowSystem;
    P<IWindowSystem> m_explicitChildWindowSystem;
    P<IValueList> m_properties;
    P<ISizeHintProvider> m_sizeHintProviders[3];
    String m_toolTip;
    P<IBase> m_userData;
    P<IFocusOrder> m_focusOrder;
    P<IObservableValueList> m_values;
    P<IFont> m_font;
    P<IMenuModel> m_menu;
    P<IBase> m_cursor;
    P<IArray> m_keyTriggers;
    bool m_windowDisposed = false;
};

}  // namespace peru::gui
