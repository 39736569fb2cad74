// med/recording/record_dialog.cpp: building the record dialog, its device list and
// preview, and starting and stopping a recording.
#include "med/recording/record_dialog.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/core/editor_texts.h"
#include "med/core/error.h"
#include "med/core/global_accessors.h"
#include "med/core/localize.h"
#include "med/music/dialog_preview.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/help_key.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/media/i_system.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;

// Runs the record dialog, from choosing a device to previewing the finished file. The record
// button starts or stops depending on `m_encoder`, which is set exactly while a recording has to
// be ended. Stopping, a failed start and the destructor all go through `endRecording`, which halts
// the device before the encoder completes the file. A one-second timer shows the elapsed time and
// notices a device that stopped by itself. A successful recording becomes `m_musicItem`, which the
// preview plays; after a failed one the file is deleted.
constexpr const char* kRecordDialogLayout = "med.RecordDialog";

// The order matters: the controls must be found before they are filled, and `m_file` must be set
// before `updateControls` checks whether it exists. Handlers are bound last, when the members they
// use are ready.
CRecordDialog::CRecordDialog(wxWindow* parent, IRecordingOwner* owner,
                             const moviedisc::wx::preview::SPlayerServices* previewServices)
    : m_owner(owner), m_manager(getMovieEditorApp()->getRecordingManager()),
      m_timer(this, kTimerId) {
    if (!m_manager)
        throw CError(kInternalError, "med.RecordDialog: the recordings are not part of this build");
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kRecordDialogLayout))
        throw CError(kMissingResource, kRecordDialogLayout);
    findControls();
    setDialogHeader(*this, *getSkinManager(),
                    localizeToWx("med.CRecordDialog.firstlabel", "Record"),
                    localizeToWx("med.CRecordDialog.secondlabel",
                                 "In this window you can record your own recording for the "
                                 "slideshow."),
                    "32x32_recording.png", 380);
    m_file = nextFreeFile();
    // The text field shows the name without folder and extension; `m_file` keeps the full path.
    m_fileName->SetValue(m_file.GetName());
    createPlayer(previewServices);
    fillDevices();
    updateControls();

    Bind(wxEVT_BUTTON, &CRecordDialog::onAccept, this, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, &CRecordDialog::onCancel, this, XRCID("CancelButton"));
    Bind(
        wxEVT_BUTTON, [](wxCommandEvent&) { getMovieEditorApp()->showHelp("med_CRecordDialog"); },
        XRCID("HelpButton"));
    Bind(wxEVT_BUTTON, &CRecordDialog::onRecord, this, XRCID("RecordButton"));
    Bind(wxEVT_CHOICE, &CRecordDialog::onDeviceSelected, this, XRCID("DeviceChoice"));
    Bind(wxEVT_TIMER, &CRecordDialog::onTimer, this, kTimerId);
    Bind(wxEVT_CLOSE_WINDOW, &CRecordDialog::onClose, this);
    bindHelpKey(*this, XRCID("HelpButton"));
    Fit();
    centreOver(parent, this);
}

CRecordDialog::~CRecordDialog() {
    // The encoder goes first, so that a file still being written is complete.
    const wxString failure = endRecording();
    if (!failure.empty())
        getMovieEditorApp()->writeLog("recording dropped with its dialog: " + failure);
    releaseDialogPreview(m_player);
    m_device = nullptr;
    m_musicItem = nullptr;
}

void CRecordDialog::findControls() {
    // The constructor binds these buttons by id alone, and binding to an id that no control has
    // goes unnoticed. Looking them up here checks the layout, so the pointers are not kept.
    for (const char* name : {"OkButton", "CancelButton", "HelpButton"})
        requireControl<wxWindow>(*this, kRecordDialogLayout, name);
    m_recordButton = requireControl<wxButton>(*this, kRecordDialogLayout, "RecordButton");
    m_deviceChoice = requireControl<wxChoice>(*this, kRecordDialogLayout, "DeviceChoice");
    m_recordTime = requireControl<wxStaticText>(*this, kRecordDialogLayout, "RecordTime");
    m_fileName = requireControl<wxTextCtrl>(*this, kRecordDialogLayout, "FilenameTextCtrl");
}

