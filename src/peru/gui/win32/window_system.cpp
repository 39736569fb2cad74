/*
 * Drives the toolkit's periodic work and serves its shared GUI resources. A timer tick reaches
 * onTimer and then doWork, which runs the base's workers and afterwards, under the lock, finds the
 * window below the cursor and informs the registered core windows. Core windows and menus are kept
 * as raw pointers, so they must be taken out before they are destroyed. Theme and layering calls
 * go through function pointers bound at construction and report failure when one is null.
 * registerWindowSystemCreator builds the object, fills its factory table and then publishes it.
 */
#include "peru/gui/win32/window_system.h"

#include <algorithm>
#include <cmath>

#include "peru/gui/win32/dib_draw.h"
#include "peru/gui/win32/drag_drop_operation.h"
#include "peru/gui/win32/font.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/gui/win32/mouse_cursor.h"
#include "peru/gui/win32/window_system_brush.h"
#include "peru/gui/window_system_registry.h"
#include "peru/mutex_locker.h"
#include "peru/system.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

namespace {

/// The timer interval for a worker tick: none (0) ticks every 100 ms, and
/// no tick runs faster than every 20 ms.
int32_t timerIntervalOfTick(int32_t tick) {
    // Zero must be caught before the clamp, which would otherwise turn it into 20 ms. So 0 gives
    // 100, 5 gives 20 and 250 stays 250.
    if (tick == 0)
        return 100;
    return std::max(tick, 20);
}

}  // namespace

CWindowSystem::CWindowSystem(EntryPointLookup lookup)
    : m_entryPoints(bindWindowSystemEntryPoints(lookup)) {
    createTimer();
    loadCursors();
    createDefaultFont();
    // Joins the system's workers last, when the timer, cursors and font are already in place.
    getSystem()->addWorker(this);
}

CWindowSystem::~CWindowSystem() {
    CMutexLocker locked(getLock());
    // The timer goes first, so that no tick reaches the object while the rest is being taken
    // apart.
    destroyTimer();
    // The cache holds plain pointers and brushes may outlive this object. With the back pointer
    // cleared, their later release neither takes this lock nor calls forgetBrush.
    for (CBrush* brush : m_brushes)
        brush->m_windowSystem = nullptr;
    m_brushes.clear();
    // The system object may be gone already when the globals are released.
    leaveManagers();
}

void CWindowSystem::createTimer() {
    m_timer = newObject<peru::win32::CWindowTimer>();
    // The timer gets a raw listener pointer, which destroyTimer removes again before it drops the
    // timer.
    m_timer->addTimerListener(this);
    m_timer->setInterval(timerIntervalOfTick(getWorkInterval()));
    m_timer->start();
}

// Does nothing without a timer, so setOwnTimer and the destructor can call it in either state.
void CWindowSystem::destroyTimer() {
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->removeTimerListener(this);
    m_timer = nullptr;
}

// Enabling while a timer runs replaces it rather than adding a second one. The new timer's window
// belongs to the calling thread, whose message loop must then deliver the ticks.
void CWindowSystem::setOwnTimer(bool enabled) {
    CMutexLocker locked(getLock());
    destroyTimer();
    if (enabled)
        createTimer();
}

int32_t CWindowSystem::getTimerInterval() const {
    return m_timer ? m_timer->getInterval() : 0;
}

void CWindowSystem::updateInterval() {
    CMutexLocker locked(getLock());
    // The base has to recompute first, because getWorkInterval is read just below to set the
    // timer.
    CWindowSystemBase::updateInterval();
    if (m_timer)
        m_timer->setInterval(timerIntervalOfTick(getWorkInterval()));
}

