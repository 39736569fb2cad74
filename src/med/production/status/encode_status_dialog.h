// med/production/status/encode_status_dialog.h: the progress dialog of a file production:
// runs the encoder on the GUI thread while the render worker reports, shows position,
// pass, remaining time and preview pictures, lets the user abort, and then uploads the
// file to the video portal when that was chosen (encode_status_upload.cpp).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <wx/dialog.h>

#include "med/production/status/i_encode_status_target.h"
#include "mge/i_graph_work_listener.h"
#include "peru/p.h"
#include "med_production_export.h"

class wxButton;
class wxGauge;
class wxStaticText;

namespace graphics::components {
class CImageDisplay;
}
namespace mge {
class IEncoder;
class IGraphBuilder;
}  // namespace mge
namespace peru {
class IURI;
}
namespace peru::win32 {
class CTaskbarList;
}

namespace med {

class CEncodeStatusSetPictureEvent;
class CSkinManager;
class IPortalUploader;

/// What the user asked to publish after the production.
struct SUploadRequest {
    /// The chosen format's "portaluploaderkey"; kept, not used.
    wxString portalKey;
    wxString title;
    wxString description;
    /// Comma-separated.
    wxString keywords;
};

/// Made hidden by the produce command, which calls `runProduction` once and destroys
/// it afterwards. GUI thread only, except `isAborted` (any thread). The main window
/// should be disabled during the run: events are dispatched inside it.
class MED_PRODUCTION_EXPORT CEncodeStatusDialog : public wxDialog,
                                                  public mge::IGraphWorkListener,
                                                  public IEncodeStatusTarget {
public:
    /// Makes the portal of one upload, on the GUI thread.
    using TPortalFactory = std::function<peru::P<IPortalUploader>()>;

    /// Raises `CError` (kMissingResource) when the layout "med.EncodeStatusDialog" is
    /// not loaded. `skins` null means the application's skin manager.
    explicit CEncodeStatusDialog(wxWindow* parent, CSkinManager* skins = nullptr);
    ~CEncodeStatusDialog() override;

    /// Runs `encoder` to its end and, after a successful run with `upload` set,
    /// uploads `output`. A failed or stopped run shows "encoding aborted" and waits
    /// for "&Close". Answers whether the encoder finished; the upload never changes it.
    bool runProduction(mge::IGraphBuilder& builder, mge::IEncoder& encoder,
                       const peru::IURI& output, int64_t expectedSize, bool twoPasses, bool upload,
                       const SUploadRequest& request);
    /// The uploaded video's address; empty unless an upload succeeded.
    wxString getUploadedUrl() const { return m_uploadedUrl; }
    bool isAborted() const override { return m_aborted.load(); }

    void postStatusEvent(const wxEvent& event) override { AddPendingEvent(event); }
    void onGraphWork(mge::IEncoder* encoder) override;
    bool onGraphShouldAbortProcessing() override { return isAborted(); }
    bool ProcessEvent(wxEvent& event) override;

    /// `fraction` of the whole bar (0 to 1).
    void setProgress(double fraction);
    /// 1 analysis, 2 creation, 3 upload followed by `extra`; single-pass runs show 1
    /// as 2. The label is only rewritten when its text changes.
    void setPassLabel(int pass, const wxString& extra);
    /// `fraction` is the encoded share, not weighted.
    void updateTimeEstimate(double fraction);
    /// Empty for n < 0.
    static wxString formatRemainingMinutes(int minutes);
    /// An upload status: bytes per second and the sent share.
    void onUploadProgress(double speed, double fraction);

    /// The produce command hands in the portal; without one the editor's portal
    /// (`createRegisteredPortalUploader`) is used, and without that an upload fails (logged).
    void setPortalFactory(TPortalFactory factory) { m_portalFactory = factory; }
    /// Replaces the "Upload failed" message box.
    void setUploadFailedNoticeForTesting(std::function<void()> notice) {
        m_uploadFailedNotice = notice;
    }
    /// Seconds of local time; the default reads the clock.
    void setClockForTesting(std::function<int64_t()> clock) { m_clock = clock; }
    void setFileSizeForTesting(int64_t bytes) { m_fileSize = bytes; }
    void setProductionWeightForTesting(double weight) { m_productionWeight = weight; }
    graphics::components::CImageDisplay* getPreviewForTesting() const { return m_preview; }

private:
    class CFileUploadThread;
    class CPortalListenerBridge;

    void onAbortButton(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void showPicture(const CEncodeStatusSetPictureEvent& event);
    /// Call inside a catch block: logs the error in flight; returns its first cause.
    wxString logRunError();
    /// The failed state; `cause` (empty after an abort) shown under the file line.
    void showAborted(const wxString& cause);
    /// Delivers what is queued for the GUI thread: toolkit events, posted events
    /// and calls handed over from other threads.
    static void dispatchEvents();
    /// The upload phase; in encode_status_upload.cpp.
    void runUpload(const peru::IURI& output, const SUploadRequest& request);

    graphics::components::CImageDisplay* m_preview = nullptr;
    wxGauge* m_progressBar = nullptr;
    wxStaticText* m_progressLabel = nullptr;
    wxStaticText* m_filenameLabel = nullptr;
    wxStaticText* m_timeLabel = nullptr;
    wxStaticText* m_passLabel = nullptr;
    wxButton* m_abortButton = nullptr;
    CSkinManager* m_skins;
    peru::P<peru::win32::CTaskbarList> m_taskbar;

    int64_t m_startTime = 0;
    int m_shownMinutes = -1;
    // Read by the upload thread's progress call-backs.
    std::atomic<bool> m_aborted{false};
    bool m_closing = false;
    bool m_twoPasses = true;
    double m_productionWeight = 1.0;
    int m_expectedUploadMinutes = 0;
    wxString m_uploadedUrl;
    int64_t m_fileSize = 0;
    TPortalFactory m_portalFactory;
    std::function<void()> m_uploadFailedNotice;
    std::function<int64_t()> m_clock;
};

}  // namespace med
