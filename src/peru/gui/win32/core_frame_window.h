// peru/gui/win32/core_frame_window.h: `CCoreFrameWindow`, the native
// top-level window behind a toolkit frame window: styles, owner, icon and
// menu, opacity, shape, maximised state, the close request asked of the
// frame's listeners, and the close action posted when the window is gone.
// Its factory is core_frame_window_factory.h.
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/gui/i_core_frame_window.h"
#include "peru/gui/i_frame_window.h"
#include "peru/gui/i_frame_window_listener.h"
#include "peru/gui/i_window_shape.h"
#include "peru/gui/win32/core_window.h"
#include "peru/i_value_list.h"

namespace peru::gui::win32 {

/// The private message a frame posts itself after each WM_SIZE: the shape
/// follows the new size.
constexpr win32ui::UINT kUpdateShapeMessage = 4445;

/// The native window behind `object`: the object itself or, with `deep`, the
/// delegate it names; else the first of its cast candidates. Null for none.
PERU_GUI_WIN32_EXPORT IWin32CoreWindow* findWin32CoreWindow(IBase* object, bool deep);

/// A new top-level window of `className` (registered each time with the
/// frame classes' values) for `frame`: `style` plus WS_VISIBLE when the
/// frame is visible, owned by the native window of the frame's owner, with
/// the icon of "iconURI" and the menu of "menuURI" from `resources` unless
/// `noResources`. Raises the creation error when CreateWindowExW fails.
PERU_GUI_WIN32_EXPORT win32ui::HWND createFrameHandle(const wchar_t* className,
                                                      win32ui::DWORD style, IFrameWindow* frame,
                                                      IValueList* resources, bool noResources);

/// Made by `CCoreFrameWindowFactory` with `newObject` and held by its frame
/// window, which it knows without a reference. GUI thread only. Reads the
/// frame's state when constructed; raises nothing of its own afterwards.
class PERU_GUI_WIN32_EXPORT CCoreFrameWindow : public CCoreWindow, public virtual ICoreFrameWindow {
public:
    /// Owns `hwnd` when `ownsWindow` (it is destroyed with this object);
    /// `windowSystem` may be null (an adopted window).
    CCoreFrameWindow(IFrameWindow* frame, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                     bool ownsWindow);
    ~CCoreFrameWindow() override;

    // ICoreFrameWindow
    void setResizable(bool resizable) override;
    void setTopmost(bool topmost) override;
    void setWindowShape(IBase* shape) override;
    void setOpacity(double opacity) override;
    void setCloseAction(IAction* action) override { m_closeAction = action; }
    P<IAction> getCloseAction() override { return m_closeAction; }
    void addFrameWindowListener(IFrameWindowListener* listener) override {
        m_frameListeners.add(listener, false);
    }
    void addOwnedFrameWindowListener(IFrameWindowListener* listener) override {
        m_frameListeners.add(listener, true);
    }
    bool removeFrameWindowListener(IFrameWindowListener* listener) override {
        return m_frameListeners.remove(listener);
    }
    void centerOnScreen() override;
    void setMaximized(bool maximized) override;
    bool isMaximized() override { return m_maximized; }
    CRect getRestoreRect() override { return m_restoreBounds; }

    // ICoreWindow where a frame differs.
    void setRect(const CRect& rect) override;
    void setVisible(bool visible) override;
    /// Brings the window to the foreground, joining the foreground window's
    /// input for the moment when another thread owns it.
    void toFront() override;

protected:
    bool onDestroy(win32ui::LRESULT& result) override;
    bool onSize(win32ui::LRESULT& result, win32ui::WPARAM sizeType) override;
    bool onWindowPosChanged(win32ui::LRESULT& result, win32ui::WINDOWPOS* position) override;
    bool handleMessage(win32ui::LRESULT& result, win32ui::UINT message, win32ui::WPARAM wParam,
                       win32ui::LPARAM lParam) override;
    /// The user asked to close: true keeps the window open.
    virtual bool onCloseRequest();
    /// Asks each listener, the last first; false at the first refusal.
    bool askListenersToClose(IFrameWindow* frame);
    /// Tells each listener, the last first, that the window closes.
    void tellListenersClosed(IFrameWindow* frame);
    IFrameWindow* getFrame() const { return m_frame; }

private:
    void updateShape(bool force);
    void applyFrameChange();

    P<IAction> m_closeAction;
    IFrameWindow* m_frame;  // no reference: the frame window holds this object
    CRect m_restoreBounds{0, 0, 0, 0};
    bool m_maximized = false;
    P<IWindowShape> m_shape;
    double m_opacity = 1.0;
    TFrailArray<IFrameWindowListener> m_frameListeners;
};

}  // namespace peru::gui::win32
