// med/status_frame.h: the editor's small progress window (title, status lines, a bar and
// an abort button), loaded from the layout "med.StatusFrame". The main window's own
// status frame builds on it.
#pragma once

#include <atomic>

#include <wx/frame.h>

#include "med_export.h"

class wxButton;
class wxCommandEvent;
class wxGauge;
class wxStaticText;

namespace med {

/// A top-level frame over its parent, 400 x 280 and centred on it. Made and destroyed by
/// its owner on the main thread; only `isAborted` may be read from other threads.
class MED_EXPORT CStatusFrame : public wxFrame {
public:
    /// animationFile names the animation the frame plays (kept for the main window's
    /// frame; this one shows none).
    CStatusFrame(wxWindow* parent, const wxString& animationFile);
    ~CStatusFrame() override;

    /// Shows current of total on the bar (total <= 0 leaves it empty).
    void setProgress(int current, int total);
    /// Set once the user pressed "AbortButton"; any thread.
    bool isAborted() const { return m_aborted.load(std::memory_order_relaxed); }
    /// The frame's title or its "StatusText2" line; lets pending events run.
    void setTitleText(const wxString& text);
    void setStatusText(const wxString& text);

    wxGauge* getProgressBarForTesting() const { return m_progressBar; }
    wxStaticText* getStatusText3ForTesting() const { return m_statusText3; }
    wxButton* getAbortButtonForTesting() const { return m_abortButton; }

protected:
    wxStaticText* statusText3() const { return m_statusText3; }

private:
    void onAbort(wxCommandEvent& event);

    wxStaticText* m_progressLabel = nullptr;
    wxStaticText* m_statusText2 = nullptr;
    wxStaticText* m_statusText3 = nullptr;
    wxGauge* m_progressBar = nullptr;
    wxButton* m_abortButton = nullptr;
    std::atomic<bool> m_aborted{false};
};

}  // namespace med
