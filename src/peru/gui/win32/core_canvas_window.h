// peru/gui/win32/core_canvas_window.h: `CCoreCanvasWindow`, the child
// window drawn by a client painter, optionally through a pooled double
// buffer, which hosts windowless children; and its factory.
#pragma once

#include <typeinfo>

#include "peru/gui/i_canvas_window_painter_ex.h"
#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/virtual_window_parent.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for an `ICanvasWindow` owner, which
/// holds it and which it knows without a reference. A painter is held only
/// when its entry owns it; its extended side (`ICanvasWindowPainterEx`)
/// follows it with the same flag. Keys reach the windowless children first.
/// WM_SETFONT changes the font it reports and paints with; the canvas never
/// deletes a font. GUI thread only. Creation raises `CCastError` for an
/// owner that is no canvas (before any window is made) and otherwise as
/// `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreCanvasWindow : public CCoreWindow,
                                                public virtual ICoreCanvasWindow {
public:
    CCoreCanvasWindow(ICanvasWindow* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreCanvasWindow() override;

    static P<CCoreCanvasWindow> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    // ICoreCanvasWindow
    void setDoubleBuffered(bool doubleBuffered) override { m_doubleBuffered = doubleBuffered; }
    void setPainter(const P<ICanvasWindowPainter>& painter) override;
    void setPainter(const PFrail<ICanvasWindowPainter>& painter) override;
    PFrail<ICanvasWindowPainter> getPainter() override { return m_painter; }

    /// The windowless children's parent for `IVirtualWindowParent`; null for
    /// every other type.
    P<IBase> getCoreObject(const std::type_info& type) override;
    CVirtualWindowParent* getVirtualWindowParent() const { return m_virtualParent.get(); }

protected:
    bool handleMessage(win32ui::LRESULT& result, win32ui::UINT message, win32ui::WPARAM wParam,
                       win32ui::LPARAM lParam) override;
    bool onEraseBackground(win32ui::LRESULT& result, win32ui::HDC dc) override;
    bool onKey(win32ui::LRESULT& result, uint32_t virtualKey, bool down,
               uint32_t repeatCount) override;

private:
    void onPaint();
    /// The painter's calls, around the windowless children when there are.
    void paintContent(IDraw* draw);

    ICanvasWindow* m_owner;  // no reference: the owner holds this canvas
    PFrail<ICanvasWindowPainter> m_painter;
    PFrail<ICanvasWindowPainterEx> m_painterEx;
    win32ui::HFONT m_font;
    P<CVirtualWindowParent> m_virtualParent;
    bool m_doubleBuffered;
};

/// Registered as "peru.gui.CoreCanvasWindowFactory".
class PERU_GUI_WIN32_EXPORT CCoreCanvasWindowFactory : public CObject,
                                                       public virtual ICoreCanvasWindowFactory {
public:
    explicit CCoreCanvasWindowFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreCanvasWindow> create(IWindow* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
