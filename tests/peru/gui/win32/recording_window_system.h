// The window system of the core-window tests: the real one, logging the
// core-window registry and brush calls into a shared log.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/gui/win32/window_system.h"

namespace peru::gui::win32::testing {

class CRecordingWindowSystem : public CWindowSystem {
public:
    explicit CRecordingWindowSystem(std::vector<std::string>& log) : m_log(log) {}

    /// The registered core windows, in order.
    std::vector<IWin32CoreWindow*> tracked;
    std::vector<win32ui::COLORREF> brushColours;

    void registerCoreWindow(IWin32CoreWindow* window) override {
        m_log.push_back("registerCoreWindow");
        tracked.push_back(window);
        CWindowSystem::registerCoreWindow(window);
    }
    void unregisterCoreWindow(IWin32CoreWindow* window) override {
        m_log.push_back("unregisterCoreWindow");
        auto found = std::find(tracked.begin(), tracked.end(), window);
        if (found != tracked.end())
            tracked.erase(found);
        CWindowSystem::unregisterCoreWindow(window);
    }
    P<IWin32Brush> getBrush(win32ui::COLORREF colour) override {
        brushColours.push_back(colour);
        return CWindowSystem::getBrush(colour);
    }
    bool trackMouseLeave(win32ui::HWND window) override {
        m_log.push_back("trackMouseLeave");
        return CWindowSystem::trackMouseLeave(window);
    }

private:
    std::vector<std::string>& m_log;
};

}  // namespace peru::gui::win32::testing
