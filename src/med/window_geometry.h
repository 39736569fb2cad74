// med/window_geometry.h: the editor's rectangle test, the placing of a
// dialog over its parent and the main window's remembered geometry.
#pragma once

#include <wx/gdicmn.h>

#include "med_export.h"

class wxTopLevelWindow;
class wxWindow;

namespace med {

/// True when the rectangles overlap or touch (edges one pixel apart at a
/// width's or height's end count as touching).
MED_EXPORT bool rectsIntersect(const wxRect& a, const wxRect& b);

/// Moves `window` so that it is centred over `reference` (halves truncated
/// toward zero). Main thread.
MED_EXPORT void centreOver(const wxWindow* reference, wxWindow* window);

/// Restores the application's remembered size, position, maximised state
/// and "MainSplitter" sash on `window`. A size or position with a component
/// at 0 or below is not restored; nor is a sash at 0 or below. Main thread.
MED_EXPORT void applyWindowSettings(wxTopLevelWindow* window);

}  // namespace med
