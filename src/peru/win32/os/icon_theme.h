// peru/win32/os/icon_theme.h: icon files of the freedesktop icon themes.
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// The picture file of the first of `names` that an icon theme holds, looked
/// up in the themes "Adwaita" and then "hicolor" under the "icons" folder of
/// each data folder (`dataFolders`), and last in "/usr/share/pixmaps". In a
/// theme (any context inside) a PNG of the "<n>x<n>" folder of `size` wins,
/// then an SVG of the "scalable" folder, then a PNG of the smallest larger
/// size, else of the largest. Empty when none is found.
PERU_EXPORT std::string findThemeIcon(const std::vector<std::string>& names, int size);

}  // namespace peru::win32::os
