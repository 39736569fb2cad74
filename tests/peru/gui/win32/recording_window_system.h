// A recording stand-in for the Win32 window system: it logs the core-window
// registry and menu-record calls into a shared log, makes real solid brushes
// and keeps menu records, as the later window system will.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/gui/window_system_base.h"
#include "peru/object.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32::testing {

class CRecordingBrush : public CObject, public virtual IWin32Brush {
public:
    explicit CRecordingBrush(win32ui::COLORREF colour)
        : m_handle(win32ui::CreateSolidBrush(colour)) {}
    ~CRecordingBrush() override { win32ui::DeleteObject(m_handle); }
    win32ui::HBRUSH getHandle() override { return m_handle; }

private:
    win32ui::HBRUSH m_handle;
};

class CRecordingWindowSystem : public CWindowSystemBase, public virtual IWin32WindowSystem {
public:
    explicit CRecordingWindowSystem(std::vector<std::string>& log) : m_log(log) {}

    std::vector<IWin32CoreWindow*> tracked;
    std::vector<win32ui::COLORREF> brushColours;

    void registerCoreWindow(IWin32CoreWindow* window) override {
        m_log.push_back("registerCoreWindow");
        tracked.push_back(window);
    }
    void unregisterCoreWindow(IWin32CoreWindow* window) override {
        m_log.push_back("unregisterCoreWindow");
        auto found = std::find(tracked.begin(), tracked.end(), window);
        if (found != tracked.end())
            tracked.erase(found);
    }
    P<IWin32Brush> getBrush(win32ui::COLORREF colour) override {
        brushColours.push_back(colour);
        return newObject<CRecordingBrush>(colour);
    }
    void addMenuRecord(IMenuModel* menu, win32ui::HMENU handle) override {
        m_menus.emplace_back(menu, handle);
    }
    bool removeMenuRecord(IMenuModel* menu) override {
        for (auto it = m_menus.begin(); it != m_menus.end(); ++it)
            if (it->first == menu) {
                m_menus.erase(it);
                return true;
            }
        return false;
    }
    P<IMenuModel> findMenuRecord(win32ui::HMENU handle) override {
        for (const auto& record : m_menus)
            if (record.second == handle)
                return P<IMenuModel>(record.first);
        return nullptr;
    }
    bool trackMouseEvent(win32ui::HWND window, win32ui::DWORD flags,
                         win32ui::DWORD hoverTime) override {
        win32ui::TRACKMOUSEEVENT track;
        track.dwFlags = flags;
        track.hwndTrack = window;
        track.dwHoverTime = hoverTime;
        return win32ui::TrackMouseEvent(&track) != FALSE;
    }
    bool trackMouseLeave(win32ui::HWND window) override {
        m_log.push_back("trackMouseLeave");
        return trackMouseEvent(window, win32ui::TME_LEAVE, win32ui::HOVER_DEFAULT);
    }

private:
    std::vector<std::string>& m_log;
    std::vector<std::pair<IMenuModel*, win32ui::HMENU>> m_menus;
};

}  // namespace peru::gui::win32::testing
