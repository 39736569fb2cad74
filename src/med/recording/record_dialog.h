// med/recording/record_dialog.h: `CRecordDialog`, in which the user records a voice-over
// from a microphone into an MP3 file of the recording folder, listens to it
// and names it. The encoder is `CAudioInDeviceListenerEncoder`, the folder
// and the project's recordings `CRecordingManager`.
#pragma once

#include <chrono>
#include <vector>

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "med/music/music_item.h"
#include "med/recording/audio_in_device_listener_encoder.h"
#include "moviedisc/preview/i_overlay_painter_listener.h"
#include "moviedisc/preview/i_wx_movie_player_listener.h"
#include "moviedisc/preview/preview_player.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/p.h"
#include "med_export.h"

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace moviedisc::wx::preview {
class CwxOverlayPreviewPanel;
}

namespace med {

class CRecordingManager;
class IRecordingOwner;

/// Loaded from the layout "med.RecordDialog". Lists the audio system's input
/// devices, records into the next free "slideshow<n>.mp3" of the application
/// object's recording folder, and on OK renames the file to the typed name
/// and leaves a music item of it (`getMusicItem`) for the owner; `ShowModal`
/// answers wxID_OK then, else wxID_CANCEL (the file is deleted). A recording
/// whose file could not be written is reported in a message box and gives
/// no music item. Made by its owner on the GUI thread, run once, destroyed;
/// GUI thread only (the encoder alone runs on the device's thread). The
/// constructor raises `CError` for a layout without a needed control and
/// (kCouldNotCreateDirectory) when the recording folder cannot be made;
/// without a sound output the dialog has no preview.
class MED_EXPORT CRecordDialog : public wxDialog,
                                 public moviedisc::wx::preview::IWXMoviePlayerListener,
                                 public moviedisc::wx::preview::IOverlayPainterListener {
public:
    static constexpr int kTimerId = 6773;

    /// owner: hears which recordings an overwritten file ends (may be null).
    /// previewServices: a test's clock and sound device for the preview.
    CRecordDialog(wxWindow* parent, IRecordingOwner* owner,
                  const moviedisc::wx::preview::SPlayerServices* previewServices = nullptr);
    ~CRecordDialog() override;

    /// The accepted recording after wxID_OK; null otherwise.
    peru::P<CMusicItem> getMusicItem() const { return m_musicItem; }
    wxFileName getFile() const { return m_file; }
    /// A device is selected and delivering to the encoder.
    bool isRecording() const;
    moviedisc::wx::preview::CwxOverlayPreviewPanel* getPreviewForTesting() const {
        return m_player;
    }

    // As the preview's listeners.
    void onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel* panel, double currentTime,
                          double duration) override;
    void onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel* panel) override;
    void onPaintOverlay(wxDC& dc, const wxRect& area, bool onWindow) override;

private:
    void findControls();
    void createPlayer(const moviedisc::wx::preview::SPlayerServices* services);
    void fillDevices();
    /// The first "<base>.mp3", "<base>1.mp3", ... that neither exists nor
    /// names a recording of the manager.
    wxFileName nextFreeFile() const;
    void updateControls();
    void startRecording();
    /// Ends a running recording: stops and closes the device, takes the
    /// encoder off it and completes the file. Answers the failure's text,
    /// empty when the file is sound (or nothing was recording).
    wxString endRecording();
    /// Ends the recording and makes its music item, or shows its failure.
    void stopRecording();
    /// True when nothing records any more: a running recording is stopped
    /// only after the user agreed, and a failure to complete it is shown.
    bool confirmStop();
    bool applyTypedName();
    bool overwrite(const wxFileName& target);
    void deleteFile();
    int ask(const char* messageKey, const char* message, const char* captionKey,
            const char* caption, long style);

    void onAccept(wxCommandEvent& event);
    void onCancel(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onRecord(wxCommandEvent& event);
    void onDeviceSelected(wxCommandEvent& event);
    void onTimer(wxTimerEvent& event);

    wxButton* m_recordButton = nullptr;
    wxChoice* m_deviceChoice = nullptr;
    wxStaticText* m_recordTime = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    IRecordingOwner* m_owner;
    peru::P<CRecordingManager> m_manager;
    peru::P<CMusicItem> m_musicItem;
    wxTimer m_timer;
    bool m_recorded = false;
    moviedisc::wx::preview::CwxOverlayPreviewPanel* m_player = nullptr;
    std::vector<peru::P<peru::media::IAudioInDevice>> m_devices;  // as "DeviceChoice" lists them
    peru::P<peru::media::IAudioInDevice> m_device;
    peru::P<CAudioInDeviceListenerEncoder> m_encoder;
    wxFileName m_file;
    // A steady clock: the calendar clock counts whole seconds, and a recording
    // started late in one read "2s" after little more than one.
    std::chrono::steady_clock::time_point m_startTime;
};

}  // namespace med
