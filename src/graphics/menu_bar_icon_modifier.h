// graphics/menu_bar_icon_modifier.h: the modifier that shows menu pictures
// as they are (the shell's inverting modifier lives with the shell; the
// interface is i_menu_bar_icon_modifier.h).
#pragma once

#include <wx/bitmap.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "graphics_export.h"
#include "peru/object.h"

namespace graphics {

/// Shows every picture as it is. Made with `peru::newObject`; main thread
/// only; throws nothing.
class GRAPHICS_EXPORT CNoModifingMenuBarIconModifier : public peru::CObject,
                                                         public virtual IMenuBarIconModifier {
public:
    /// A copy of `icon`.
    wxBitmap modifyIcon(const wxBitmap& icon) override;
};

}  // namespace graphics
