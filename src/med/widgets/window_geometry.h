// med/widgets/window_geometry.h: the editor's rectangle test, the placing of a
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

/// The remembered window rectangle `stored` made to fit `screen` (a
/// display's work area): no larger than the screen, nor smaller than
/// `minimum` where the screen allows, and moved inside it.
MED_EXPORT wxRect fitWindowToScreen(const wxRect& stored, const wxSize& minimum,
                                    const wxRect& screen);

/// Restores the application's remembered size, position, maximised state
/// and "MainSplitter" sash on `window`, fitted to the display it opens on.
/// A size with a component at 0 or below is not restored, nor a position
/// with one (the window keeps its place), nor a position outside every
/// display; without a sash (0 or below) the splitter is parted by its
/// gravity, and the sash is kept while the window takes its size
/// (`keepSash`). The stored position is the outer corner of the window
/// manager's frame, which a move places at the point asked whether or not the
/// manager has announced the frame yet. Main thread.
MED_EXPORT void applyWindowSettings(wxTopLevelWindow* window);

/// The stored size alone, fitted as above, for the window before it shows
/// (with none, the first start's size that fits the window's controls):
/// a window mapped at one size and resized right after reports the first
/// size again until the server's answer to the resize comes, and a dialog
/// centred on it meanwhile lands off centre. Main thread.
MED_EXPORT void applyWindowSize(wxTopLevelWindow* window);

}  // namespace med
