// common/components/wx/bitmap_button.cpp
#include "common/components/wx/bitmap_button.h"

namespace common::components::wx {

CBitmapButton::CBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxPoint& position, const wxSize& size, long style,
                             const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, position, size, style, validator, name);
}

CBitmapButton::~CBitmapButton() = default;

int CBitmapButton::getCurrentState() {
    if (isPushed())
        return kButtonPressed;
    if (!IsEnabled())
        return kButtonDisabled;
    if (isHovered())
        return kButtonHover;
    if (HasFocus())
        return kButtonFocused;
    return kButtonNormal;
}

}  // namespace common::components::wx
