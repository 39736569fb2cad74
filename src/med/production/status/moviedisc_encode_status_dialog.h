// med/production/status/moviedisc_encode_status_dialog.h: the disc production dialog:
// runs the disc creator on a thread of its own while it shows phases, progress,
// remaining time and the movie's pictures, then erases and burns the disc.
// The thread, its listener bridge and the events live in
// moviedisc_encode_thread.cpp and moviedisc_encode_status_events.cpp.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/timer.h>

#include "med_production_export.h"
#include "peru/p.h"

class wxButton;
class wxGauge;
class wxStaticText;

namespace brm::discmenuxml {
class CContent;
}
namespace brm::filesystem {
class IDiscCreator;
}
namespace graphics::components {
class CAnimationControl;
}
namespace peru {
class ISignal;
}
namespace peru::win32 {
class CTaskbarList;
}

namespace med {

class CSkinManager;
class IAnvilHandler;

/// Made hidden by the produce command, which calls `runDiscProduction` once
/// and destroys it afterwards. GUI thread only, except `isAborted` and
/// `AddPendingEvent` (any thread). Other windows are disabled during the
/// run. The creator's errors pass out of `runDiscProduction` with their own
/// type; the temporary folders of the run are removed in every case.
class MED_PRODUCTION_EXPORT CMoviediscEncodeStatusDialog : public wxDialog {
public:
    class CMoviediscImageEvent;
    class CMovieDiscProgressEvent;
    class CEncodeThread;
    class CDiscCreatorListenerBridge;

    /// Event ids; every event is a `wxCommandEvent` of type `wxEVT_NULL`.
    static constexpr int kImageEventId = 6261;
    static constexpr int kShowEventId = 6262;
    static constexpr int kProgressEventId = 6263;
    static constexpr int kRemainingTimeTimerId = 6259;

    /// Makes the creator of a Blu-ray (true) or DVD disc.
    using TCreatorFactory = std::function<peru::P<brm::filesystem::IDiscCreator>(bool bluray)>;
    /// Shows a message box (text, caption, wxMessageDialog style) and answers its button id.
    using TMessageBox = std::function<int(const wxString&, const wxString&, long)>;

    /// Raises `CError` (kMissingResource) when the layout
    /// "med.MoviediscEncodeStatusDialog" is not loaded. Null `skins` and
    /// `handler` mean the application's.
    explicit CMoviediscEncodeStatusDialog(wxWindow* parent, CSkinManager* skins = nullptr,
                                          IAnvilHandler* handler = nullptr);
    ~CMoviediscEncodeStatusDialog() override;

    /// Produces the disc into a temporary folder, erases a used rewritable
    /// disc, burns and waits for "&Close". True when the disc was burnt. A Blu-ray
    /// that cannot fit even at the lowest quality is refused before it is encoded, and
    /// any produced tree larger than the disc before the disc is erased or written; a
    /// message box says by how much. Abort stops the encoding at once and, once asked
    /// and answered Yes, the erase or the write until the disc is being finished.
    bool runDiscProduction(int32_t drive, double speed,
                           const peru::P<brm::discmenuxml::CContent>& content,
                           const wxString& label, bool bluray);

    /// 0 idle, 1 encoding, 2 preparing, 3 writing, 4 burnt, 5 failed, 6 erasing.
    void setPhase(int phase);
    bool isAborted() const { return m_aborted.load(); }
    bool ProcessEvent(wxEvent& event) override;

    void setCreatorFactoryForTesting(TCreatorFactory factory) { m_creatorFactory = factory; }
    void setMessageBoxForTesting(TMessageBox messageBox) { m_messageBox = messageBox; }
    /// Called at the end of each wait step of the run (GUI thread).
    void setWaitHookForTesting(std::function<void()> hook) { m_waitHook = hook; }
    /// As if the remaining-time timer had fired.
    void enableRemainingTimeForTesting() { m_remainingTimeEnabled = true; }
    int getPhaseForTesting() const { return m_phase; }
    /// The animation names the three steps show ("" for a picture).
    const wxString& getStepAnimationForTesting(int step) const { return m_stepNames[step]; }

private:
    void onAbortButton(wxCommandEvent& event);
    void onRemainingTimeTimer(wxTimerEvent& event);
    void onBurnProgress(wxEvent& event);
    void onBurnStarted(wxEvent& event);
    void onBurnFinished(wxEvent& event);
    /// During an erase or write: asks whether to stop, saying what is lost, and stops it
    /// on Yes.
    void askToStopWriting();
    /// Tells that the disc needs `needed` bytes but holds `holds`; the run then fails.
    void refuseTooSmall(uint64_t needed, uint64_t holds);
    /// Turns Abort into "&Close" and waits for it; answers `result`.
    bool closeWhenAsked(bool result);

    void setStepAnimation(int step, const wxString& name);
    void showProgress(double fraction, double remainingSeconds);
    void showPicture(const CMoviediscImageEvent& event);
    /// Sets the label and lays out its parent when the text changed.
    static void setLabelIfChanged(wxStaticText* label, const wxString& text);
    /// Dispatches pending events until `m_burnDone` is set, waiting on it
    /// at most 100 ms at a time.
    void waitForBurnDone();
    void dispatchAndHook();

    graphics::components::CAnimationControl* m_steps[3] = {};
    wxString m_stepNames[3];
    wxGauge* m_progressBar = nullptr;
    wxStaticText* m_progressLabel = nullptr;
    wxStaticText* m_messageLabel = nullptr;
    wxStaticText* m_timeLabel = nullptr;
    wxButton* m_abortButton = nullptr;
    CSkinManager* m_skins;
    IAnvilHandler* m_handler;
    peru::P<peru::ISignal> m_burnDone;
    peru::P<peru::win32::CTaskbarList> m_taskbar;
    wxTimer m_remainingTimeTimer;
    TCreatorFactory m_creatorFactory;
    std::function<void()> m_waitHook;
    TMessageBox m_messageBox;

    // Read by the encode thread through the bridge.
    std::atomic<bool> m_aborted{false};
    // Set by the bridge when it posts a picture, cleared once it is shown:
    // pictures that come faster than the dialog shows them are not copied.
    std::atomic<bool> m_picturePending{false};
    bool m_burnFailed = false;
    bool m_erasing = false;
    // An erase or write runs; the disc was erased for this run; the write is past the
    // point where it can be stopped.
    bool m_writing = false;
    bool m_erased = false;
    bool m_finishing = false;
    bool m_closing = false;
    bool m_remainingTimeEnabled = false;
    int m_phase = 0;
    bool m_pictureWarned = false;
};

}  // namespace med
