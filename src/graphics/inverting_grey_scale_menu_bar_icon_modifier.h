// graphics/inverting_grey_scale_menu_bar_icon_modifier.h: menu icons as
// inverted grey pictures, for light icons on the editor's dark menus.
#pragma once

#include <wx/image.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "peru/object.h"

namespace graphics {

/// Each pixel becomes 255 - grey in all three channels, with grey =
/// 0.587 green + 0.299 red + 0.114 blue truncated; alpha stays. A new object
/// per request (`med::CMovieEditorApp::getMenuBarIconModifier`); main thread.
class GRAPHICS_EXPORT CInvertingGreyScaleMenuBarIconModifier : public peru::CObject,
                                                               public virtual IMenuBarIconModifier {
public:
    wxBitmap modifyIcon(const wxBitmap& icon) override;

    /// The pixel change on an image, in place (any thread).
    static void invertGreyScale(wxImage& image);
};

}  // namespace graphics
