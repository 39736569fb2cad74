// med/app/window_mapping.h: waiting until the window manager shows a window.
#pragma once

class wxTopLevelWindow;

namespace med {

/// Runs the toolkit's pending work until `window`, shown already, is mapped
/// on the screen, for at most `limitMs` milliseconds. Under a window manager
/// the toolkit maps a new window only once the manager has answered for its
/// frame; a dialog shown before that is stacked under the window. Main
/// thread, before or inside the event loop.
void waitUntilMapped(wxTopLevelWindow& window, long limitMs);

}  // namespace med
