// med/frame/window_place.cpp: the toolkit's measure of the frame, which reads
// the manager's announced borders, or else the window's parent on the server.
#include "med/frame/window_place.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace med {

std::optional<wxPoint> outerPlaceOnScreen(const wxTopLevelWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!shown || !gdk_window_is_viewable(shown))
        return std::nullopt;
    GdkRectangle frame;
    gdk_window_get_frame_extents(shown, &frame);
    return wxPoint(frame.x, frame.y);
}

}  // namespace med
