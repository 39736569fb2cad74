// peru/gui/win32/core_window.h: `CCoreWindow`, the Win32 half of every
// toolkit window: it mirrors the generic window's changes onto an HWND and
// turns the HWND's messages into listener calls and events. The geometry
// lives in core_window_geometry.cpp, the window procedure and the message
// handlers in core_window_messages.cpp and core_window_input.cpp.
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/gui/i_focus_order.h"
#include "peru/gui/i_font.h"
#include "peru/gui/i_key_event.h"
#include "peru/gui/i_menu_model.h"
#include "peru/gui/mouse_drag_tracker.h"
#include "peru/gui/win32/drop_target.h"
#include "peru/gui/win32/i_win32_brush.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/gui/win32/i_win32_message_handler.h"
#include "peru/gui/win32/i_win32_mouse_cursor.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/gui/window_listeners.h"
#include "peru/i_key_trigger.h"
#include "peru/key_trigger_manager.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"
#include "win32ui_gdi.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// The window property that links an HWND to its core window.
inline const wchar_t* const kCoreWindowProperty = L"peru.gui.win32.CCoreWindow.this";
/// The core window's private message: apply a move or size asked for while
/// the top-level window was minimised.
constexpr win32ui::UINT kApplyPendingRestoreMessage = 4444;

/// Made by a control's factory (attaching: property set, procedure
/// replaced) or by the wrapped window (adopting: the HWND keeps its own
/// procedure and gets no property), with `newObject`; held by its generic
/// window, which it knows without a reference. GUI thread only, no lock.
/// `setCursor`, `setFont`, `measureText` and `setMenu` raise `CCastError`
/// for objects of another toolkit and change nothing; errors raised inside
/// the window procedure are logged there and the message goes on to the
/// replaced procedure.
class PERU_GUI_WIN32_EXPORT CCoreWindow : public CObject, public virtual IWin32CoreWindow {
public:
    /// Attaching mode: `hwnd` was just made for `window`; `ownsWindow`
    /// destroys it with this object.
    CCoreWindow(IWindow* window, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                bool ownsWindow);
    /// Adopting mode: an existing HWND, which is never subclassed nor
    /// destroyed.
    CCoreWindow(IWindow* window, win32ui::HWND hwnd);
    ~CCoreWindow() override;

    /// The attached core window of `hwnd`; null for none.
    static CCoreWindow* findCoreWindow(win32ui::HWND hwnd);
    /// The procedure every attached HWND runs.
    static win32ui::LRESULT coreWindowProc(win32ui::HWND hwnd, win32ui::UINT message,
                                           win32ui::WPARAM wParam, win32ui::LPARAM lParam);

    // ICoreWindow
    void setText(const String& text) override;
    String getText() override;
    void setUserObject(IBase* object) override { m_userObject = object; }
    void setTextColour(uint32_t colour) override;
    void resetTextColour() override;
    void setBackgroundColour(uint32_t colour) override;
    void resetBackgroundColour() override;
    void setVisible(bool visible) override;
    bool isVisible() override;
    bool isShown() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() override;
    void setFocus() override;
    void setFocusOrder(IFocusOrder* order) override { m_focusOrder = order; }
    void setPosition(const CPoint& position) override;
    CPoint getPosition() override;
    void setSize(const CSize& size) override;
    CSize getSize() override;
    void setRect(const CRect& rect) override;
    CRect getRect() override;
    CRect getClientRect() override;
    CSize clientToWindowSize(const CSize& size) override;
    CSize clientToFrameSize(const CSize& size) override { return clientToWindowSize(size); }
    CSize windowToClientSize(const CSize& size) override;
    CPoint toLayoutOrigin(const CPoint&) override { return CPoint{0, 0}; }
    CPoint getClientOrigin() override;
    void raise() override { toFront(); }
    void setSizeHintProvider(int32_t, ISizeHintProvider*) override {}
    P<IBase> getNativeWindow() override;
    void invalidateSizeRequest() override;
    bool updateLayout(bool) override { return false; }
    void invalidateLayout() override {}
    void placeAt(const CPoint& position) override;
    void setSizeRequest(const SLayoutSize& request) override { m_sizeRequest = request; }
    /// The size the layout assigned (`setSizeRequest`).
    const SLayoutSize& getSizeRequest() const { return m_sizeRequest; }
    SLayoutSize computeSizeRequest(int32_t) override { return SLayoutSize{0, 0, true, true}; }
    bool hasLayoutPreference() override { return false; }
    void adjustSize(CSize&) override {}
    void redraw(const CRect* rect, bool erase) override;
    void invalidate(const CRect* rect, bool erase) override;
    void update() override;
    void setAcceptsFileDrop(bool accepts) override;
    void setToolTip(const String& text) override;
    void valueChanged(const String&) override {}
    void valueAdded(const String&) override {}
    void valueRemoved(const String&) override {}
    void valuesCleared() override {}
    void setSkin(IBase*) override {}
    CWindowListeners& getListeners() override { return m_listeners; }

