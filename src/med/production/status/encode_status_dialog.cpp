// med/production/status/encode_status_dialog.cpp: the file production dialog's run, events,
// progress, pass and remaining-time texts.
#include "med/production/status/encode_status_dialog.h"

#include <cmath>
#include <limits>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/image_display.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/production/status/encode_status_events.h"
#include "med/production/status/error_entries.h"
#include "med/production/status/upload_status_event.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"
#include "mge/i_encoder.h"
#include "mge/i_graph_builder.h"
#include "peru/i_uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/taskbar_list.h"
#include "peru/wxutil/pending_events.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Drives a file production from the GUI thread: runProduction calls the encoder and blocks until
// it returns, while onGraphWork shows the dialog and pumps the event queue so that the window
// stays alive. Position, picture and upload events arrive through ProcessEvent, which turns them
// into bar, label and preview updates. The abort button merely sets a flag that the run polls. A
// successful run may go on to the upload; a failed or stopped one ends in showAborted, which waits
// modally for the user.
const char* const kStatusLayoutName = "med.EncodeStatusDialog";
// Skin colour behind the preview pictures.
constexpr int kPreviewBackgroundColour = 11;
// KiB per second assumed for the first upload, before one was measured.
constexpr double kDefaultUploadSpeed = 14.0;
// The remaining time is not guessed during the first half minute.
constexpr int64_t kEstimateDelaySeconds = 30;
// Pixels at which a failure's cause wraps: the width of the progress bar.
constexpr int kCauseWrapWidth = 400;

// Any pass number other than 1 to 3 gives an empty text, which blanks the label rather than
// failing.
wxString passText(int pass) {
    switch (pass) {
    case 1:
        return localizeToWx("med.CEncodeStatusDialog.firstpass", "(Analyzing video)");
    case 2:
        return localizeToWx("med.CEncodeStatusDialog.secondpass", "(Creating video)");
    case 3:
        return localizeToWx("med.CEncodeStatusDialog.uploading", "(Uploading video)");
    default:
        return wxString();
    }
}

}  // namespace

// The base class is default-constructed, and LoadDialog then creates the window from the layout.
// Nothing may look up a control before that call has succeeded. The window is not shown here; the
// first onGraphWork does that.
CEncodeStatusDialog::CEncodeStatusDialog(wxWindow* parent, CSkinManager* skins)
    : m_skins(skins), m_clock([] { return int64_t(wxGetLocalTime()); }) {
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kStatusLayoutName))
        throw CError(kMissingResource, wxString(kStatusLayoutName));
    // The fallback has to be settled before the preview asks for its background colour below.
    if (!m_skins)
        m_skins = getSkinManager().get();

    wxPanel* previewPanel = requireControl<wxPanel>(*this, kStatusLayoutName, "PreviewPanel");
    // The panel is the parent window and so destroys the preview; the member is only a borrowed
    // pointer, as are the other control pointers.
    m_preview = new graphics::components::CImageDisplay(previewPanel);
    m_preview->setBackground(m_skins->getColour(kPreviewBackgroundColour));
    m_preview->SetSize(-1, -1);
    previewPanel->GetSizer()->Add(m_preview, 1, wxEXPAND);

    m_progressBar = requireControl<wxGauge>(*this, kStatusLayoutName, "ProgressBar");
    m_progressLabel = requireControl<wxStaticText>(*this, kStatusLayoutName, "ProgressLabel");
    m_filenameLabel = requireControl<wxStaticText>(*this, kStatusLayoutName, "FilenameLabel");
    m_timeLabel = requireControl<wxStaticText>(*this, kStatusLayoutName, "TimeestimationLabel");
    m_passLabel = requireControl<wxStaticText>(*this, kStatusLayoutName, "PassLabel");
    m_abortButton = requireControl<wxButton>(*this, kStatusLayoutName, "AbortButton");
    m_abortButton->Bind(wxEVT_BUTTON, &CEncodeStatusDialog::onAbortButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &CEncodeStatusDialog::onClose, this);

    if (parent)
        centreOver(parent, this);
    else
        CentreOnScreen();
    m_taskbar = peru::newObject<peru::win32::CTaskbarList>(nullptr);
    Layout();
}

CEncodeStatusDialog::~CEncodeStatusDialog() = default;

