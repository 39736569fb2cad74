// med/window_geometry.h: the editor's rectangle test and the placing of a
// dialog over its parent.
#pragma once

#include <wx/gdicmn.h>

#include "med_export.h"

class wxWindow;

namespace med {

/// True when the rectangles overlap or touch (edges one pixel apart at a
/// width's or height's end count as touching).
MED_EXPORT bool rectsIntersect(const wxRect& a, const wxRect& b);

/// Moves `window` so that it is centred over `reference` (halves truncated
/// toward zero). Main thread.
MED_EXPORT void centreOver(const wxWindow* reference, wxWindow* window);

}  // namespace med