    // IWin32CoreWindow
    win32ui::HWND getHWND() override { return m_hwnd; }
    uint32_t allocateControlId() override { return ++m_nextControlId; }
    void setMouseInside(bool inside) override;
    void addMessageHandler(IWin32MessageHandler* handler) override;
    void addOwnedMessageHandler(IWin32MessageHandler* handler) override;
    bool removeMessageHandler(IWin32MessageHandler* handler) override;
    void setRectNotifyAtEnd(bool atEnd) override { m_rectNotifyAtEnd = atEnd; }
    bool getRectNotifyAtEnd() override { return m_rectNotifyAtEnd; }

    /// `cursor` must offer `IWin32MouseCursor`; null removes it.
    void setCursor(IBase* cursor) override;
    /// `font` must offer `IWin32Font`; null selects the default GUI font.
    void setFont(IFont* font) override;
    /// The stock default GUI font, not owned.
    P<IFont> getDefaultFont() override;
    /// The text's width and the font's line height; (0, 0) when it cannot
    /// be measured. Null `font`: the window's own.
    CSize measureText(const String& text, IFont* font) override;
    /// Null removes the native menu bar before the generic window drops its
    /// menu.
    void menuChanging(IMenuModel* menu) override;
    /// The menu's core peer must offer `IWin32CoreMenu`; null keeps the bar.
    void setMenu(IMenuModel* menu) override;
    void addKeyTrigger(IKeyTrigger* trigger) override;
    void removeKeyTrigger(IKeyTrigger* trigger) override;
    /// A key of this window or a child: the triggers of this window, then of
    /// every ancestor, innermost first.
    void processKeyEvent(IKeyEvent* event) override;
    /// The key triggers of this window and its ancestors forget their keys.
    void resetKeyState(IWindow* window) override;
    /// Null: a plain core window has no objects of its own.
    P<IBase> getCoreObject(const std::type_info&) override { return nullptr; }

