// common/components/wx/bitmap_button.h: the skinned push button with five
// visual states.
#pragma once

#include <wx/control.h>

#include "common/components/wx/bitmap_control_base.h"
#include "common_components_wx_export.h"

namespace common::components::wx {

/// Button states; every state but the normal one falls back to it.
enum EButtonState {
    kButtonNormal = 0,
    kButtonHover = 1,
    kButtonFocused = 2,
    kButtonPressed = 3,
    kButtonDisabled = 4,
};

/// A push button painted from per-state settings; sends wxEVT_BUTTON on a
/// click and on Space or Enter. Made with `new` on a parent that owns it.
/// Main thread only; raises what the toolkit raises.
class COMMON_COMPONENTS_WX_EXPORT CBitmapButton : public TBitmapControlBase<wxControl> {
public:
    CBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = "button");
    ~CBitmapButton() override;

    int getStateCount() override { return 5; }
    /// Pressed, else disabled, else hover, else focused, else normal.
    int getCurrentState() override;
};

}  // namespace common::components::wx
