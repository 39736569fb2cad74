// peru/gui/win32/core_button.h: `CCoreButton`, the toolkit's push button
// over the "BUTTON" class, and its factory. The owner-drawn image button
// derives from it (core_image_button.h).
#pragma once

#include "peru/frail_array.h"
#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) as a child of the owner's parent; held
/// by its owner, which it knows without a reference. Its text shows
/// ampersands as they are. A click (BN_CLICKED or BN_DOUBLECLICKED) tells
/// the listeners, the last added first, then the owner's click handlers in
/// chain order. GUI thread only. Creation raises as `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreButton : public CCoreWindow, public virtual ICoreButton {
public:
    /// The control owns `hwnd`.
    CCoreButton(IButton* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreButton() override;

    static P<CCoreButton> create(IButton* owner, IWin32WindowSystem* windowSystem);

    // ICoreButton
    void addButtonListener(const P<IButtonListener>& listener) override;
    void addButtonListener(IButtonListener* listener) override;
    bool removeButtonListener(IButtonListener* listener) override;

    // ICoreWindow
    void setText(const String& text) override;
    String getText() override;
    SLayoutSize computeSizeRequest(int32_t kind) override;
    CSize clientToWindowSize(const CSize& size) override;

protected:
    bool command(win32ui::LRESULT& result, uint32_t code, uint32_t id) override;
    /// The extent of the text in the window's font.
    CSize measureOwnText();

private:
    IButton* m_owner;  // no reference: the owner holds this button
    TFrailArray<IButtonListener> m_listeners;
};

/// Registered as "peru.gui.CoreButtonFactory"; knows its window system
/// without a reference (the window system holds its factories).
class PERU_GUI_WIN32_EXPORT CCoreButtonFactory : public CObject, public virtual ICoreButtonFactory {
public:
    explicit CCoreButtonFactory(IWin32WindowSystem* windowSystem) : m_windowSystem(windowSystem) {}
    P<ICoreButton> create(IButton* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
