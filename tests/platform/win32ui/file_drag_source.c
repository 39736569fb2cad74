/* A tiny GTK program that offers files for dragging, as a file manager on
 * the desktop would: `file_drag_source TITLE URI...` shows a window named
 * TITLE whose whole area starts a copy drag of the URIs. It reports on
 * standard output, one line each: "begin" when a drag starts, "action copy"
 * or "action none" whenever the target under the pointer accepts or
 * refuses, and "end" or "failed" when the drag is over. */
#include <stdio.h>

#include <gtk/gtk.h>

static char** uris;
static GdkDragAction lastAction;

static void report(const char* line) {
    printf("%s\n", line);
    fflush(stdout);
}

/* GTK signals no status change to the source, so the context is polled. */
static gboolean watchAction(gpointer data) {
    GdkDragContext* context = GDK_DRAG_CONTEXT(data);
    GdkDragAction action = gdk_drag_context_get_selected_action(context);
    if (action != lastAction) {
        lastAction = action;
        report(action ? "action copy" : "action none");
    }
    return G_SOURCE_CONTINUE;
}

static guint watch;

static void onBegin(GtkWidget* widget, GdkDragContext* context, gpointer data) {
    lastAction = 0;
    report("begin");
    watch = g_timeout_add_full(G_PRIORITY_DEFAULT, 10, watchAction, g_object_ref(context),
                               g_object_unref);
}

static void onDataGet(GtkWidget* widget, GdkDragContext* context, GtkSelectionData* data,
                      guint info, guint time, gpointer user) {
    gtk_selection_data_set_uris(data, uris);
}

static gboolean onFailed(GtkWidget* widget, GdkDragContext* context, GtkDragResult result,
                         gpointer data) {
    report("failed");
    return TRUE; /* no animation of the icon sliding back */
}

static void onEnd(GtkWidget* widget, GdkDragContext* context, gpointer data) {
    if (watch) {
        g_source_remove(watch);
        watch = 0;
    }
    report("end");
}

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc < 3) {
        fprintf(stderr, "usage: file_drag_source TITLE URI...\n");
        return 2;
    }
    uris = argv + 2;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), argv[1]);
    gtk_window_set_default_size(GTK_WINDOW(window), 120, 120);
    gtk_window_move(GTK_WINDOW(window), 600, 100);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, NULL, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(area);
    g_signal_connect(area, "drag-begin", G_CALLBACK(onBegin), NULL);
    g_signal_connect(area, "drag-data-get", G_CALLBACK(onDataGet), NULL);
    g_signal_connect(area, "drag-failed", G_CALLBACK(onFailed), NULL);
    g_signal_connect(area, "drag-end", G_CALLBACK(onEnd), NULL);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