// Order matters here: labels and weights are set before the encoder starts, because events
// dispatched inside the run already read them. The upload comes before the clean-up, and the
// output file is deleted only when the encoder itself did not succeed.
bool CEncodeStatusDialog::runProduction(mge::IGraphBuilder& builder, mge::IEncoder& encoder,
                                        const peru::IURI& output, int64_t expectedSize,
                                        bool twoPasses, bool upload,
                                        const SUploadRequest& request) {
    wxString fileLabel =
        localizeToWx("med.CEncodeStatusDialog.filelabel", "Creating file \"%FILENAME%\"");
    fileLabel.Replace("%FILENAME%", wxutil::toWxString(peru::uriToPathViaSystem(
                                        &output, peru::kUriToPathFallback)));
    m_filenameLabel->SetLabel(fileLabel);
    m_timeLabel->SetLabel(wxString());
    m_progressLabel->SetLabel(wxString());
    // Known before the first label, so that a single pass never shows the analysis.
    m_twoPasses = twoPasses;
    setPassLabel(1, wxString());

    if (upload) {
        // Written as a negated comparison so that a NaN is replaced by the default as well as zero
        // or a negative speed.
        double speed = getMovieEditorApp()->getLastAverageUploadSpeed();
        if (!(speed > 0.0))
            speed = kDefaultUploadSpeed;
        // Bytes to KiB, to seconds, to whole minutes, rounded down: 104857600 bytes are 102400
        // KiB, at 14 KiB per second about 7314 seconds, hence 121 minutes. updateTimeEstimate adds
        // this to the encoder's own remaining time.
        m_expectedUploadMinutes = int(double(expectedSize) / 1024.0 / speed / 60.0);
        // Encoding fills the first 40 percent of the bar and the upload the rest, so a
        // half-encoded file shows 20 percent. Without an upload the encoder has the whole bar.
        m_productionWeight = 0.4;
    } else {
        m_productionWeight = 1.0;
    }

    // Events are dispatched inside the run: the other windows stay disabled so that
    // nothing in them can start a second production meanwhile.
    wxWindowDisabler otherWindowsOff(this);
    bool success = false;
    wxString cause;
    try {
        // A plain false, as opposed to an exception, leaves the cause empty, so showAborted then
        // gives no reason.
        success = encoder.run(this);
    } catch (...) {
        cause = logRunError();
        success = false;
    }
    // Zero means that no time measurement is running; the next position event would start a new
    // one.
    m_startTime = 0;

    if (success && upload)
        runUpload(output, request);
    // First-pass files are removed after success and failure alike. A failed upload does not reach
    // the branch below, since success still holds the encoder's result, so the finished file
    // stays.
    builder.deleteFirstPassFiles();
    if (!success) {
        builder.deleteOutputFiles();
        showAborted(cause);
    }
    return success;
}

// Relies on an exception being in flight, so it works only when called from a catch handler. Each
// line of the report goes to the application's error or info log, according to its flag.
wxString CEncodeStatusDialog::logRunError() {
    CMovieEditorApp* app = getMovieEditorApp().get();
    return writeCurrentError([app](bool isError, const wxString& text) {
               if (isError)
                   app->logError(text);
               else
                   app->logInfo(text);
           })
        .cause;
}

// Reuses the same window for the failed state. The button may have been disabled by an abort, so
// it is enabled again before the modal wait; otherwise the user could not leave, as onClose vetoes
// the window's own close.
void CEncodeStatusDialog::showAborted(const wxString& cause) {
    m_progressBar->SetValue(m_progressBar->GetRange());
    m_progressLabel->SetLabel(wxString());
    m_filenameLabel->SetLabel(
        localizeToWx("med.CEncodeStatusDialog.encodingaborted", "encoding aborted"));
    m_timeLabel->SetLabel(wxString());
    // The failure's first cause, so that the person need not read the log.
    m_passLabel->SetLabel(cause);
    m_passLabel->Wrap(kCauseWrapWidth);
    Layout();
    m_abortButton->Enable();
    m_abortButton->SetLabel(localizeToWx("med.CEncodeStatusDialog.closebutton", "&Close"));
    // Must be set before ShowModal, because from here on the button has to end the modal loop
    // instead of requesting an abort.
    m_closing = true;
    ShowModal();
    m_taskbar->clearProgress();
}

// Called during the run, in which control does not return to the main loop. Without the dispatch
// here neither the progress events nor a click on the abort button would be handled until the
// encoder had finished.
void CEncodeStatusDialog::onGraphWork(mge::IEncoder*) {
    if (!IsShown())
        Show();
    dispatchEvents();
}

void CEncodeStatusDialog::dispatchEvents() {
    wxutil::dispatchPendingEvents();
    // Delivers what other threads queued with AddPendingEvent or CallAfter.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

// The status events share the type wxEVT_NULL, so they are told apart by id. An id alone does not
// prove the class, hence the checked casts; an event that fails its cast goes on to the normal
// dialog handling.
bool CEncodeStatusDialog::ProcessEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_NULL) {
        switch (event.GetId()) {
        case kEncodeStatusSetPositionEventId:
            if (auto* position = dynamic_cast<CEncodeStatusSetPositionEvent*>(&event)) {
                // The bar takes the weighted share, but the time estimate needs the raw one:
                // elapsed time covers encoding alone, and the upload minutes are added separately.
                setProgress(position->getFraction() * m_productionWeight);
                updateTimeEstimate(position->getFraction());
                setPassLabel(position->getPass(), wxString());
                return true;
            }
            break;
        case kEncodeStatusSetPictureEventId:
            if (auto* picture = dynamic_cast<CEncodeStatusSetPictureEvent*>(&event)) {
                showPicture(*picture);
                return true;
            }
            break;
        case kUpdateUploadStatusEventId:
            if (auto* status = dynamic_cast<CUpdateUploadStatusEvent*>(&event)) {
                onUploadProgress(status->getSpeed(), status->getValue());
                return true;
            }
            break;
        default:
            break;
        }
    }
    return wxDialog::ProcessEvent(event);
}

