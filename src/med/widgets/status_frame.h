// med/widgets/status_frame.h: the editor's progress window (busy animation, title, a bar with
// its "3 of 10 (30%)" label, a status line and an abort button), loaded from the
// layout "med.StatusFrame". The main window's own status frame builds on it; the
// hand-over of a worker's result is state_result_signal.h. The task bar progress
// of the original has no counterpart here.
#pragma once

#include <atomic>

#include <wx/event.h>
#include <wx/frame.h>

#include "med_export.h"

class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxGauge;
class wxStaticText;

namespace graphics::components {
class CAnimationControl;
}

namespace med {

class CSkinManager;

/// A top-level frame over its parent, 400 x 280 and centred on it. Made and destroyed by
/// its owner on the main thread. `setProgress`, `setTitleText` and `setStatusText` may be
/// called from any thread: off the main thread they are queued as events and applied
/// when the main thread dispatches them. `isAborted` may be read anywhere. The user
/// cannot close it. Raises `CError` 4 when the layout is missing.
class MED_EXPORT CStatusFrame : public wxFrame {
public:
    /// animationFile names the animation the frame plays, taken from `skins` (none
    /// without a skin manager).
    CStatusFrame(wxWindow* parent, const wxString& animationFile, CSkinManager* skins = nullptr);
    ~CStatusFrame() override;

    /// Shows current of total on the bar and in the label; total <= 0 lets the bar
    /// pulse with an empty label.
    void setProgress(int current, int total);
    /// Set once the user pressed "AbortButton"; any thread.
    bool isAborted() const { return m_aborted.load(std::memory_order_relaxed); }
    /// The frame's title or its "StatusText2" line; on the main thread pending events
    /// are dispatched afterwards.
    void setTitleText(const wxString& text);
    void setStatusText(const wxString& text);
    /// Keeps the progress label empty.
    void setProgressLabelHidden(bool hidden) { m_progressLabelHidden = hidden; }

    wxGauge* getProgressBarForTesting() const { return m_progressBar; }
    wxStaticText* getProgressLabelForTesting() const { return m_progressLabel; }
    wxStaticText* getStatusText2ForTesting() const { return m_statusText2; }
    wxStaticText* getStatusText3ForTesting() const { return m_statusText3; }
    wxButton* getAbortButtonForTesting() const { return m_abortButton; }
    graphics::components::CAnimationControl* getAnimationForTesting() const {
        return m_animation;
    }

protected:
    wxStaticText* statusText3() const { return m_statusText3; }

private:
    enum class EUpdate { kProgress, kTitle, kText };
    void applyProgress(int current, int total);
    void onAbort(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onQueuedUpdate(wxThreadEvent& event);

    wxStaticText* m_progressLabel = nullptr;
    wxStaticText* m_statusText2 = nullptr;
    wxStaticText* m_statusText3 = nullptr;
    wxGauge* m_progressBar = nullptr;
    wxButton* m_abortButton = nullptr;
    graphics::components::CAnimationControl* m_animation = nullptr;
    bool m_progressLabelHidden = false;
    std::atomic<bool> m_aborted{false};
};

/// "%CURRENTFILE% of %FILECOUNT% (%PERCENTDONE%%)" with the three numbers; the percent
/// is truncated toward zero.
MED_EXPORT wxString statusProgressLabel(int current, int total);

}  // namespace med