void CRecordDialog::createPlayer(const moviedisc::wx::preview::SPlayerServices* services) {
    m_player = createDialogPreview(
        requireControl<wxWindow>(*this, kRecordDialogLayout, "MusicplayerPanel"), services, this,
        this, "record dialog");
}

// The choice and `m_devices` grow together, so a selection index is valid for both. Without any
// device `m_device` stays null and the record button starts nothing.
void CRecordDialog::fillDevices() {
    peru::P<peru::IArray> devices = getMediaSystem()->getInputDevices();
    peru::media::IAudioInDevice* remembered = getMovieEditorApp()->getRecordingDevice().get();
    int selected = 0;
    for (int32_t i = 0, count = devices ? devices->getCount() : 0; i < count; ++i) {
        auto* device = peru::query<peru::media::IAudioInDevice>(devices->get(i));
        if (!device)
            continue;
        // The position in `m_devices` is taken, not `i`, because skipped entries leave gaps. If
        // entry 0 is skipped and the remembered device is entry 2, `selected` becomes 1. If it is
        // not found, the first device stays selected.
        if (device == remembered)
            selected = int(m_devices.size());
        m_devices.push_back(device);
        m_deviceChoice->Append(getRecordingDeviceLabel(device));
    }
    if (!m_devices.empty()) {
        m_deviceChoice->SetSelection(selected);
        m_device = m_devices[size_t(selected)];
    }
}

// Asks the device rather than `m_encoder`. The two differ when the device stopped on its own,
// which is what `onTimer` looks for.
bool CRecordDialog::isRecording() const { return m_device && m_device->getState() == 1; }

// Device and name are locked during a recording, since the running encoder is tied to both. The
// preview needs a finished file on disk; without a device the controls stay as they are.
void CRecordDialog::updateControls() {
    if (!m_device)
        return;
    const bool recording = isRecording();
    m_deviceChoice->Enable(!recording);
    m_fileName->Enable(!recording);
    if (m_player)
        m_player->Enable(!recording && m_file.FileExists());
}

void CRecordDialog::onRecord(wxCommandEvent&) {
    if (m_player)
        m_player->stop();
    if (m_device) {
        // Tests the encoder and not `isRecording`: if the device has just stopped by itself, a
        // click still ends that recording instead of starting another over it.
        if (m_encoder)
            stopRecording();
        else
            startRecording();
    }
    updateControls();
}

