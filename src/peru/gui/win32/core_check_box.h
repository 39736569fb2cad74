// peru/gui/win32/core_check_box.h: `CCoreCheckBox`, the core window of a
// check box over a "BUTTON" with BS_AUTOCHECKBOX whose clicks reach its
// owner.
#pragma once

#include "peru/gui/i_check_box_owner.h"
#include "peru/gui/i_core_check_box.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` for a generic window that is an `ICheckBoxOwner`, which
/// it holds with a strong reference; held by that window. GUI thread only.
/// Raises `CCastError` for an owner of another kind and `CError` ("Error
/// creating window.") when the button cannot be made.
class PERU_GUI_WIN32_EXPORT CCoreCheckBox : public CCoreWindow, public virtual ICoreCheckBox {
public:
    static P<CCoreCheckBox> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    /// Sets the button to the owner's state.
    CCoreCheckBox(IWindow* window, ICheckBoxOwner* owner, IWin32WindowSystem* windowSystem,
                  win32ui::HWND hwnd);

    // ICoreWindow
    CSize clientToFrameSize(const CSize& size) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;

    // ICoreCheckBox
    /// Sends nothing when the state is the last known one.
    void setChecked(bool checked) override;
    bool isChecked() override;

protected:
    bool command(win32ui::LRESULT& result, uint32_t code, uint32_t id) override;

private:
    P<ICheckBoxOwner> m_owner;
    bool m_lastChecked = false;
};

}  // namespace peru::gui::win32
