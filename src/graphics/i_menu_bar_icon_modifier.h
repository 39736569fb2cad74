// graphics/i_menu_bar_icon_modifier.h: how a menu bar changes the icons it
// shows (the editor's dark menus show them inverted in grey).
#pragma once

#include <wx/bitmap.h>

#include "peru/i_base.h"
#include "graphics_export.h"

namespace graphics {

/// Changes one menu icon; implementations are stateless. Made by whoever
/// builds the menu bar and held through `peru::P`; main thread (bitmaps).
class GRAPHICS_EXPORT IMenuBarIconModifier : public virtual peru::IBase {
public:
    /// A new bitmap made from `icon`.
    virtual wxBitmap modifyIcon(const wxBitmap& icon) = 0;
};

}  // namespace graphics
