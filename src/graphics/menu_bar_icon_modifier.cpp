#include "graphics/menu_bar_icon_modifier.h"

namespace graphics {

wxBitmap CNoModifingMenuBarIconModifier::modify(const wxBitmap& bitmap) { return bitmap; }

}  // namespace graphics
