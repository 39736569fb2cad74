// peru/gui/win32/window_system_brush.h: the solid brushes of the window
// system's brush cache.
#pragma once

#include "peru/gui/win32/window_system.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// One solid brush, shared through the cache of the window system that made
/// it. The cache holds no reference: the last release removes the brush
/// under the window system's lock, so `getBrush` never hands out a brush
/// that is being destroyed. A brush outliving its window system (whose
/// destruction clears the back pointer) is freed without it. A failed
/// CreateSolidBrush leaves a null handle.
class PERU_GUI_WIN32_EXPORT CWindowSystem::CBrush : public CObject, public virtual IWin32Brush {
public:
    CBrush(CWindowSystem* windowSystem, win32ui::COLORREF colour);
    ~CBrush() override;

    win32ui::HBRUSH getHandle() override { return m_handle; }
    win32ui::COLORREF getColour() const { return m_colour; }

    void release() override;

private:
    friend class CWindowSystem;

    CWindowSystem* m_windowSystem;  // cleared by the window system's destruction
    win32ui::COLORREF m_colour;
    win32ui::HBRUSH m_handle;
};

}  // namespace peru::gui::win32
