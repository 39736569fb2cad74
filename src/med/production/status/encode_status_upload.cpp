// med/production/status/encode_status_upload.cpp: the upload after a file production: a
// detached thread talks to the portal while the GUI thread animates the preview and
// dispatches the progress events; the login window is opened on the GUI thread.
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>
#include <wx/tokenzr.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/animation_painter.h"
#include "graphics/components/image_display.h"
#include "med/core/localize.h"
#include "med/production/status/encode_status_dialog.h"
#include "med/production/status/i_portal_uploader.h"
#include "med/production/status/upload_status_event.h"
#include "med/production/status/youtube_portal_uploader.h"
#include "med/production/wizard/portal_login.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "peru/file_system_manager.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"
#include "peru/mutex_factory.h"
#include "peru/tick_count.h"

namespace med {

namespace {

// The portal's callback ids of the OAuth2 client values.
enum EPortalValue : int32_t {
    kClientId = 100,
    kClientSecret = 101,
    kRedirectPage = 102,
    kScope = 103,
};

/// The comma-separated keywords: an empty piece between two commas is kept, a
/// trailing empty piece is not, nothing is trimmed.
std::vector<wxString> splitKeywords(const wxString& keywords) {
    std::vector<wxString> pieces;
    wxStringTokenizer tokens(keywords, ",");
    while (tokens.HasMoreTokens())
        pieces.push_back(tokens.GetNextToken());
    return pieces;
}

}  // namespace

/// What the upload thread hands back; the GUI thread reads it after `done` is set.
struct SFileUploadResult {
    bool succeeded = false;
    bool failed = false;
    wxString address;
    wxString errorType;
    wxString errorText;
};

/// Turns the portal's progress into upload status events; stops the upload once the
/// user aborted. Called on the upload thread.
class CEncodeStatusDialog::CPortalListenerBridge : public peru::CObject,
                                                   public virtual IPortalUploadListener {
public:
    explicit CPortalListenerBridge(CEncodeStatusDialog* dialog) : m_dialog(dialog) {}
    static peru::P<CPortalListenerBridge> create(CEncodeStatusDialog* dialog) {
        return peru::newObject<CPortalListenerBridge>(dialog);
    }

    bool onProgress(int64_t totalBytes, int64_t sentBytes, int64_t bytesPerSecond) override {
        const double fraction = totalBytes > 0 ? double(sentBytes) / double(totalBytes) : 0.0;
        // AddPendingEvent is the toolkit's thread-safe way into the GUI thread.
        m_dialog->AddPendingEvent(CUpdateUploadStatusEvent(double(bytesPerSecond), fraction));
        return !m_dialog->isAborted();
    }

private:
    CEncodeStatusDialog* m_dialog;
};

/// One upload on its own thread; the results are written before `done` is set. The
/// thread is joined, so nothing of it outlives the upload phase.
class CEncodeStatusDialog::CFileUploadThread : public wxThread {
public:
    CFileUploadThread(peru::P<peru::ISignal> done, CEncodeStatusDialog* dialog,
                      peru::P<IPortalUploader> portal, const SPortalClient& client,
                      const peru::IURI& file, const SUploadRequest& request,
                      SFileUploadResult* result)
        : wxThread(wxTHREAD_JOINABLE), m_done(std::move(done)), m_dialog(dialog),
          m_portal(std::move(portal)), m_client(client), m_file(file.clone()), m_request(request),
          m_result(result) {}

    ExitCode Entry() override {
        try {
            if (!m_portal)
                throw std::runtime_error("no video portal");
            m_portal->addListener(CPortalListenerBridge::create(m_dialog));
            m_portal->setCallbackValue(kScope, m_client.scope);
            m_portal->setCallbackValue(kClientId, m_client.clientId);
            m_portal->setCallbackValue(kClientSecret, m_client.clientSecret);
            m_portal->setCallbackValue(kRedirectPage, m_client.redirectPage);
            if (authorizeOnGuiThread()) {
                const wxString address =
                    m_portal->upload(*m_file, m_request.title, m_request.description,
                                     splitKeywords(m_request.keywords));
                if (!address.empty()) {
                    m_result->succeeded = true;
                    m_result->address = address;
                } else {
                    m_result->failed = true;
                    m_result->errorType = "Error during upload";
                }
            }
            m_portal = nullptr;
        } catch (...) {
            // Whatever the portal raised, the user learns only that the upload failed;
            // its text could hold the client's values, so it is not kept.
            m_result->failed = true;
            m_result->errorType = "Error";
            m_result->errorText = "unkown error while uploading to service";
        }
        m_portal = nullptr;
        m_done->set();
        return 0;
    }

private:
    /// The login window belongs to the GUI thread, which dispatches events while it
    /// waits for `done`; this thread waits for the answer.
    bool authorizeOnGuiThread() {
        struct SAnswer {
            peru::P<peru::ISignal> ready = peru::createSignal();
            bool authorized = false;
            std::exception_ptr error;
        };
        auto answer = std::make_shared<SAnswer>();
        peru::P<IPortalUploader> portal = m_portal;
        m_dialog->CallAfter([answer, portal] {
            try {
                answer->authorized = portal->authorize(0);
            } catch (...) {
                answer->error = std::current_exception();
            }
            answer->ready->set();
        });
        answer->ready->wait(-1);
        if (answer->error)
            std::rethrow_exception(answer->error);
        return answer->authorized;
    }

