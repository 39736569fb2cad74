// peru/gui/frame_window.h: the toolkit's top-level window. Its core frame
// window comes from the window system's "peru.gui.CoreFrameWindowFactory".
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/gui/i_core_frame_window.h"
#include "peru/gui/i_frame_window.h"
#include "peru/gui/i_frame_window_listener.h"
#include "peru/gui/window.h"
#include "peru/i_action.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A generic window with a title bar, a close action, frame listeners,
/// opacity, a topmost flag, an optional shape and owner, and a maximised
/// state with its restore rectangle. It starts invisible and is realised
/// (its core frame window exists, hidden) when its constructor returns.
/// Made with `newObject`; GUI thread only. The constructor passes on the
/// window system's `CNoSuchObjectError` for a missing factory and raises
/// `CCastError` for a factory of another kind; `fitToAspectRatio` and
/// `fitToContent` raise `CInvalidArgError` for bad arguments.
class PERU_GUI_EXPORT CFrameWindow : public CWindow, public virtual IFrameWindow {
public:
    /// Without `windowSystem` the process-wide "default" window system is
    /// used.
    CFrameWindow(int32_t style, const String& title, IAction* closeAction = nullptr,
                 IValueList* initialValues = nullptr, IWindowSystem* windowSystem = nullptr);
    ~CFrameWindow() override;

    // IFrameWindow
    void setResizable(bool resizable) override;
    bool isResizable() const override { return m_resizable; }
    void setWindowShape(IBase* shape) override;
    P<IBase> getWindowShape() override { return m_shape; }
    void setOpacity(double opacity) override;
    double getOpacity() const override { return m_opacity; }
    void setTopmost(bool topmost) override;
    bool isTopmost() const override { return m_topmost; }
    int32_t getStyle() const override { return m_style; }
    void setMaximized(bool maximized) override;
    bool isMaximized() override;
    CRect getRestoreRect() override;
    void setOwner(IWindow* owner) override;
    void setAdoptedWindow(peru::win32::HWND handle) override;
    peru::win32::HWND getAdoptedWindow() const override { return m_adoptedWindow; }
    P<IWindow> getOwner() override { return m_owner; }
    void setCloseAction(IAction* action) override;
    P<IAction> getCloseAction() override { return m_closeAction; }
    void addFrameWindowListener(IFrameWindowListener* listener) override;
    void addOwnedFrameWindowListener(IFrameWindowListener* listener) override;
    bool removeFrameWindowListener(IFrameWindowListener* listener) override;
    P<IFrailEnum> getFrameWindowListeners() override { return m_frameListeners.createEnum(); }
    void fitToAspectRatio(int32_t kind, double aspect) override;
    void fitToContent(int32_t kind, const SLayoutSize* fixed) override;
    void centerOn(IWindow* window) override;
    void centerOnOwner() override;

    // IWindow and ILayoutItem where a top-level window differs.
    void realize() override;
    CRect getScreenRect() override { return getRect(); }
    void placeAt(const CPoint& position) override;
    void setPosition(const CPoint& position) override;
    void setSize(const CSize& size) override;
    void setRect(const CRect& rect) override;

protected:
    void createCoreWindow() override;
    void destroyCoreWindow() override;

private:
    void initFrameWindow(int32_t style, const String& title, IAction* closeAction);
    /// Takes the rectangle and the maximised state from the core window.
    void refreshFromCore();
    /// Without a core frame window, a maximised window returns to its
    /// restore rectangle before it is moved or sized; true when it did.
    bool leaveMaximizedWithoutCore();

    int32_t m_style = 0;
    P<IAction> m_closeAction;
    TFrailArray<IFrameWindowListener> m_frameListeners;
    P<ICoreFrameWindow> m_coreFrameWindow;
    P<IWindow> m_owner;
    peru::win32::HWND m_adoptedWindow = nullptr;
    P<IBase> m_shape;
    CRect m_restoreRect;
    bool m_maximized = false;
    bool m_resizable = true;
    bool m_topmost = false;
    double m_opacity = 1.0;
};

/// `value` rounded half up and clamped to the int32_t range (NaN gives 0),
/// so that no conversion overflows.
PERU_GUI_EXPORT int32_t nearestInt(double value);

}  // namespace peru::gui
