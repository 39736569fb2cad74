// peru/gui/win32/core_edit_area.h: `CCoreEditArea`, the multi-line edit,
// which keeps the control's CR LF line breaks out of the toolkit's texts;
// and its factory.
#pragma once

#include "peru/gui/win32/core_edit_field.h"

namespace peru::gui::win32 {

/// As `CCoreEditField`, over a multi-line "EDIT" without masking. A lone
/// "\n" becomes "\r\n" in the control and every "\r\n" reads back as "\n".
/// GUI thread only.
class PERU_GUI_WIN32_EXPORT CCoreEditArea : public CCoreEditField, public virtual ICoreEditArea {
public:
    CCoreEditArea(IEditField* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);

    static P<CCoreEditArea> create(IEditField* owner, IWin32WindowSystem* windowSystem);

    void setText(const String& text) override;
    String getText() override;
};

/// Registered as "peru.gui.CoreEditAreaFactory".
class PERU_GUI_WIN32_EXPORT CCoreEditAreaFactory : public CObject,
                                                   public virtual ICoreEditAreaFactory {
public:
    explicit CCoreEditAreaFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreEditArea> create(IEditField* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
