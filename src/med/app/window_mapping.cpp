// med/app/window_mapping.cpp
#include "med/app/window_mapping.h"

#include <algorithm>

#include <gdk/gdkx.h>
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

namespace {

/// How long a window manager that draws frames may take to announce one.
constexpr long kFrameWaitMs = 1000;

wxPoint borderOffset(GdkWindow* shown) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(shown, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    return wxPoint(std::max(0, x - frame.x), std::max(0, y - frame.y));
}

}  // namespace

wxPoint frameBorderOffset(wxTopLevelWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!shown || !gdk_window_is_viewable(shown))
        return wxPoint(0, 0);
    // A manager that reports frames sets the window's frame a moment after
    // mapping it; without one the client area is the whole window.
    GdkScreen* screen = gdk_window_get_screen(shown);
    const bool framed = GDK_IS_X11_SCREEN(screen) &&
                        gdk_x11_screen_supports_net_wm_hint(
                            screen, gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
    const wxStopWatch watch;
    wxPoint offset = borderOffset(shown);
    while (framed && offset == wxPoint(0, 0) && watch.Time() < kFrameWaitMs) {
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(2000);
        offset = borderOffset(shown);
    }
    return offset;
}

}  // namespace med
