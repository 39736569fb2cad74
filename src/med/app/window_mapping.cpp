// med/app/window_mapping.cpp
#include "med/app/window_mapping.h"

#include <gtk/gtk.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>

namespace med {

// Drives the default GLib main context by hand until GDK reports the window viewable; running out
// of time returns without telling the caller.
void waitUntilMapped(wxTopLevelWindow& window, long limitMs) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    const auto viewable = [widget] {
        GdkWindow* shown = gtk_widget_get_window(widget);
        return gtk_widget_get_mapped(widget) && shown && gdk_window_is_viewable(shown);
    };
    const wxStopWatch watch;
    while (widget && !viewable() && watch.Time() < limitMs) {
        // The pass never blocks, and only an idle one sleeps, so pending events drain without
        // delay.
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(2000);
    }
}

}  // namespace med
