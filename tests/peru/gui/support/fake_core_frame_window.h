// A recording core frame window and its factory for headless tests of the
// frame window. The factory reads the frame's state back as a native one
// does, and logs which creation the frame asked for.
#pragma once

#include <string>
#include <vector>

#include "peru/frail_array.h"
#include "peru/gui/i_core_frame_window.h"
#include "peru/gui/i_core_frame_window_factory.h"
#include "peru/gui/i_frame_window.h"
#include "peru/gui/i_frame_window_listener.h"
#include "peru/gui/support/fake_core_window.h"

namespace lumi_test {

class CFakeCoreFrameWindow : public CFakeCoreWindow, public virtual peru::gui::ICoreFrameWindow {
public:
    using CFakeCoreWindow::CFakeCoreWindow;

    bool maximized = false;
    peru::CRect restoreRect;
    int32_t listenerCount = 0;

    void setResizable(bool) override { record("setResizable"); }
    void setTopmost(bool) override { record("setTopmost"); }
    void setWindowShape(peru::IBase*) override { record("setWindowShape"); }
    void setOpacity(double) override { record("setOpacity"); }
    void setCloseAction(peru::IAction* action) override {
        record("setCloseAction");
        m_closeAction = action;
    }
    peru::P<peru::IAction> getCloseAction() override { return m_closeAction; }
    void addFrameWindowListener(peru::gui::IFrameWindowListener*) override {
        record("addFrameWindowListener");
        ++listenerCount;
    }
    void addOwnedFrameWindowListener(peru::gui::IFrameWindowListener*) override {
        record("addOwnedFrameWindowListener");
        ++listenerCount;
    }
    bool removeFrameWindowListener(peru::gui::IFrameWindowListener*) override {
        record("removeFrameWindowListener");
        --listenerCount;
        return true;
    }
    void centerOnScreen() override { record("centerOnScreen"); }
    void setMaximized(bool value) override {
        record(std::string("setMaximized ") + (value ? "true" : "false"));
        maximized = value;
    }
    bool isMaximized() override { return maximized; }
    peru::CRect getRestoreRect() override { return restoreRect; }

private:
    peru::P<peru::IAction> m_closeAction;
};

class CFakeCoreFrameWindowFactory : public peru::CObject,
                                    public virtual peru::gui::ICoreFrameWindowFactory {
public:
    CFakeCoreFrameWindowFactory(SLifeCounts& counts, CCallLog& log)
        : m_counts(counts), m_log(log) {}

    /// The core frame window made last.
    peru::P<CFakeCoreFrameWindow> last;

    peru::P<peru::gui::ICoreFrameWindow> createCoreFrameWindow(peru::gui::IFrameWindow* frame,
                                                               peru::IValueList* resources,
                                                               bool none) override {
        m_log.push_back(std::string("factory.create resources=") + (resources ? "yes" : "no") +
                        " none=" + (none ? "true" : "false") + describe(frame));
        return make(frame);
    }
    peru::P<peru::gui::ICoreFrameWindow>
    createCoreFrameWindowForHandle(peru::gui::IFrameWindow* frame, peru::win32::HWND) override {
        m_log.push_back("factory.createForHandle" + describe(frame));
        return make(frame);
    }

private:
    /// The state a native window is built from.
    static std::string describe(peru::gui::IFrameWindow* frame) {
        return std::string(" visible=") + (frame->isVisible() ? "true" : "false") +
               " owner=" + (frame->getOwner() ? "yes" : "no") +
               " maximized=" + (frame->isMaximized() ? "true" : "false");
    }
    peru::P<peru::gui::ICoreFrameWindow> make(peru::gui::IFrameWindow* frame) {
        last = peru::newObject<CFakeCoreFrameWindow>(m_counts, m_log, "core");
        last->text = frame->getText();
        last->rect = frame->getRect();
        last->maximized = frame->isMaximized();
        peru::P<peru::IFrailEnum> listeners = frame->getFrameWindowListeners();
        while (listeners->hasNext()) {
            listeners->next();
            ++last->listenerCount;
        }
        return last;
    }

    SLifeCounts& m_counts;
    CCallLog& m_log;
};

}  // namespace lumi_test