void CWindowSystem::loadCursors() {
    // The position in this table is the index that getMouseCursor takes, so the order must not
    // change.
    static const win32ui::LPCWSTR kSystemCursors[kCursorCount] = {
        win32ui::IDC_ARROW,  win32ui::IDC_WAIT,     win32ui::IDC_CROSS,    win32ui::IDC_SIZEALL,
        win32ui::IDC_SIZEWE, win32ui::IDC_SIZENS,   win32ui::IDC_SIZENWSE, win32ui::IDC_SIZENESW,
        win32ui::IDC_SIZEALL, win32ui::IDC_SIZEWE, win32ui::IDC_SIZENS,   win32ui::IDC_HAND};
    m_cursors.reserve(kCursorCount);
    // With a null instance LoadCursorW yields shared system cursors, which must not be destroyed.
    for (win32ui::LPCWSTR name : kSystemCursors)
        m_cursors.push_back(newObject<CMouseCursor>(win32ui::LoadCursorW(nullptr, name), false));
}

P<IWin32MouseCursor> CWindowSystem::getMouseCursor(int32_t index) {
    if (index < 0 || index >= int32_t(m_cursors.size()))
        return nullptr;
    return m_cursors[size_t(index)];
}

void CWindowSystem::createDefaultFont() {
    // The stock font is never deleted, so owning it is harmless.
    auto stock = static_cast<win32ui::HFONT>(win32ui::GetStockObject(win32ui::DEFAULT_GUI_FONT));
    P<IWin32Font> font = newObject<CFont>(stock, nullptr, true);
    // A null window gives the DC of the whole screen. It is borrowed only for the dpi query and
    // must be given back with ReleaseDC.
    win32ui::HDC screen = win32ui::GetDC(nullptr);
    int dpi = win32ui::GetDeviceCaps(screen, win32ui::LOGPIXELSY);
    win32ui::ReleaseDC(nullptr, screen);
    // Away from 96 dpi the 96-dpi height grows with the resolution, so the
    // default text keeps its physical size.
    if (dpi > 0 && dpi != 96)
        font = font->createDerivedFont(int32_t(std::lround(font->getSize() * (dpi / 96.0))), -1);
    m_defaultFont = font;
}

void CWindowSystem::getScreenSize(int32_t& width, int32_t& height) {
    // These metrics describe the primary monitor only, not the whole virtual desktop.
    width = win32ui::GetSystemMetrics(win32ui::SM_CXSCREEN);
    height = win32ui::GetSystemMetrics(win32ui::SM_CYSCREEN);
}

void CWindowSystem::getCursorPosition(int32_t& x, int32_t& y) {
    win32ui::POINT cursor{};
    win32ui::GetCursorPos(&cursor);
    x = cursor.x;
    y = cursor.y;
}

void CWindowSystem::getWorkArea(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    win32ui::RECT work{};
    if (win32ui::SystemParametersInfoW(win32ui::SPI_GETWORKAREA, 0, &work, 0)) {
        x = work.left;
        y = work.top;
        // Right and bottom are exclusive, so plain differences give the size: left 0 and right
        // 1920 make a width of 1920.
        width = work.right - work.left;
        height = work.bottom - work.top;
        return;
    }
    x = 0;
    y = 0;
    getScreenSize(width, height);
}

P<IDragDropOperation> CWindowSystem::createDragDropOperation(IMultiFormatData* data,
                                                             int32_t mouseButton,
                                                             int32_t allowedEffects) {
    return newObject<CDragDropOperation>(data, mouseButton, allowedEffects);
}

P<IImageDraw> CWindowSystem::createImageDraw(const CSize& size) {
    // The namespace must be spelled out: inside this method the plain name finds the member
    // itself, which would call itself without end.
    return win32::createImageDraw(size);
}

P<CDoubleBuffer> CWindowSystem::getDoubleBuffer(win32ui::HWND window, IDraw* target) {
    return m_doubleBuffers.getDoubleBuffer(window, target);
}

void CWindowSystem::releaseDoubleBuffer(const P<CDoubleBuffer>& buffer) {
    m_doubleBuffers.releaseDoubleBuffer(buffer);
}

void CWindowSystem::registerCoreWindow(IWin32CoreWindow* window) {
    CMutexLocker locked(getLock());
    // Duplicates are not filtered. A window entered twice is told twice per tick and needs two
    // unregister calls, since each erases one entry.
    m_coreWindows.push_back(window);
}

