// graphics/clipboard_targets.cpp
#include "graphics/clipboard_targets.h"

#include <algorithm>
#include <thread>

#include <gtk/gtk.h>
#include <wx/evtloop.h>

namespace graphics {

namespace {

// Atoms are stored as plain numbers because the header declares no GDK type.
unsigned long atomValue(GdkAtom atom) { return reinterpret_cast<unsigned long>(atom); }

// GTK also calls this for a refusal, with a negative length. The list then stays empty but the
// question counts as answered, so `offers` need not wait out its limit.
void onSelectionReceived(GtkWidget*, GtkSelectionData* data, guint, gpointer self) {
    std::vector<unsigned long> targets;
    GdkAtom* atoms = nullptr;
    gint count = 0;
    if (data && gtk_selection_data_get_length(data) >= 0 &&
        gtk_selection_data_get_targets(data, &atoms, &count)) {
        for (gint i = 0; i < count; ++i)
            targets.push_back(atomValue(atoms[i]));
        g_free(atoms);
    }
    static_cast<CClipboardTargets*>(self)->takeAnswer(targets, true);
}

}  // namespace

CClipboardTargets::CClipboardTargets() : m_widget(gtk_invisible_new()) {
    // This reference keeps the pointer valid after gtk_widget_destroy in the destructor, until the
    // final unref.
    g_object_ref_sink(m_widget);
    gtk_widget_realize(m_widget);
    g_signal_connect(m_widget, "selection-received", G_CALLBACK(&onSelectionReceived), this);
}

CClipboardTargets::~CClipboardTargets() {
    // Disconnected first, so that no answer can call into an object being destroyed.
    g_signal_handlers_disconnect_by_data(m_widget, this);
    gtk_widget_destroy(m_widget);
    g_object_unref(m_widget);
}

void CClipboardTargets::takeAnswer(const std::vector<unsigned long>& targets, bool answered) {
    m_targets = targets;
    m_answered = answered;
}

bool CClipboardTargets::offers(const wxDataFormat& format, std::chrono::milliseconds limit) {
    // The wait below runs events, whose handlers may ask again; a nested question would clear the
    // targets and the flag the outer one is waiting on.
    if (m_asking)
        return false;
    m_asking = true;
    m_answered = false;
    m_targets.clear();
    bool asked = gtk_selection_convert(m_widget, GDK_SELECTION_CLIPBOARD,
                                       gdk_atom_intern_static_string("TARGETS"),
                                       GDK_CURRENT_TIME);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (asked && !m_answered && std::chrono::steady_clock::now() < deadline) {
        // Without an active event loop GTK's context is stepped directly, and without blocking, so
        // that the deadline is still checked.
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_CLIPBOARD);
        else
            g_main_context_iteration(nullptr, FALSE);
        if (!m_answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The question is dropped, so that a late answer finds none and the next one can go.
    if (asked && !m_answered)
        gtk_selection_remove_all(m_widget);
    m_asking = false;
    if (!m_answered)
        return false;
    const auto offered = [&](GdkAtom atom) {
        return std::find(m_targets.begin(), m_targets.end(), atomValue(atom)) != m_targets.end();
    };
    if (offered(format.GetFormatId()))
        return true;
    // An owner that offers only STRING thus gives true for Unicode text but false for a bitmap.
    return format == wxDataFormat(wxDF_UNICODETEXT) &&
           offered(gdk_atom_intern_static_string("STRING"));
}

}  // namespace graphics