void CEncodeStatusDialog::showPicture(const CEncodeStatusSetPictureEvent& event) {
    const int width = event.getWidth();
    const int height = event.getHeight();
    // The false skips clearing the image, which is fine because the loop overwrites every byte.
    // wxImage stores three bytes per pixel in the order red, green, blue, so the source bytes 10,
    // 20, 30, 0 become 30, 20, 10.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    const uint8_t* pixel = event.getPixels();
    // Pixels are bytes blue, green, red and one unused.
    for (size_t i = 0, count = size_t(width) * size_t(height); i < count; ++i, pixel += 4) {
        *rgb++ = pixel[2];
        *rgb++ = pixel[1];
        *rgb++ = pixel[0];
    }
    m_preview->setBitmap(wxBitmap(image, 32));
}

void CEncodeStatusDialog::setProgress(double fraction) {
    const int range = m_progressBar->GetRange();
    const int value = int(range * fraction);
    m_progressBar->SetValue(value);
    // A negative value is raised to zero first, since converting it to unsigned would give a huge
    // position.
    m_taskbar->setProgressValue(uint64_t(value < 0 ? 0 : value), uint64_t(range));
    wxString text = localizeToWx("med.CEncodeStatusDialog.percenttext", "%PERCENT%% processed");
    // The placeholder includes its closing percent sign and the next one remains: at 0.257 the
    // text reads "25% processed". The number is cut off, not rounded.
    text.Replace("%PERCENT%", wxString::Format("%d", int(fraction * 100)));
    m_progressLabel->SetLabel(text);
    if (wxSizer* sizer = m_progressLabel->GetParent()->GetSizer())
        sizer->Layout();
}

void CEncodeStatusDialog::setPassLabel(int pass, const wxString& extra) {
    // The upload pass is left alone, so a single-pass run can still show it.
    if (!m_twoPasses && pass < 3)
        pass = 2;
    wxString text = passText(pass);
    if (pass == 3)
        text += " " + extra;
    if (text != m_passLabel->GetLabel())
        m_passLabel->SetLabel(text);
}

// Extrapolates linearly from the encoded share. The first call only starts the clock, and no
// estimate appears until more than 30 seconds have passed.
void CEncodeStatusDialog::updateTimeEstimate(double fraction) {
    if (m_startTime == 0) {
        m_startTime = m_clock();
        return;
    }
    const int64_t elapsed = m_clock() - m_startTime;
    if (elapsed <= kEstimateDelaySeconds) {
        m_timeLabel->SetLabel(wxString());
        return;
    }
    // No share done yet, or a clock gone wrong: no estimate rather than a made-up one.
    const double total = fraction > 0.0 ? double(elapsed) / fraction : 0.0;
    // The upper limit also keeps the conversions to whole seconds and minutes below within range.
    if (!(fraction > 0.0) || !std::isfinite(total) || total > 1e9) {
        m_timeLabel->SetLabel(wxString());
        return;
    }
    // After 60 seconds at a share of 0.25 the total is 240, leaving 180 seconds or 3 minutes, plus
    // any expected upload minutes.
    int64_t rest = int64_t(total) - elapsed;
    if (rest < 0)
        rest = 0;
    const int minutes = int(rest / 60) + m_expectedUploadMinutes;
    // While the shown count is positive it can only fall: after 5, a new estimate of 7 still shows
    // 5. At zero or the initial -1 the new estimate is taken as it is.
    m_shownMinutes = m_shownMinutes <= 0 ? minutes : std::min(m_shownMinutes, minutes);
    m_timeLabel->SetLabel(formatRemainingMinutes(m_shownMinutes));
}

wxString CEncodeStatusDialog::formatRemainingMinutes(int minutes) {
    if (minutes < 0)
        return wxString();
    if (minutes == 0)
        return localizeToWx("med.CEncodeStatusDialog.lessthanaminute",
                            "less than a minute remaining...");
    if (minutes == 1)
        return localizeToWx("med.CEncodeStatusDialog.minuteremaining", "one minute remaining...");
    wxString text =
        localizeToWx("med.CEncodeStatusDialog.minutesremaining", "%MINUTES% minutes remaining...");
    text.Replace("%MINUTES%", wxString::Format("%d", minutes));
    return text;
}

// The button has two roles, chosen by m_closing. During the run it only raises the flag, which
// onGraphShouldAbortProcessing and the upload's progress callback report; the run then has to stop
// by itself. Disabling it shows that the request was taken.
void CEncodeStatusDialog::onAbortButton(wxCommandEvent&) {
    if (m_closing) {
        EndModal(wxID_OK);
        return;
    }
    m_aborted = true;
    m_abortButton->Disable();
}

void CEncodeStatusDialog::onClose(wxCloseEvent& event) {
    // Only the run's end or "&Close" ends the dialog.
    if (event.CanVeto())
        event.Veto();
}

}  // namespace med
