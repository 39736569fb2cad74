// peru/gui/win32/core_text_field.h: `CCoreTextField`, the toolkit's label
// over the "STATIC" class, and its factory. The wrapped text area is
// core_text_area.h.
#pragma once

#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) as a child of the owner's parent; held
/// by its owner. Its text is the native text, its alignment the style's low
/// bits: a left-aligned field never wraps (SS_LEFTNOWORDWRAP). Ampersands
/// show as they are (SS_NOPREFIX). GUI thread only. Creation raises as
/// `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreTextField : public CCoreWindow, public virtual ICoreTextField {
public:
    CCoreTextField(ITextField* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);

    static P<CCoreTextField> create(ITextField* owner, IWin32WindowSystem* windowSystem);

    // ICoreTextField
    void setAlignment(int32_t alignment) override;
    int32_t getAlignment() override;

    /// The text's extent without a frame; (-1, -1) for kind 2.
    SLayoutSize computeSizeRequest(int32_t kind) override;
};

/// Registered as "peru.gui.CoreTextFieldFactory".
class PERU_GUI_WIN32_EXPORT CCoreTextFieldFactory : public CObject,
                                                    public virtual ICoreTextFieldFactory {
public:
    explicit CCoreTextFieldFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreTextField> create(ITextField* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
