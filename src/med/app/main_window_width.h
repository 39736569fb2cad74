// med/app/main_window_width.h: the main window's minimum width from the
// displays the X server reports.
#pragma once

#include <vector>

#include "med_app_export.h"

namespace med {

/// One display: its current width in pixels and its dots per inch.
struct SDisplaySize {
    int width = 0;
    int dotsPerInch = 96;
};

/// The smallest main window, at 96 dots per inch, in which the slide
/// editor's buttons over the picture neither overlap nor leave it.
inline constexpr int kMainWindowDesignWidth = 1100;
inline constexpr int kMainWindowMinimumHeight = 760;

/// `kMainWindowDesignWidth` scaled by the first display's dots per inch
/// over 96 (truncated), then capped by every display's width; the design
/// width without displays.
MED_APP_EXPORT int minimumMainWindowWidth(const std::vector<SDisplaySize>& displays);

/// The displays of the system object, in its order.
MED_APP_EXPORT std::vector<SDisplaySize> listDisplaySizes();

}  // namespace med
