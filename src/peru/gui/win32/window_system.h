// peru/gui/win32/window_system.h: the Win32 toolkit: the core-window registry
// and mouse-inside tracking, the brush cache, menu records, the cursor table,
// the default font, pooled double buffers and the theme and user32 functions
// bound by name, with its periodic work on a timer window of its own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "peru/gui/i_drag_drop_operation.h"
#include "peru/gui/i_image_draw.h"
#include "peru/gui/win32/double_buffer_pool.h"
#include "peru/gui/win32/i_win32_font.h"
#include "peru/gui/win32/i_win32_mouse_cursor.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/gui/win32/window_system_entry_points.h"
#include "peru/gui/window_system_base.h"
#include "peru/win32/window_timer.h"

namespace peru::gui::win32 {

/// One per process, made by `registerWindowSystemCreator` on the main
/// thread, which owns its timer window and must run its loop for the
/// periodic work. The lock of the base guards the factory table, the
/// core-window registry, the brush cache and `doWork`; menu records and the
/// double-buffer pool are GUI thread only. Construction raises what the
/// timer window or the default font raise; `createImageDraw` and
/// `getDoubleBuffer` raise as `CDIBDraw`.
class PERU_GUI_WIN32_EXPORT CWindowSystem : public CWindowSystemBase,
                                            public peru::win32::CWindowTimer::ITimerListener,
                                            public virtual IWin32WindowSystem {
public:
    class CBrush;

    /// The cursor table's size; indices 8 to 10 repeat 3 to 5.
    static constexpr int32_t kCursorCount = 12;

    /// Binds the entry points with `lookup` (tests pass their own table).
    explicit CWindowSystem(EntryPointLookup lookup = lookUpSystemEntryPoint);
    ~CWindowSystem() override;

    /// Makes one factory of every core window kind and enters it under its
    /// key of core_window_factory_keys.h, in that list's order; once, right
    /// after construction.
    void registerFactories();

    // The toolkit's shared resources.
    /// The cursor at `index` (0 arrow, 1 wait, 2 cross, 3 and 8 move, 4 and
    /// 9 west-east, 5 and 10 north-south, 6 and 7 diagonals, 11 hand); null
    /// outside the table.
    P<IWin32MouseCursor> getMouseCursor(int32_t index);
    P<IWin32Font> getDefaultFont() { return m_defaultFont; }
    void getScreenSize(int32_t& width, int32_t& height);
    /// Screen coordinates.
    virtual void getCursorPosition(int32_t& x, int32_t& y);
    /// The desktop's work area; the whole screen when it cannot be read.
    void getWorkArea(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    /// Tears the timer window down and, when `enabled`, builds it anew.
    void setOwnTimer(bool enabled);
    /// A new drag of `data` with `mouseButton` (0 left, 1 right, 2 middle)
    /// and the allowed effects.
    P<IDragDropOperation> createDragDropOperation(IMultiFormatData* data, int32_t mouseButton,
                                                  int32_t allowedEffects);
    /// A drawing over a new 32-bit DIB section of `size`.
    P<IImageDraw> createImageDraw(const CSize& size);
    /// The window's painting through an idle double buffer (see
    /// `CDoubleBufferPool`).
    P<CDoubleBuffer> getDoubleBuffer(win32ui::HWND window, IDraw* target);
    void releaseDoubleBuffer(const P<CDoubleBuffer>& buffer);
    size_t getIdleDoubleBufferCount() const { return m_doubleBuffers.getIdleCount(); }
    /// The running timer's interval in ms; 0 without an own timer.
    int32_t getTimerInterval() const;

    // IWin32WindowSystem
    void registerCoreWindow(IWin32CoreWindow* window) override;
    void unregisterCoreWindow(IWin32CoreWindow* window) override;
    P<IWin32Brush> getBrush(win32ui::COLORREF colour) override;
    void addMenuRecord(IMenuModel* menu, win32ui::HMENU handle) override;
    bool removeMenuRecord(IMenuModel* menu) override;
    P<IMenuModel> findMenuRecord(win32ui::HMENU handle) override;
    bool trackMouseEvent(win32ui::HWND window, win32ui::DWORD flags,
                         win32ui::DWORD hoverTime) override;
    bool trackMouseLeave(win32ui::HWND window) override;

    // Layered windows and theme drawing: each answers failure (false, a
    // null theme or E_FAIL) when the system lacks the function.
    bool setLayeredWindowAttributes(win32ui::HWND window, win32ui::COLORREF key,
                                    win32ui::BYTE alpha, win32ui::DWORD flags);
    bool hasThemes() const { return m_entryPoints.hasTheme(); }
    HTHEME openThemeData(win32ui::HWND window, win32ui::LPCWSTR classes);
    win32ui::HRESULT drawThemeBackground(HTHEME theme, win32ui::HDC dc, int part, int state,
                                         const win32ui::RECT* rect, const win32ui::RECT* clip);
    bool isThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state);
    win32ui::HRESULT getThemeBackgroundContentRect(HTHEME theme, win32ui::HDC dc, int part,
                                                   int state, const win32ui::RECT* bounds,
                                                   win32ui::RECT* content);
    win32ui::HRESULT getThemeBackgroundExtent(HTHEME theme, win32ui::HDC dc, int part,
                                              int state, const win32ui::RECT* content,
                                              win32ui::RECT* extent);
    win32ui::HRESULT drawThemeText(HTHEME theme, win32ui::HDC dc, int part, int state,
                                   win32ui::LPCWSTR text, int length, win32ui::DWORD flags,
                                   win32ui::DWORD flags2, const win32ui::RECT* rect);
    win32ui::HRESULT closeThemeData(HTHEME theme);

    // Workers: after the base's recomputation the timer follows the tick.
    void updateInterval() override;
    /// Runs the workers, then tells each registered core window whether the
    /// mouse is inside it.
    void doWork() override;

    // CWindowTimer::ITimerListener
    void onTimer(peru::win32::CWindowTimer* timer) override;

private:
    void createTimer();
    void destroyTimer();
    void loadCursors();
    void createDefaultFont();
    void updateMouseInside();
    void forgetBrush(CBrush* brush);

    SWindowSystemEntryPoints m_entryPoints;
    P<peru::win32::CWindowTimer> m_timer;           // guarded by the lock
    std::vector<IWin32CoreWindow*> m_coreWindows;    // guarded by the lock
    std::vector<CBrush*> m_brushes;                  // guarded by the lock
    std::vector<std::pair<IMenuModel*, win32ui::HMENU>> m_menuRecords;
    std::vector<P<IWin32MouseCursor>> m_cursors;
    CDoubleBufferPool m_doubleBuffers;
    P<IWin32Font> m_defaultFont;
};

/// Makes the process's window system with its factory table, enters it
/// under "default" in the window-system registry and answers it; later
/// calls answer the one made first. Main thread, at start-up.
PERU_GUI_WIN32_EXPORT P<CWindowSystem> registerWindowSystemCreator();

}  // namespace peru::gui::win32