// Does nothing for a window that is not registered.
void CWindowSystem::unregisterCoreWindow(IWin32CoreWindow* window) {
    CMutexLocker locked(getLock());
    auto found = std::find(m_coreWindows.begin(), m_coreWindows.end(), window);
    if (found != m_coreWindows.end())
        m_coreWindows.erase(found);
}

void CWindowSystem::addMenuRecord(IMenuModel* menu, win32ui::HMENU handle) {
    // No reference to the menu is taken, so the record must be removed before the menu is
    // destroyed; findMenuRecord would otherwise wrap a dead pointer.
    m_menuRecords.emplace_back(menu, handle);
}

// Erases the first record of the menu and answers whether there was one. Leaving right after the
// erase matters, because the iterator is no longer valid.
bool CWindowSystem::removeMenuRecord(IMenuModel* menu) {
    for (auto it = m_menuRecords.begin(); it != m_menuRecords.end(); ++it)
        if (it->first == menu) {
            m_menuRecords.erase(it);
            return true;
        }
    return false;
}

P<IMenuModel> CWindowSystem::findMenuRecord(win32ui::HMENU handle) {
    for (const auto& record : m_menuRecords)
        if (record.second == handle)
            return P<IMenuModel>(record.first);
    return nullptr;
}

void CWindowSystem::doWork() {
    // The base runs the workers outside the lock, so that a worker may wait
    // for a thread that uses the window system.
    CWindowSystemBase::doWork();
    // setMouseInside is called with this lock held. A window that unregisters from within it takes
    // the lock again on the same thread, so the lock must be re-entrant.
    CMutexLocker locked(getLock());
    updateMouseInside();
}

void CWindowSystem::onTimer(peru::win32::CWindowTimer*) {
    doWork();
}

// Works in two steps: it descends from the desktop to the innermost visible window below the
// cursor, then climbs from there through the parents for each core window. With the cursor over a
// button in a panel in a frame, all three are told true and a sibling of the button is told false.
void CWindowSystem::updateMouseInside() {
    if (m_coreWindows.empty())
        return;
    win32ui::POINT cursor{};
    // Goes through the virtual method, so an override also decides the position used for tracking.
    getCursorPosition(cursor.x, cursor.y);
    win32ui::HWND under = win32ui::GetDesktopWindow();
    for (;;) {
        // ScreenToClient rewrites the point in place, so each level starts again from the
        // untouched screen position.
        win32ui::POINT local = cursor;
        win32ui::ScreenToClient(under, &local);
        // Looks at immediate children only, hence the loop. It answers null when the point lies
        // outside the parent and the parent itself when no child is hit; both end the descent.
        win32ui::HWND child = win32ui::ChildWindowFromPointEx(under, local,
                                                               win32ui::CWP_SKIPINVISIBLE);
        if (!child || child == under)
            break;
        under = child;
    }
    // A window may unregister itself while it is told; walk a copy.
    std::vector<IWin32CoreWindow*> windows = m_coreWindows;
    // The windows registered last are told first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        win32ui::HWND own = (*it)->getHWND();
        bool inside = false;
        for (win32ui::HWND walk = under; walk && !inside; walk = win32ui::GetParent(walk))
            inside = walk == own;
        (*it)->setMouseInside(inside);
    }
}

bool CWindowSystem::trackMouseEvent(win32ui::HWND window, win32ui::DWORD flags,
                                    win32ui::DWORD hoverTime) {
    // Without the bound function the request fails and the caller gets no mouse-leave message.
    if (!m_entryPoints.trackMouseEvent)
        return false;
    win32ui::TRACKMOUSEEVENT track;  // its size field is set for this platform
    track.dwFlags = flags;
    track.hwndTrack = window;
    track.dwHoverTime = hoverTime;
    return m_entryPoints.trackMouseEvent(&track) != 0;
}

// Windows ends the tracking once it has posted the leave message, so a window must ask again after
// the mouse returns.
bool CWindowSystem::trackMouseLeave(win32ui::HWND window) {
    return trackMouseEvent(window, win32ui::TME_LEAVE, win32ui::HOVER_DEFAULT);
}

