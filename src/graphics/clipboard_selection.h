// graphics/clipboard_selection.h: the X11 CLIPBOARD selection as the process sees it,
// through GTK's clipboard: what its owner offers, kept and refreshed without waiting
// whenever the owner changes, and its data taken with a bounded wait. The toolkit's own
// questions wait up to 30 s for an owner that does not answer (a stopped or dying
// program), twice for text. The formats and data objects are clipboard.h's.
#pragma once

#include <chrono>
#include <memory>

#include <wx/dataobj.h>

namespace graphics {

/// Owned by `CClipboard`, one per process; made once the toolkit runs. Main thread only;
/// throws nothing. Answers and data arrive while the toolkit runs its events: the main
/// loop, or the wait of `ask` and `take`, which run only the toolkit's clipboard events
/// as the toolkit's own waits do.
class CClipboardSelection {
public:
    /// `bound`: the longest wait of `ask` and `take`.
    explicit CClipboardSelection(std::chrono::milliseconds bound);
    ~CClipboardSelection();
    CClipboardSelection(const CClipboardSelection&) = delete;
    CClipboardSelection& operator=(const CClipboardSelection&) = delete;

    /// Whether the owner's last answer offered `format`, its targets matched as the
    /// toolkit matches formats ("UTF8_STRING" and "text/plain;charset=utf-8" alike).
    /// Never waits; nothing before the first answer.
    bool offers(const wxDataFormat& format) const;
    /// Asks the owner now and keeps its answer; false, keeping the last one, when it has
    /// not answered within the bound.
    bool ask();
    /// Fills `data` in the first of its formats that the owner offers, asked now; false
    /// when it offers none of them or has not answered within the bound.
    bool take(wxDataObject& data);
    /// Keeps the formats of `data`, which this process has just made the clipboard's, as
    /// the answer: our own copies are known without asking.
    void keepOwn(const wxDataObject& data);
    /// Asks the owner without waiting; the answer is kept when it comes. Called on
    /// every change of owner.
    void refresh();

    /// The kept answer, shared with GTK's callbacks (clipboard_selection.cpp).
    struct SKept;

private:
    std::chrono::milliseconds m_bound;
    std::shared_ptr<SKept> m_kept;    // shared with the questions still under way
    unsigned long m_ownerChange = 0;  // the signal handler's id
};

}  // namespace graphics
