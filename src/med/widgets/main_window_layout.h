// med/widgets/main_window_layout.h: the main window's first size, which fits the
// controls it shows, and its kept sash, set once the window has taken its size.
#pragma once

#include "med_export.h"

class wxSizer;
class wxSplitterWindow;
class wxTopLevelWindow;

namespace med {

/// The narrowest a pane of "MainSplitter" is usable at: the preview's row of
/// time, play button and volume fits, and the slide beside it is seen whole.
constexpr int kUsablePaneWidth = 320;

/// The width the shown items of `sizer` take side by side, borders included.
MED_EXPORT int oneRowWidth(wxSizer& sizer);

/// Where a sash kept at `position` goes on a splitter `width` wide with a
/// sash `sashSize` wide: each pane keeps `kUsablePaneWidth`, or half the
/// splitter where it is narrower than two of them.
MED_EXPORT int usableSashPosition(int position, int width, int sashSize);

/// The size of the window at a first start: widened so that the button row
/// "EditorButtonPanel" stands in one row and both panes of "MainSplitter" are
/// usable, no larger than the work area of its display, centred on it. Main
/// thread, before it shows.
MED_EXPORT void fitFirstWindow(wxTopLevelWindow& window);

/// Keeps the sash of `splitter` (split side by side) at `position`, or for
/// none (0) at the share of its width its gravity gives, each pane kept
/// usable: now and after every size the splitter takes, until the person drags
/// the sash. A window manager sizes a window in steps, maximising it only
/// after it shows, and a sash set once on a size in between was moved again by
/// the splitter's gravity as it grew and left the preview a strip. Main thread.
MED_EXPORT void keepSash(wxSplitterWindow& splitter, int position);

}  // namespace med
