// A recording core window for headless tests of the toolkit windows: it logs
// every call as "<name>.<operation>" and answers what a native window would
// (its own rectangle, the text the user typed, its visibility).
#pragma once

#include <string>
#include <vector>

#include "peru/gui/i_core_window.h"
#include "peru/gui/window_listeners.h"
#include "peru/win32/utf8_text.h"
#include "support/counted_object.h"

namespace lumi_test {

using CCallLog = std::vector<std::string>;

class CFakeCoreWindow : public CCountedObject, public virtual peru::gui::ICoreWindow {
public:
    CFakeCoreWindow(SLifeCounts& counts, CCallLog& log, std::string name)
        : CCountedObject(counts), name(std::move(name)), m_log(log) {}

    /// What the user or the native window changed behind the generic window.
    peru::String text;
    peru::CRect rect;
    bool visible = false;
    peru::gui::SLayoutSize ownRequest{0, 0, true, true};
    std::string name;

    void setText(const peru::String& value) override {
        record("setText " + peru::win32::toUTF8Bytes(value));
        text = value;
    }
    peru::String getText() override { return text; }
    void setUserObject(peru::IBase*) override { record("setUserObject"); }
    void setTextColour(uint32_t) override { record("setTextColour"); }
    void resetTextColour() override { record("resetTextColour"); }
    void setBackgroundColour(uint32_t) override { record("setBackgroundColour"); }
    void resetBackgroundColour() override { record("resetBackgroundColour"); }
    void setVisible(bool value) override {
        record(std::string("setVisible ") + (value ? "true" : "false"));
        visible = value;
    }
    bool isVisible() override { return visible; }
    bool isShown() override { return visible; }
    void setEnabled(bool value) override {
        record(std::string("setEnabled ") + (value ? "true" : "false"));
    }
    bool isEnabled() override { return true; }
    void setFocus() override { record("setFocus"); }
    void setFocusOrder(peru::gui::IFocusOrder*) override { record("setFocusOrder"); }
    void setPosition(const peru::CPoint& p) override {
        record("setPosition");
        rect.x = p.x;
        rect.y = p.y;
    }
    peru::CPoint getPosition() override { return peru::CPoint{rect.x, rect.y}; }
    void setSize(const peru::CSize& s) override {
        record("setSize");
        rect.width = s.width;
        rect.height = s.height;
    }
    peru::CSize getSize() override { return peru::CSize{rect.width, rect.height}; }
    void setRect(const peru::CRect& r) override {
        record("setRect");
        rect = r;
    }
    peru::CRect getRect() override { return rect; }
    peru::CRect getClientRect() override { return peru::CRect{0, 0, rect.width, rect.height}; }
    peru::CSize clientToWindowSize(const peru::CSize& s) override { return s; }
    peru::CSize clientToFrameSize(const peru::CSize& s) override { return s; }
    peru::CSize windowToClientSize(const peru::CSize& s) override { return s; }
    peru::CPoint toLayoutOrigin(const peru::CPoint&) override { return peru::CPoint{0, 0}; }
    peru::CPoint getClientOrigin() override { return peru::CPoint{0, 0}; }
    void raise() override { record("raise"); }
    void setSizeHintProvider(int32_t, peru::gui::ISizeHintProvider*) override {}
    peru::P<peru::IBase> getNativeWindow() override { return peru::P<peru::IBase>(this); }
    void invalidateSizeRequest() override { record("invalidateSizeRequest"); }
    bool updateLayout(bool) override { return false; }
    void invalidateLayout() override {}
    void placeAt(const peru::CPoint&) override { record("placeAt"); }
    void setSizeRequest(const peru::gui::SLayoutSize&) override {}
    peru::gui::SLayoutSize computeSizeRequest(int32_t) override { return ownRequest; }
    bool hasLayoutPreference() override { return false; }
    void adjustSize(peru::CSize&) override {}
    void redraw(const peru::CRect*, bool) override { record("redraw"); }
    void invalidate(const peru::CRect*, bool) override { record("invalidate"); }
    void update() override { record("update"); }
    void setAcceptsFileDrop(bool) override { record("setAcceptsFileDrop"); }
    void setToolTip(const peru::String&) override { record("setToolTip"); }
    void valueChanged(const peru::String& name) override {
        record("valueChanged " + peru::win32::toUTF8Bytes(name));
    }
    void valueAdded(const peru::String& name) override {
        record("valueAdded " + peru::win32::toUTF8Bytes(name));
    }
    void valueRemoved(const peru::String& name) override {
        record("valueRemoved " + peru::win32::toUTF8Bytes(name));
    }
    void valuesCleared() override { record("valuesCleared"); }
    void setSkin(peru::IBase*) override { record("setSkin"); }
    peru::gui::CWindowListeners& getListeners() override { return m_listeners; }
    void setFont(peru::gui::IFont*) override { record("setFont"); }
    peru::P<peru::gui::IFont> getDefaultFont() override { return nullptr; }
    peru::CSize measureText(const peru::String&, peru::gui::IFont*) override {
        return peru::CSize{0, 0};
    }
    void menuChanging(peru::gui::IMenuModel*) override { record("menuChanging"); }
    void setMenu(peru::gui::IMenuModel*) override { record("setMenu"); }
    void setCursor(peru::IBase*) override { record("setCursor"); }
    void addKeyTrigger(peru::IKeyTrigger*) override { record("addKeyTrigger"); }
    void removeKeyTrigger(peru::IKeyTrigger*) override { record("removeKeyTrigger"); }
    void processKeyEvent(peru::gui::IKeyEvent*) override { record("processKeyEvent"); }
    void resetKeyState(peru::gui::IWindow*) override { record("resetKeyState"); }
    peru::P<peru::IBase> getCoreObject(const std::type_info&) override { return nullptr; }

protected:
    void record(const std::string& call) { m_log.push_back(name + "." + call); }

private:
    CCallLog& m_log;
    peru::gui::CWindowListeners m_listeners;
};

}  // namespace lumi_test