void CRecordDialog::startRecording() {
    // Any answer but yes leaves the file and the dialog untouched.
    if (m_file.FileExists() &&
        ask("med.CRecordDialog.OverwriteRecording.message",
            "This name already exist. Do you want to overwrite the recording?",
            "med.CRecordDialog.OverwriteRecording.caption", "Overwrite recording",
            wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    // Asks for the encoder's output values; the encoder is then built for the format the device
    // actually gives and converts from it.
    peru::P<peru::media::CAudioFormat> format = m_device->findFormat(
        CAudioInDeviceListenerEncoder::kSampleRate, CAudioInDeviceListenerEncoder::kBytesPerSample,
        CAudioInDeviceListenerEncoder::kChannels);
    if (!format) {
        ask("med.CRecordDialog.NoFormat.message",
            "The recording device offers no format that can be recorded. Please choose another "
            "device.",
            "med.CRecordDialog.NoFormat.caption", "Recording not possible", wxOK | wxICON_ERROR);
        return;
    }
    wxString failure;
    try {
        // The encoder comes first, so a missing module or unsuitable format raises before the
        // device is opened. The listener is added before the start, so that the first buffers are
        // not lost.
        m_encoder = peru::newObject<CAudioInDeviceListenerEncoder>(m_file, *format);
        m_device->open(format);
        m_device->addListener(m_encoder);
        m_device->start();
    } catch (const CError& error) {
        failure = wxString::FromUTF8(error.getString());
    } catch (const peru::CException& error) {
        failure = wxutil::toWxString(error.getText());
    }
    if (!failure.empty()) {
        // Ending comes before deleting, so that the encoder has let go of the file. The text
        // returned here is ignored, because the first failure is the one to show.
        endRecording();
        deleteFile();
        showMessageBox(failure,
                       localizeToWx("med.CRecordDialog.NoFormat.caption", "Recording not possible"),
                       wxOK | wxICON_ERROR, this);
        return;
    }
    m_recordTime->SetLabel("0s");
    // A steady clock, so changing the system time during a recording does not disturb the shown
    // seconds.
    m_startTime = std::chrono::steady_clock::now();
    m_timer.Start(1000);
    m_recordButton->SetLabel(localizeToWx("med.CRecordDialog.StopRecording", "Stop recording"));
    // Set as soon as the start succeeded; `stopRecording` takes it back when the file turns out to
    // be unusable.
    m_recorded = true;
}

// Returns the failure's text, or an empty one on success or when nothing was being recorded.
// Raising is left out because the destructor calls this too.
wxString CRecordDialog::endRecording() {
    m_timer.Stop();
    if (!m_encoder)
        return wxString();
    if (m_device) {
        // The device has to stand still before `finish`, since the encoder must not receive
        // buffers while its file is completed.
        m_device->stop();
        m_device->close();
        m_device->removeListener(m_encoder);
    }
    peru::P<CAudioInDeviceListenerEncoder> encoder = m_encoder;
    // Cleared before `finish`, which may raise, so a later call finds nothing to end; the local
    // reference keeps the encoder alive until then.
    m_encoder = nullptr;
    try {
        encoder->finish();
    } catch (const CError& error) {
        return wxString::FromUTF8(error.getString());
    }
    return wxString();
}

void CRecordDialog::stopRecording() {
    m_recordButton->SetLabel(localizeToWx("med.CRecordDialog.StartRecording", "Start recording"));
    const wxString failure = endRecording();
    if (failure.empty()) {
        m_musicItem = createMusicItem(m_file.GetFullPath(), nullptr, -1.0);
        return;
    }
    // A broken file is no recording: nothing of it is kept or offered.
    m_musicItem = nullptr;
    m_recorded = false;
    deleteFile();
    wxString message = localizeToWx("med.CRecordDialog.RecordingFailed.message",
                                    "The recording could not be saved: %ERROR%");
    // The placeholder lets a translation put the error anywhere in its sentence; with "disk full"
    // the default text ends in "could not be saved: disk full".
    message.Replace("%ERROR%", failure);
    showMessageBox(message,
                   localizeToWx("med.CRecordDialog.RecordingFailed.caption", "Recording failed"),
                   wxOK | wxICON_ERROR, this);
}

void CRecordDialog::onTimer(wxTimerEvent&) {
    // A device that stopped on its own (its encoder failed) ends the recording.
    if (m_encoder && !isRecording()) {
        stopRecording();
        updateControls();
        return;
    }
    // Measured from the start time instead of counting ticks, which may come late. The cast cuts
    // off fractions: 2.9 seconds show as "2s".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - m_startTime);
    m_recordTime->SetLabel(wxString::Format("%llds", static_cast<long long>(seconds.count())));
}

void CRecordDialog::onDeviceSelected(wxCommandEvent&) {
    const int selected = m_deviceChoice->GetSelection();
    // With nothing selected the index is -1, so the sign is tested before the cast to size_t,
    // which would turn it into a huge number.
    m_device = selected >= 0 && size_t(selected) < m_devices.size() ? m_devices[size_t(selected)]
                                                                    : nullptr;
    updateControls();
}

void CRecordDialog::onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel*, double, double) {}

void CRecordDialog::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel*) {
    // There is nothing to play until a recording was completed; `stopRecording` clears the item
    // after a failure.
    if (!m_player || !m_musicItem)
        return;
    try {
        m_player->setCaption(wxString());
        peru::P<peru::IURI> uri =
            peru::pathToURIViaSystem(wxutil::fromWxString(m_musicItem->getFile().GetFullPath()));
        m_player->previewAudio(
            *uri, wxutil::pathToURIText(getMovieEditorApp()->getFilterFolder().GetFullPath()),
            m_musicItem->getDuration());
        m_player->setCaption(wxString());
    } catch (const peru::CException& error) {
        // A preview that fails is only logged; the recording itself stays available.
        getMovieEditorApp()->writeLog("recording not played: " +
                                      wxutil::toWxString(error.getText()));
    }
}

void CRecordDialog::onPaintOverlay(wxDC&, const wxRect&, bool) {}

}  // namespace med