    // The core window's further operations.
    /// False, `colour` untouched, while unset.
    bool getTextColour(uint32_t& colour) const;
    bool getBackgroundColour(uint32_t& colour) const;
    P<IFont> getFont() { return m_font; }
    /// The window's current font (WM_GETFONT).
    win32ui::HFONT getHFONT();
    /// The line height of `font` selected into `dc`; without a DC the
    /// window's own, 0 when there is none.
    int32_t getLineHeight(win32ui::HFONT font, win32ui::HDC dc);
    /// The controls' form of `measureText`: `length` characters of `text`;
    /// the height is the font's line height when `lineHeight`, else the
    /// text's own extent.
    CSize measureText(win32ui::HFONT font, const wchar_t* text, int length, bool lineHeight);
    /// Tab navigation through the focus order; false when it runs out.
    bool focusNext();
    bool focusPrevious();
    /// Raises the window without activating it; top-level windows override
    /// it.
    virtual void toFront();

protected:
    // Message handlers: true when the message is handled, `result` its
    // answer. Input messages answer false, so the native control keeps its
    // own behaviour.
    virtual bool onNcDestroy(win32ui::LRESULT& result, win32ui::WPARAM wParam,
                             win32ui::LPARAM lParam);
    virtual bool onDestroy(win32ui::LRESULT& result);
    virtual bool onThemeChanged(win32ui::LRESULT&) { return false; }
    /// Routes WM_DRAWITEM to the control's `drawItem`.
    virtual bool onDrawItem(win32ui::LRESULT& result, win32ui::LPARAM drawItem);
    virtual bool drawItem(win32ui::LRESULT&, win32ui::LPARAM) { return false; }
    /// Routes a control's WM_COMMAND to its `command`; a menu command to
    /// the menu announced by WM_INITMENU.
    virtual bool onCommand(win32ui::LRESULT& result, uint32_t code, uint32_t id,
                           win32ui::HWND control);
    virtual bool command(win32ui::LRESULT&, uint32_t, uint32_t) { return false; }
    virtual bool onCtlColor(win32ui::LRESULT& result, win32ui::UINT message, win32ui::HDC dc,
                            win32ui::HWND control);
    /// Colours this control from its text and background colours.
    virtual bool ctlColor(win32ui::LRESULT& result, win32ui::UINT message, win32ui::HDC dc,
                          win32ui::HWND control);
    virtual bool onMouseButton(win32ui::LRESULT& result, win32ui::UINT message,
                               win32ui::WPARAM wParam, const CPoint& point);
    virtual bool onMouseWheel(win32ui::LRESULT& result, uint32_t keyState, int32_t delta,
                              const CPoint& point);
    virtual bool onMouseMove(win32ui::LRESULT& result, uint32_t keyState, const CPoint& point);
    virtual bool onMouseLeave(win32ui::LRESULT& result);
    virtual bool onCaptureChanged(win32ui::LRESULT& result, win32ui::HWND capture);
    virtual bool onEraseBackground(win32ui::LRESULT& result, win32ui::HDC dc);
    virtual bool onNotify(win32ui::LRESULT& result, win32ui::WPARAM wParam, win32ui::LPARAM header);
    virtual bool notify(win32ui::LRESULT&, win32ui::WPARAM, win32ui::LPARAM) { return false; }
    virtual bool onDropFiles(win32ui::LRESULT& result, win32ui::HDROP drop);
    virtual bool onSetFocus(win32ui::LRESULT& result);
    virtual bool onKillFocus(win32ui::LRESULT& result);
    virtual bool onKey(win32ui::LRESULT& result, uint32_t virtualKey, bool down,
                       uint32_t repeatCount);
    virtual bool onInitMenu(win32ui::LRESULT& result, win32ui::HMENU menu);
    virtual bool onMove(win32ui::LRESULT& result);
    virtual bool onSize(win32ui::LRESULT& result, win32ui::WPARAM sizeType);
    virtual bool onSizing(win32ui::LRESULT&, win32ui::WPARAM, win32ui::LPARAM) { return false; }
    virtual bool onEnterSizeMove(win32ui::LRESULT& result);
    virtual bool onExitSizeMove(win32ui::LRESULT& result);
    virtual bool onSetCursor(win32ui::LRESULT& result, win32ui::HWND window, uint32_t hitTest,
                             uint32_t mouseMessage);
    virtual bool onScroll(win32ui::LRESULT& result, win32ui::UINT message, uint32_t code,
                          win32ui::HWND scrollBar);
    virtual bool scroll(win32ui::LRESULT&, win32ui::UINT, uint32_t, win32ui::HWND) { return false; }
    virtual bool onWindowPosChanging(win32ui::LRESULT& result, win32ui::WINDOWPOS* position);
    virtual bool onWindowPosChanged(win32ui::LRESULT&, win32ui::WINDOWPOS*) { return false; }
    virtual bool onGetMinMaxInfo(win32ui::LRESULT&, win32ui::LPARAM) { return false; }
    /// The built-in message table.
    virtual bool handleMessage(win32ui::LRESULT& result, win32ui::UINT message,
                               win32ui::WPARAM wParam, win32ui::LPARAM lParam);
    /// The registered message handlers, the last first.
    virtual bool dispatchToMessageHandlers(win32ui::LRESULT& result, win32ui::UINT message,
                                           win32ui::WPARAM wParam, win32ui::LPARAM lParam);

