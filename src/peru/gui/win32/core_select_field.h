// peru/gui/win32/core_select_field.h: `CCoreSelectField`, the core window of
// a select field over a native radio button, and its factory.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_select_field.h"
#include "peru/gui/i_core_select_field_factory.h"
#include "peru/gui/i_select_field.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic select field, its owner,
/// which it keeps alive until it is destroyed (the owner releases it when
/// unrealised). A click selects the field and tells the owner the button's
/// state. GUI thread only; creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreSelectField : public CCoreWindow, public virtual ICoreSelectField {
public:
    CCoreSelectField(ISelectField* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                     bool ownsWindow);
    /// `owner` must offer `ISelectField` (else `CCastError`).
    static P<CCoreSelectField> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    // ICoreSelectField
    void setSelected(bool selected) override;
    bool isSelected() override;

    CSize clientToFrameSize(const CSize& size) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;

protected:
    bool command(win32ui::LRESULT& result, uint32_t code, uint32_t id) override;

private:
    P<ISelectField> m_owner;
    bool m_selected = false;  // as last written to or read from the button
};

/// Registered under "peru.gui.CoreSelectFieldFactory"; keeps the window
/// system without a reference.
class PERU_GUI_WIN32_EXPORT CCoreSelectFieldFactory : public CObject,
                                                      public virtual ICoreSelectFieldFactory {
public:
    explicit CCoreSelectFieldFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreSelectField> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
