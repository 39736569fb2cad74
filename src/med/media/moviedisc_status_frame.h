// med/media/moviedisc_status_frame.h: the status frame shown while media files are analysed or
// copied; it hears the movie engine trying decoders and the local copy's progress on
// worker threads, and shows them on the main thread.
#pragma once

#include <memory>

#include <wx/event.h>

#include "med/widgets/status_frame.h"
#include "peru/i_copy_local_progess_listener.h"
#include "med_export.h"

struct quorvane_decoder_progress;

namespace med {

/// The status frame with the file-open animation. Main thread for everything but the two
/// progress reports, which any thread may make: they only post update events (window id
/// 6549) and read the abort flag.
class MED_EXPORT CMoviediscStatusFrame : public CStatusFrame,
                                         public peru::ICopyLocalProgessListener {
public:
    /// What a report changes: the text (none when empty) and the bar (none when current
    /// is -1). Cloned when posted.
    class MED_EXPORT CUpdateMoviediscStatusEvent : public wxCommandEvent {
    public:
        static constexpr int kId = 6549;
        CUpdateMoviediscStatusEvent(const wxString& text, int current, int total);
        wxEvent* Clone() const override { return new CUpdateMoviediscStatusEvent(*this); }

        wxString text;
        int current;
        int total;
    };

    explicit CMoviediscStatusFrame(wxWindow* parent);
    ~CMoviediscStatusFrame() override;

    /// The listener to hand to the engine's media-information reading; lives as long as
    /// the frame.
    quorvane_decoder_progress* getDecoderProgress();
    /// The engine tries decoder on port: -1 once aborted, else 0.
    int onDecoderProgress(const char* decoder, const char* port);
    /// False once aborted.
    bool onProgress(const peru::String& name, uint64_t bytesDone, uint64_t bytesTotal) override;

    bool ProcessEvent(wxEvent& event) override;

    /// The engine's listener record (defined in the source).
    struct SDecoderProgressSlot;

private:
    std::unique_ptr<SDecoderProgressSlot> m_decoderProgress;
};

MED_EXPORT wxDECLARE_EVENT(EVT_UPDATE_MOVIEDISC_STATUS,
                           CMoviediscStatusFrame::CUpdateMoviediscStatusEvent);

}  // namespace med
