// web/wx_core_frame_window.h: a core frame window for the login window's
// tests that is a real wx frame: the toolkit's recording core frame window
// whose caption, visibility and geometry also go to a wxFrame, and whose
// close box asks and tells the frame window's listeners as a native one
// does. Stands in for the toolkit's core frame window on the window stand-in.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

#include "peru/cast.h"
#include "peru/gui/support/fake_core_frame_window.h"
#include "peru/wxutil/wx_string.h"

namespace lumi_test {

class CWxCoreFrameWindow : public CFakeCoreFrameWindow {
public:
    CWxCoreFrameWindow(SLifeCounts& counts, CCallLog& log, peru::gui::IFrameWindow* frame)
        : CFakeCoreFrameWindow(counts, log, "wx"), m_frame(frame) {
        wxFrame = new ::wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(500, 500));
        panel = new wxPanel(wxFrame);
        wxFrame->Bind(wxEVT_CLOSE_WINDOW, &CWxCoreFrameWindow::onClose, this);
    }
    ~CWxCoreFrameWindow() override {
        if (wxFrame)
            wxFrame->Destroy();
    }

    void setText(const peru::String& value) override {
        CFakeCoreFrameWindow::setText(value);
        if (wxFrame)
            wxFrame->SetTitle(wxutil::toWxString(value));
    }
    void setVisible(bool value) override {
        CFakeCoreFrameWindow::setVisible(value);
        if (wxFrame)
            wxFrame->Show(value);
    }
    void setPosition(const peru::CPoint& p) override {
        CFakeCoreFrameWindow::setPosition(p);
        applyRect();
    }
    void setSize(const peru::CSize& s) override {
        CFakeCoreFrameWindow::setSize(s);
        applyRect();
    }
    void setRect(const peru::CRect& r) override {
        CFakeCoreFrameWindow::setRect(r);
        applyRect();
    }

    ::wxFrame* wxFrame;
    wxPanel* panel;
    bool closed = false;

private:
    void applyRect() {
        if (wxFrame)
            wxFrame->SetSize(rect.x, rect.y, rect.width, rect.height);
    }
    /// The close box: the listeners are asked and told, last first; then
    /// the native window goes away and the frame's close action runs.
    void onClose(wxCloseEvent& event) {
        std::vector<peru::P<peru::gui::IFrameWindowListener>> listeners;
        peru::P<peru::IFrailEnum> entries = m_frame->getFrameWindowListeners();
        while (entries->hasNext())
            listeners.insert(listeners.begin(),
                             peru::P<peru::gui::IFrameWindowListener>(
                                 peru::cast<peru::gui::IFrameWindowListener>(entries->next().get())));
        for (auto& listener : listeners) {
            if (!listener->onFrameWindowClosing(m_frame)) {
                event.Veto();
                return;
            }
        }
        for (auto& listener : listeners)
            listener->onFrameWindowClosed(m_frame);
        closed = true;
        wxFrame->Destroy();
        wxFrame = nullptr;
    }

    peru::gui::IFrameWindow* m_frame;
};

class CWxCoreFrameWindowFactory : public peru::CObject,
                                  public virtual peru::gui::ICoreFrameWindowFactory {
public:
    peru::P<peru::gui::ICoreFrameWindow> createCoreFrameWindow(peru::gui::IFrameWindow* frame,
                                                               peru::IValueList*, bool) override {
        last = peru::newObject<CWxCoreFrameWindow>(counts, log, frame);
        last->text = frame->getText();
        return last;
    }
    peru::P<peru::gui::ICoreFrameWindow>
    createCoreFrameWindowForHandle(peru::gui::IFrameWindow* frame, peru::win32::HWND) override {
        return createCoreFrameWindow(frame, nullptr, false);
    }

    SLifeCounts counts;
    CCallLog log;
    peru::P<CWxCoreFrameWindow> last;
};

}  // namespace lumi_test
