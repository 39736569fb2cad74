// graphics/clipboard_selection.cpp
#include "graphics/clipboard_selection.h"

#include <string>
#include <thread>
#include <vector>

#include <gtk/gtk.h>
#include <wx/evtloop.h>

namespace graphics {

struct CClipboardSelection::SKept {
    GtkClipboard* clipboard = nullptr;  // null without a display: nothing is offered
    std::vector<GdkAtom> targets;
    /// The number of the newest question: answers to older ones, and to those asked
    /// before our own copy, are of an earlier owner and are dropped.
    unsigned long asked = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

struct SAnswer {
    bool answered = false;
    bool got = false;
    std::string bytes;
    std::vector<GdkAtom> targets;
};

/// One question under way; GTK's callback deletes it, also long after a bounded wait
/// has given up on it.
struct SQuestion {
    std::shared_ptr<SAnswer> answer = std::make_shared<SAnswer>();
    /// Set for a question of the targets, whose answer becomes the kept one.
    std::shared_ptr<CClipboardSelection::SKept> kept;
    unsigned long number = 0;
};

void onAnswer(GtkClipboard*, GtkSelectionData* selection, gpointer data) {
    std::unique_ptr<SQuestion> question(static_cast<SQuestion*>(data));
    SAnswer& answer = *question->answer;
    answer.answered = true;
    // A refusal, an owner that went away and GTK's own time-out all come as no data.
    if (!selection || gtk_selection_data_get_length(selection) <= 0)
        answer.got = false;
    else if (!question->kept) {
        answer.bytes.assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(selection)),
                            size_t(gtk_selection_data_get_length(selection)));
        answer.got = true;
    } else {
        GdkAtom* atoms = nullptr;
        gint count = 0;
        if (gtk_selection_data_get_targets(selection, &atoms, &count)) {
            answer.targets.assign(atoms, atoms + count);
            answer.got = true;
            g_free(atoms);
        }
    }
    if (question->kept && question->number == question->kept->asked)
        question->kept->targets = answer.targets;
}

/// Asks the owner for `target`; the answer comes through the toolkit's events.
std::shared_ptr<SAnswer> request(GtkClipboard* clipboard, GdkAtom target,
                                 std::unique_ptr<SQuestion> question) {
    std::shared_ptr<SAnswer> answer = question->answer;
    // GTK answers at once when this process owns the clipboard.
    gtk_clipboard_request_contents(clipboard, target, &onAnswer, question.release());
    return answer;
}

/// Asks for the targets, bypassing GTK's cache of them, which only the owner-change
/// event clears: our own copy would be answered with the previous owner's targets.
std::shared_ptr<SAnswer> requestTargets(const std::shared_ptr<CClipboardSelection::SKept>& kept) {
    auto question = std::make_unique<SQuestion>();
    question->kept = kept;
    question->number = ++kept->asked;
    return request(kept->clipboard, gdk_atom_intern_static_string("TARGETS"), std::move(question));
}

/// Runs the toolkit's clipboard events until the answer came or `deadline` passed.
bool waitFor(const SAnswer& answer, Clock::time_point deadline) {
    // A caller before the main loop, or a test that runs none, gets a passing loop,
    // as the toolkit's own wait makes.
    wxEventLoopGuarantor loop;
    while (!answer.answered && Clock::now() < deadline) {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_CLIPBOARD);
        if (!answer.answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answer.answered;
}

GdkAtom matching(const std::vector<GdkAtom>& targets, const wxDataFormat& format) {
    for (GdkAtom target : targets)
        if (wxDataFormat(target) == format)
            return target;
    return nullptr;
}

std::vector<wxDataFormat> formatsOf(const wxDataObject& data, wxDataObject::Direction direction) {
    std::vector<wxDataFormat> formats(data.GetFormatCount(direction));
    if (!formats.empty())
        data.GetAllFormats(formats.data(), direction);
    return formats;
}

/// The owner's answer of what it offers, asked now; null when it has not answered by
/// `deadline` (or there is no display).
std::shared_ptr<SAnswer> askUntil(const std::shared_ptr<CClipboardSelection::SKept>& kept,
                                  Clock::time_point deadline) {
    if (!kept->clipboard)
        return nullptr;
    std::shared_ptr<SAnswer> answer = requestTargets(kept);
    return waitFor(*answer, deadline) ? answer : nullptr;
}

void onOwnerChange(GtkClipboard*, GdkEvent*, gpointer self) {
    static_cast<CClipboardSelection*>(self)->refresh();
}

}  // namespace

CClipboardSelection::CClipboardSelection(std::chrono::milliseconds bound)
    : m_bound(bound), m_kept(std::make_shared<SKept>()) {
    if (!gdk_display_get_default())
        return;
    // Held, so that the handler can still be taken off at the end of the process.
    m_kept->clipboard = GTK_CLIPBOARD(g_object_ref(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD)));
    // After GTK's own handler, which forgets what the earlier owner offered.
    m_ownerChange =
        g_signal_connect_after(m_kept->clipboard, "owner-change", G_CALLBACK(&onOwnerChange), this);
    refresh();
}

CClipboardSelection::~CClipboardSelection() {
    if (!m_kept->clipboard)
        return;
    g_signal_handler_disconnect(m_kept->clipboard, m_ownerChange);
    g_object_unref(m_kept->clipboard);
    // Questions still under way keep the answer alive and drop theirs into it.
}

bool CClipboardSelection::offers(const wxDataFormat& format) const {
    return matching(m_kept->targets, format) != nullptr;
}

void CClipboardSelection::refresh() {
    if (m_kept->clipboard)
        requestTargets(m_kept);
}

bool CClipboardSelection::ask() { return askUntil(m_kept, Clock::now() + m_bound) != nullptr; }

bool CClipboardSelection::take(wxDataObject& data) {
    const Clock::time_point deadline = Clock::now() + m_bound;
    const std::shared_ptr<SAnswer> offered = askUntil(m_kept, deadline);
    if (!offered)
        return false;
    for (const wxDataFormat& format : formatsOf(data, wxDataObject::Set)) {
        const GdkAtom target = matching(offered->targets, format);
        if (!target)
            continue;
        std::shared_ptr<SAnswer> answer =
            request(m_kept->clipboard, target, std::make_unique<SQuestion>());
        if (!waitFor(*answer, deadline))
            return false;
        if (answer->got &&
            data.SetData(wxDataFormat(target), answer->bytes.size(), answer->bytes.data()))
            return true;
    }
    return false;
}

void CClipboardSelection::keepOwn(const wxDataObject& data) {
    m_kept->targets.clear();
    for (const wxDataFormat& format : formatsOf(data, wxDataObject::Get))
        m_kept->targets.push_back(format.GetFormatId());
    ++m_kept->asked;
}

}  // namespace graphics
