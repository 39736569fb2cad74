// peru/win32/os/icon_theme.h: icon files of the freedesktop icon themes.
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// The PNG file of the first of `names` that an icon theme holds, looked up
/// in the themes "Adwaita" and then "hicolor" under the "icons" folder of
/// each data folder (`dataFolders`), and last in "/usr/share/pixmaps". Of a
/// theme's "<n>x<n>" folders (any context inside) the one of `size` wins,
/// else the smallest larger one, else the largest. Empty when none is found.
/// Scalable (SVG) icons are not taken.
PERU_EXPORT std::string findThemeIcon(const std::vector<std::string>& names, int size);

}  // namespace peru::win32::os