    peru::P<peru::ISignal> m_done;
    CEncodeStatusDialog* m_dialog;
    peru::P<IPortalUploader> m_portal;
    SPortalClient m_client;
    peru::P<peru::IURI> m_file;
    SUploadRequest m_request;
    SFileUploadResult* m_result;
};

void CEncodeStatusDialog::runUpload(const peru::IURI& output, const SUploadRequest& request) {
    if (m_fileSize <= 0)
        m_fileSize = peru::getFileSystemManager()->getFileSize(&output);
    peru::P<peru::ISignal> done = peru::createSignal();
    SFileUploadResult result;
    const uint32_t start = peru::getTickCount();
    peru::P<IPortalUploader> portal =
        m_portalFactory ? m_portalFactory() : createRegisteredPortalUploader();
    auto* thread =
        new CFileUploadThread(done, this, portal, readPortalClient(), output, request, &result);
    portal = nullptr;
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        getMovieEditorApp()->logError("Type: Error\nText: the upload thread did not start");
        return;
    }

    peru::P<graphics::animation::CAnimation> animation =
        m_skins->getAnimation("fileuploadanimation.anm", 100);
    // A quarter of the animation's 100 ms frame delay per turn.
    const int delay = 100;
    m_preview->setImageSize(wxSize(200, 40));
    wxBitmap frame(200, 40);
    peru::P<graphics::animation::CAnimationPainter> painter =
        peru::newObject<graphics::animation::CAnimationPainter>();
    while (!done->wait(delay / 4)) {
        {
            wxMemoryDC dc(frame);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawRectangle(0, 0, 200, 40);
            if (animation)
                painter->paint(animation.get(), true, dc, graphics::SPoint(0, 0));
        }
        m_preview->setBitmap(frame);
        dispatchEvents();
    }
    thread->Wait();
    delete thread;
    // Status events posted just before the end are shown too.
    dispatchEvents();

    if (result.failed && !isAborted()) {
        getMovieEditorApp()->logError("Type: " + result.errorType + "\nText: " + result.errorText);
        // The production itself succeeded; the user learns that the upload did not.
        if (m_uploadFailedNotice)
            m_uploadFailedNotice();
        else
            wxMessageBox(localizeToWx("med.CEncodeStatusDialog.uploadfailed", "Upload failed"),
                         GetTitle(), wxOK | wxICON_ERROR, this);
    }
    if (result.succeeded && !result.failed) {
        m_uploadedUrl = result.address;
        const double seconds = double(peru::ticksBetween(start, peru::getTickCount())) / 1000.0;
        const double speed = double(m_fileSize) / 1024.0 / seconds;
        if (seconds > 0.0 && std::isfinite(speed) && speed > 0.0)
            getMovieEditorApp()->setLastAverageUploadSpeed(speed);
    }
}

void CEncodeStatusDialog::onUploadProgress(double speed, double fraction) {
    const double megabytes = double(m_fileSize) / 1024.0 / 1024.0;
    wxString text = localizeToWx("med.CEncodeStatusDialog.uploadprogress",
                                 "(%UPLOADED%mb of %FILESIZE%mb (%SPEED% kb/s))");
    text.Replace("%UPLOADED%", wxString::Format("%2.1f", megabytes * fraction));
    text.Replace("%FILESIZE%", wxString::Format("%2.1f", megabytes));
    text.Replace("%SPEED%",
                 std::abs(speed) < 1.0 ? wxString("-") : wxString::Format("%2.2f", speed / 1024.0));
    setPassLabel(3, text);
    m_startTime = 0;
    setProgress(m_productionWeight + fraction * (1.0 - m_productionWeight));
    const double minutes = (1.0 - fraction) * double(m_fileSize) / speed / 60.0;
    // An unknown speed (0) gives no estimate.
    const bool fits = std::isfinite(minutes) && minutes >= 0.0 && minutes < 2147483647.0;
    m_timeLabel->SetLabel(formatRemainingMinutes(fits ? int(minutes) : -1));
}

}  // namespace med
