// graphics/menu_bar_icon_modifier.h: the hook through which a window turns
// the pictures of its menu items into the ones it shows (the shell's
// inverting modifier lives with the shell).
#pragma once

#include <wx/bitmap.h>

#include "graphics_export.h"
#include "peru/object.h"

namespace graphics {

/// Reference counted (`peru::P`); main thread only; throws nothing.
class IMenuBarIconModifier : public virtual peru::IBase {
public:
    /// The picture to show in a menu item for `bitmap`.
    virtual wxBitmap modify(const wxBitmap& bitmap) = 0;
};

/// Shows every picture as it is. Made with `peru::newObject`.
class GRAPHICS_EXPORT CNoModifingMenuBarIconModifier : public peru::CObject,
                                                         public virtual IMenuBarIconModifier {
public:
    /// A copy of `bitmap`.
    wxBitmap modify(const wxBitmap& bitmap) override;
};

}  // namespace graphics
