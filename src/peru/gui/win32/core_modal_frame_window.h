// peru/gui/win32/core_modal_frame_window.h: `CCoreModalFrameWindow`, a core
// frame window that runs a local message loop while the window it belongs
// to is disabled. Its factory is core_modal_frame_window_factory.h.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_modal_frame_window.h"
#include "peru/gui/i_modal_frame_window.h"
#include "peru/gui/win32/core_frame_window.h"

namespace peru::gui::win32 {

/// Made by `CCoreModalFrameWindowFactory` with `newObject`; held by its
/// modal frame, which it knows without a reference. Main thread only: the
/// loop pumps the system object's messages, so other windows, timers and
/// posted actions keep running, and the wx main context is iterated on the
/// main thread. Nested loops share one end: `endModal` ends them all, and
/// only the outermost disables and re-enables the parent. Raises nothing of
/// its own.
class PERU_GUI_WIN32_EXPORT CCoreModalFrameWindow : public CCoreFrameWindow,
                                                    public virtual ICoreModalFrameWindow {
public:
    CCoreModalFrameWindow(IModalFrameWindow* frame, IWin32WindowSystem* windowSystem,
                          win32ui::HWND hwnd);
    ~CCoreModalFrameWindow() override;

    // ICoreModalFrameWindow
    void setCloseResult(int32_t result) override { m_closeResult = result; }
    int32_t runModal() override;
    void endModal(int32_t result) override;

    /// Hiding gives the parent back at once; the loop goes on.
    void setVisible(bool visible) override;

protected:
    bool onCloseRequest() override;

private:
    void enableParent(bool bringToFront);

    IModalFrameWindow* m_modalFrame;  // no reference, as the frame's
    P<IWindow> m_parent;
    int32_t m_depth = 0;
    bool m_ended = false;
    bool m_parentWasEnabled = false;
    int32_t m_result = 0;
    int32_t m_closeResult = 0;
};

}  // namespace peru::gui::win32
