// med/app/window_mapping.cpp
#include "med/app/window_mapping.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>

namespace med {

void waitUntilMapped(wxTopLevelWindow& window, long limitMs) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    const auto viewable = [widget] {
        GdkWindow* shown = gtk_widget_get_window(widget);
        return gtk_widget_get_mapped(widget) && shown && gdk_window_is_viewable(shown);
    };
    const wxStopWatch watch;
    while (widget && !viewable() && watch.Time() < limitMs) {
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(2000);
    }
}

wxPoint frameBorderOffset(wxTopLevelWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!shown || !gdk_window_is_viewable(shown))
        return wxPoint(0, 0);
    GdkRectangle frame;
    gdk_window_get_frame_extents(shown, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    return wxPoint(std::max(0, x - frame.x), std::max(0, y - frame.y));
}

}  // namespace med
