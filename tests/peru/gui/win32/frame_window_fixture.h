// The frame-window tests' fixture: toolkit frame windows over the real core
// frame window factories on the recording window system, a listener that
// logs, and a counting close action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core_window_fixture.h"
#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/frame_window.h"
#include "peru/gui/i_core_modal_frame_window_factory.h"
#include "peru/gui/i_modal_frame_window.h"
#include "peru/gui/win32/core_frame_window.h"
#include "peru/gui/win32/core_frame_window_factory.h"
#include "peru/gui/win32/core_modal_frame_window_factory.h"
#include "peru/i_action.h"

namespace peru::gui::win32::testing {

/// Answers `answer` when asked and logs "<name>.closing" / "<name>.closed".
class CLoggingFrameListener : public CObject, public virtual IFrameWindowListener {
public:
    CLoggingFrameListener(std::vector<std::string>& log, std::string name, bool answer)
        : m_log(log), m_name(std::move(name)), m_answer(answer) {}
    bool onFrameWindowClosing(IFrameWindow*) override {
        m_log.push_back(m_name + ".closing");
        return m_answer;
    }
    void onFrameWindowClosed(IFrameWindow*) override {
        m_log.push_back(m_name + ".closed");
        if (onClosed)
            onClosed();
    }
    std::function<void()> onClosed;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_answer;
};

class CCountingAction : public CObject, public virtual IAction {
public:
    void run() override { ++runs; }
    int runs = 0;
};

/// A toolkit modal frame for the tests: its core window comes from the modal
/// factory; a user close ends the loop with the close result, logged.
class CTestModalFrame : public CFrameWindow, public virtual IModalFrameWindow {
public:
    CTestModalFrame(int32_t style, IWindowSystem* system, IWindow* owner)
        : CFrameWindow(style, String("modal"), nullptr, nullptr, system) {
        // The base realised itself through the plain frame factory.
        unrealize();
        setOwner(owner);
    }
    int32_t getDefaultCloseResult() override { return 3; }
    void endModalOnClose(int32_t result) override {
        closeResults.push_back(result);
        core->endModal(result);
    }
    std::vector<int32_t> closeResults;
    P<ICoreModalFrameWindow> core;

protected:
    void createCoreWindow() override {
        P<IBase> found =
            getEffectiveWindowSystem()->getCoreWindowFactory(String(kCoreModalFrameWindowFactory));
        IModalFrameWindow* self = this;
        core = cast<ICoreModalFrameWindowFactory>(found.get())
                   ->createCoreModalFrameWindow(self, nullptr, true);
        setCoreWindow(cast<ICoreWindow>(static_cast<IBase*>(core.get())));
    }
    void destroyCoreWindow() override {
        CFrameWindow::destroyCoreWindow();
        core = nullptr;
    }
};

class CFrameWindowFixture : public CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        system->registerCoreWindowFactory(String(kCoreFrameWindowFactory),
                                          newObject<CCoreFrameWindowFactory>().get());
        system->registerCoreWindowFactory(String(kCoreModalFrameWindowFactory),
                                          newObject<CCoreModalFrameWindowFactory>().get());
    }
    P<CFrameWindow> makeFrame(int32_t style = 0, IValueList* resources = nullptr,
                              IAction* closeAction = nullptr) {
        return newObject<CFrameWindow>(style, String("frame"), closeAction, resources,
                                       system.get());
    }
    static CCoreFrameWindow* coreOf(IWindow* window) {
        return query<CCoreFrameWindow>(window->getNativeWindow().get());
    }
    static win32ui::HWND hwndOf(IWindow* window) { return coreOf(window)->getHWND(); }
    static win32ui::DWORD styleOf(IWindow* window) {
        return win32ui::DWORD(win32ui::GetWindowLongW(hwndOf(window), win32ui::GWL_STYLE));
    }
};

}  // namespace peru::gui::win32::testing
