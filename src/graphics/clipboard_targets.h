// graphics/clipboard_targets.h: asks the owner of the X11 CLIPBOARD selection which
// forms it offers, waiting a bounded time. The toolkit's own question waits up to 30 s
// for an owner that does not answer (a busy or stopped program), twice for text.
#pragma once

#include <chrono>
#include <vector>

#include <wx/dataobj.h>

typedef struct _GtkWidget GtkWidget;

namespace graphics {

/// The questions of one process, asked through a hidden widget of its own that it makes
/// and destroys. Owned by `CClipboard`. Main thread only; throws nothing.
class CClipboardTargets {
public:
    CClipboardTargets();
    ~CClipboardTargets();
    CClipboardTargets(const CClipboardTargets&) = delete;
    CClipboardTargets& operator=(const CClipboardTargets&) = delete;

    /// Whether the clipboard offers `format` (a STRING also counts for Unicode text, as
    /// the toolkit takes either). An owner that has not answered within `limit` offers
    /// nothing, and its late answer is dropped. Runs the toolkit's clipboard events only
    /// meanwhile, as the toolkit's own wait does; a question asked during that wait is
    /// answered with false.
    bool offers(const wxDataFormat& format,
                std::chrono::milliseconds limit = std::chrono::seconds(3));

    /// GTK's callback for the answer; not for other callers.
    void takeAnswer(const std::vector<unsigned long>& targets, bool answered);

private:
    GtkWidget* m_widget;
    bool m_asking = false;
    bool m_answered = false;
    std::vector<unsigned long> m_targets;  // GdkAtom values
};

}  // namespace graphics
