/*
 * Shares one solid brush per colour among its users: getBrush finds or makes it, and the last
 * release takes it out of the cache again.
 */
#include "peru/gui/win32/window_system_brush.h"

#include "peru/mutex_locker.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

CWindowSystem::CBrush::CBrush(CWindowSystem* windowSystem, win32ui::COLORREF colour)
    : m_windowSystem(windowSystem), m_colour(colour), m_handle(win32ui::CreateSolidBrush(colour)) {}

CWindowSystem::CBrush::~CBrush() {
    if (m_handle)
        win32ui::DeleteObject(m_handle);
    // Runs inside `release`, which holds the window system's lock.
    if (m_windowSystem)
        m_windowSystem->forgetBrush(this);
}

void CWindowSystem::CBrush::release() {
    if (CWindowSystem* windowSystem = m_windowSystem) {
        // The lock outlives the brush: the window system holds it.
        CMutexLocker locked(windowSystem->getLock());
        // May destroy the brush, whose destructor calls forgetBrush and locks again on the same
        // thread, so the lock must be re-entrant. No member may be touched afterwards.
        CObject::release();
        return;
    }
    CObject::release();
}

P<IWin32Brush> CWindowSystem::getBrush(win32ui::COLORREF colour) {
    CMutexLocker locked(getLock());
    // Two requests for the same colour share a brush while any reference to it remains; after that
    // the next request makes a new one.
    for (CBrush* brush : m_brushes)
        if (brush->getColour() == colour)
            return P<IWin32Brush>(brush);
    P<CBrush> made = newObject<CBrush>(this, colour);
    m_brushes.push_back(made.get());
    return made;
}

void CWindowSystem::forgetBrush(CBrush* brush) {
    CMutexLocker locked(getLock());
    for (auto it = m_brushes.begin(); it != m_brushes.end(); ++it)
        if (*it == brush) {
            m_brushes.erase(it);
            return;
        }
}

}  // namespace peru::gui::win32
