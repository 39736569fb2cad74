// Toolkit-side owners of the simple controls for their tests: generic
// windows whose core window is the control under test, with the state the
// control reads back settable by the test.
#pragma once

#include <vector>

#include "peru/frail_array.h"
#include "peru/gui/win32/core_button.h"
#include "peru/gui/win32/core_canvas_window.h"
#include "peru/gui/win32/core_edit_area.h"
#include "peru/gui/win32/core_edit_field.h"
#include "peru/gui/win32/core_image_button.h"
#include "peru/gui/win32/core_image_display.h"
#include "peru/gui/win32/core_text_area.h"
#include "peru/gui/win32/core_text_field.h"
#include "peru/gui/window.h"
#include "peru/value_list.h"

namespace peru::gui::win32::testing {

/// The owners' shared part: the window system their core is made with.
class CControlOwner : public CWindow {
protected:
    // The result is a borrowed interface pointer, good only while something else keeps the window
    // system alive. It is looked up afresh on every call, so it follows the parent that the owner
    // has at that moment.
    IWin32WindowSystem* windowSystem() {
        return query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
    }
    // Asks the current native window for the wanted interface or class and returns a borrowed
    // pointer. Callers fetch it again for each use instead of keeping it, because the core belongs
    // to the window and goes with it.
    template <class TCore> TCore* coreAs() { return query<TCore>(getNativeWindow().get()); }
};

class CTestButton : public CControlOwner, public virtual IImageButton {
public:
    // Read once, in `createCoreWindow`, so it has to be set before the button is added to a
    // parent. A later change does not swap the core.
    bool imageButton = false;
    TFrailArray<IButtonListener> listeners;
    // Only the front entry is ever handed out. Further handlers are reached through the link
    // inside each `SClickHandler`, so a test has to link the records itself and keep them alive as
    // long as clicks can arrive.
    std::vector<SClickHandler*> chain;  // not owned
    P<IImage> image;

    P<IFrailEnum> enumerateButtonListeners() override { return listeners.createEnum(); }
    SClickHandler* getClickHandlers() override { return chain.empty() ? nullptr : chain.front(); }
    P<IImage> getImage() override { return image; }
    CCoreButton* core() { return coreAs<CCoreButton>(); }
    CCoreImageButton* imageCore() { return coreAs<CCoreImageButton>(); }

protected:
    // The image button is made by its class's static `create`, the plain one through the factory,
    // which takes the owner as an `IButton`. In both branches the local `core` holds the new
    // object until `setCoreWindow` has been given it.
    void createCoreWindow() override {
        IButton* self = this;
        P<ICoreWindow> core;
        if (imageButton)
            core = P<ICoreWindow>(CCoreImageButton::create(this, windowSystem()).get());
        else
            core = P<ICoreWindow>(CCoreButtonFactory(windowSystem()).create(self, nullptr).get());
        setCoreWindow(core.get());
    }
};

class CTestTextField : public CControlOwner, public virtual ITextField {
public:
    // Chooses between the text area and the single-line text field when the core is made, so only
    // one of `core()` and `areaCore()` fits a given owner.
    bool area = false;
    int32_t alignment = 0;

    int32_t getAlignment() override { return alignment; }
    CCoreTextField* core() { return coreAs<CCoreTextField>(); }
    CCoreTextArea* areaCore() { return coreAs<CCoreTextArea>(); }

protected:
    void createCoreWindow() override {
        P<ICoreWindow> core;
        if (area)
            core = P<ICoreWindow>(CCoreTextArea::create(this, windowSystem()).get());
        else
            core = P<ICoreWindow>(CCoreTextField::create(this, windowSystem()).get());
        setCoreWindow(core.get());
    }
};

class CTestEditField : public CControlOwner, public virtual IEditField {
public:
    // Chooses the edit area over the single-line field when the core is made; set it before the
    // owner gets its parent.
    bool area = false;
    bool readOnly = false;
    char16_t passwordChar = 0;
    // Handed to the single-line field's `create` only; with `area` set it is not used.
    P<IValueList> creation;
    TFrailArray<IEditFieldTextChangeListener> listeners;

    bool isReadOnly() override { return readOnly; }
    char16_t getPasswordChar() override { return passwordChar; }
    P<IFrailEnum> enumerateTextChangeListeners() override { return listeners.createEnum(); }
    CCoreEditField* core() { return coreAs<CCoreEditField>(); }

protected:
    void createCoreWindow() override {
        P<ICoreWindow> core;
        if (area)
            core = P<ICoreWindow>(CCoreEditArea::create(this, windowSystem()).get());
        else
            core =
                P<ICoreWindow>(CCoreEditField::create(this, windowSystem(), creation.get()).get());
        setCoreWindow(core.get());
    }
};

class CTestCanvas : public CControlOwner, public virtual ICanvasWindow {
public:
    bool doubleBuffered = false;
    // May own or merely borrow the painter, as the test chooses. The owner keeps this holder after
    // the core has asked for it, so a test that counts references has to reset it as well.
    PFrail<ICanvasWindowPainter> painter;

    bool isDoubleBuffered() override { return doubleBuffered; }
    PFrail<ICanvasWindowPainter> getPainter() override { return painter; }
    CCoreCanvasWindow* core() { return coreAs<CCoreCanvasWindow>(); }

protected:
    void createCoreWindow() override {
        P<ICoreWindow> core(CCoreCanvasWindow::create(this, windowSystem()).get());
        setCoreWindow(core.get());
    }
};

class CTestImageDisplay : public CControlOwner, public virtual IImageDisplay {
public:
    // The three settings are only answers to the core's questions. Changing one here tells the
    // core nothing.
    P<IImage> image;
    bool scaled = false;
    bool freeSize = false;

    P<IImage> getImage() override { return image; }
    bool isScaled() override { return scaled; }
    bool isFreeSize() override { return freeSize; }
    CCoreImageDisplay* core() { return coreAs<CCoreImageDisplay>(); }

protected:
    void createCoreWindow() override {
        P<ICoreWindow> core(CCoreImageDisplay::create(this, windowSystem()).get());
        setCoreWindow(core.get());
    }
};

}  // namespace peru::gui::win32::testing