    /// The one place that calls SetWindowPos: keeps sizes above 32766 and
    /// exact positions through WM_WINDOWPOSCHANGING, and defers a request
    /// made while a top-level window is minimised.
    void moveWindow(win32ui::HWND insertAfter, int x, int y, int cx, int cy, win32ui::UINT flags);
    /// The window rectangle in screen coordinates; a minimised top-level
    /// window answers its last normal one.
    win32ui::RECT windowRect();
    IWindow* getWindow() const { return m_window; }
    /// Marks size and move messages as the program's own, so that the
    /// generic window is not told of them.
    void setMovedByProgram(bool moving) { m_settingRect = moving; }
    IWin32WindowSystem* getWindowSystem() const { return m_windowSystem.get(); }
    /// The background brush, made on demand; null without a window system.
    win32ui::HBRUSH getBackgroundBrush();

private:
    /// What both constructors do first.
    void initMembers();
    void attach();
    win32ui::LRESULT dispatchMessage(win32ui::UINT message, win32ui::WPARAM wParam,
                                     win32ui::LPARAM lParam);
    bool isTopLevel();
    bool isMinimised();
    void applyPendingRestore();
    void notifyRect();
    /// The client point of a mouse message, widened to 32 bits against the
    /// cursor position.
    CPoint mousePoint(win32ui::LPARAM lParam);
    void startCaptionMove(const CPoint& point);
    void sendDragStep(const CMouseDragTracker::SStep& step);
    void mouseCrossListenersChanged();
    void touchListenersChanged();
    void dragDropListenerChanged();
    void unregisterMouseTracking();
    bool focusStep(bool forward);
    void removeProperty();

    win32ui::HWND m_hwnd = nullptr;
    P<IBase> m_userObject;
    uint32_t m_nextControlId = 1000;
    bool m_ownsWindow = false;
    IWindow* m_window;  // no reference: the generic window holds this object
    P<IWin32WindowSystem> m_windowSystem;
    bool m_mouseInside = false;
    bool m_mouseTracked = false;
    SLayoutSize m_sizeRequest{0, 0, true, true};
    CWindowListeners m_listeners;
    bool m_acceptsFileDrop = false;
    win32ui::COLORREF m_textColour = 0;
    bool m_textColourUnset = true;
    win32ui::COLORREF m_backgroundColour = 0;
    bool m_backgroundColourUnset = true;
    P<IWin32Brush> m_backgroundBrush;
    P<IFont> m_font;
    win32ui::WNDPROC m_previousWindowProc = nullptr;
    P<IFocusOrder> m_focusOrder;
    P<IMenuModel> m_menu;
    win32ui::HMENU m_initMenuHandle = nullptr;
    TFrailArray<IWin32MessageHandler> m_messageHandlers;
    bool m_settingRect = false;
    CMouseDragTracker m_drag;
    P<IWin32MouseCursor> m_cursor;
    P<CDropTarget> m_dropTarget;
    win32ui::HWND m_toolTipWindow = nullptr;
    bool m_widthOverride = false;
    bool m_heightOverride = false;
    int32_t m_requestedWidth = 0;
    int32_t m_requestedHeight = 0;
    bool m_moveOverride = false;
    int32_t m_requestedX = 0;
    int32_t m_requestedY = 0;
    win32ui::RECT m_restoreRect;
    bool m_restorePending = false;
    bool m_inSizeMove = false;
    bool m_rectNotifyAtEnd = false;
    bool m_destroying = false;
    P<CKeyTriggerManager> m_keyTriggers;
    // Touch and gesture entry points, looked up by name; null on systems
    // without them (this one). Only RegisterTouchWindow is ever called.
    void* m_getTouchInputInfo = nullptr;
    void* m_closeTouchInputHandle = nullptr;
    void* m_registerTouchWindow = nullptr;
    void* m_getGestureInfo = nullptr;
    void* m_closeGestureInfoHandle = nullptr;
    void* m_setGestureConfig = nullptr;
};

}  // namespace peru::gui::win32