// False means either that the function is missing or that the call itself failed.
bool CWindowSystem::setLayeredWindowAttributes(win32ui::HWND window, win32ui::COLORREF key,
                                               win32ui::BYTE alpha, win32ui::DWORD flags) {
    return m_entryPoints.setLayeredWindowAttributes &&
           m_entryPoints.setLayeredWindowAttributes(window, key, alpha, flags) != 0;
}

// A theme obtained here is to be given back through closeThemeData. Null also comes back when the
// system has no theme data for the classes.
HTHEME CWindowSystem::openThemeData(win32ui::HWND window, win32ui::LPCWSTR classes) {
    return m_entryPoints.openThemeData ? m_entryPoints.openThemeData(window, classes) : nullptr;
}

win32ui::HRESULT CWindowSystem::drawThemeBackground(HTHEME theme, win32ui::HDC dc, int part,
                                                    int state, const win32ui::RECT* rect,
                                                    const win32ui::RECT* clip) {
    if (!m_entryPoints.drawThemeBackground)
        return win32ui::E_FAIL;
    return m_entryPoints.drawThemeBackground(theme, dc, part, state, rect, clip);
}

// A missing function reads as not transparent, the same answer as for an opaque part.
bool CWindowSystem::isThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) {
    return m_entryPoints.isThemeBackgroundPartiallyTransparent &&
           m_entryPoints.isThemeBackgroundPartiallyTransparent(theme, part, state) != 0;
}

// Goes from the outer bounds to the inner content area, while getThemeBackgroundExtent goes the
// other way. When the function is missing the output rectangle is left untouched, so check the
// result before using it.
win32ui::HRESULT CWindowSystem::getThemeBackgroundContentRect(HTHEME theme, win32ui::HDC dc,
                                                              int part, int state,
                                                              const win32ui::RECT* bounds,
                                                              win32ui::RECT* content) {
    if (!m_entryPoints.getThemeBackgroundContentRect)
        return win32ui::E_FAIL;
    return m_entryPoints.getThemeBackgroundContentRect(theme, dc, part, state, bounds, content);
}

win32ui::HRESULT CWindowSystem::getThemeBackgroundExtent(HTHEME theme, win32ui::HDC dc,
                                                         int part, int state,
                                                         const win32ui::RECT* content,
                                                         win32ui::RECT* extent) {
    if (!m_entryPoints.getThemeBackgroundExtent)
        return win32ui::E_FAIL;
    return m_entryPoints.getThemeBackgroundExtent(theme, dc, part, state, content, extent);
}

win32ui::HRESULT CWindowSystem::drawThemeText(HTHEME theme, win32ui::HDC dc, int part,
                                              int state, win32ui::LPCWSTR text, int length,
                                              win32ui::DWORD flags, win32ui::DWORD flags2,
                                              const win32ui::RECT* rect) {
    if (!m_entryPoints.drawThemeText)
        return win32ui::E_FAIL;
    return m_entryPoints.drawThemeText(theme, dc, part, state, text, length, flags, flags2,
                                       rect);
}

win32ui::HRESULT CWindowSystem::closeThemeData(HTHEME theme) {
    return m_entryPoints.closeThemeData ? m_entryPoints.closeThemeData(theme) : win32ui::E_FAIL;
}

P<CWindowSystem> registerWindowSystemCreator() {
    const P<CWindowSystemRegistry>& registry = getWindowSystemRegistry();
    // An entry of another class under this key is not accepted: the cast gives null and a new
    // window system is made below.
    if (P<IWindowSystem> existing = registry->find("default"))
        if (auto* made = dynamic_cast<CWindowSystem*>(existing.get()))
            return P<CWindowSystem>(made);
    P<CWindowSystem> windowSystem = newObject<CWindowSystem>();
    // The factory table is filled before the object is published, so whoever finds it in the
    // registry sees it complete.
    windowSystem->registerFactories();
    registry->put("default", windowSystem.get());
    return windowSystem;
}

}  // namespace peru::gui::win32
