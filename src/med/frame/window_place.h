// med/frame/window_place.h: where a top-level window stands on the screen as
// the X server has it, frame included; the toolkit's own answer leaves the
// window manager's frame out until the manager has announced its size.
#pragma once

#include <optional>

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace med {

/// The outer top-left corner of `window` on the screen: the corner of the
/// frame the window manager drew around it (the window's own corner without
/// a manager). A move of the window places this corner at the point asked.
/// None while the window is not shown. Main thread.
std::optional<wxPoint> outerPlaceOnScreen(const wxTopLevelWindow& window);

}  // namespace med
