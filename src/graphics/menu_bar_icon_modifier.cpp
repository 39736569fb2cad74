/*
 * Hands each menu picture back unchanged through the common modifier interface.
 */
#include "graphics/menu_bar_icon_modifier.h"

namespace graphics {

wxBitmap CNoModifingMenuBarIconModifier::modifyIcon(const wxBitmap& icon) { return icon; }

}  // namespace graphics
