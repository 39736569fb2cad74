// med/media/moviedisc_status_frame.cpp: progress reports into posted update events.
#include "med/media/moviedisc_status_frame.h"

#include <wx/stattext.h>

#include "med/core/byte_size.h"
#include "med/core/localize.h"
#include "peru/wxutil/wx_string.h"
#include "quorvane.h"

namespace med {

// Turns progress reports from worker threads into queued events and applies them to the frame's
// widgets when the main thread dispatches them. The engine's callback table and the file copy
// listener both end in QueueEvent, which takes ownership of the heap event. The abort flag travels
// the other way, as the return value of each report. ProcessEvent picks these events out by type
// and id ahead of the ordinary dispatch.
wxDEFINE_EVENT(EVT_UPDATE_MOVIEDISC_STATUS, CMoviediscStatusFrame::CUpdateMoviediscStatusEvent);

/// The engine's listener record, pointing back at its frame.
struct CMoviediscStatusFrame::SDecoderProgressSlot {
    // Must stay the first member: tryingDecoder casts the engine's pointer to base back to the
    // whole slot, which works only while both have the same address.
    quorvane_decoder_progress base;
    CMoviediscStatusFrame* frame;
};

namespace {

void unusedProgress(quorvane_decoder_progress*) {}
int tryingDecoder(quorvane_decoder_progress* self, int, const char* decoder, const char* port);
const quorvane_decoder_progress_vtbl kDecoderProgressVtbl = {unusedProgress, unusedProgress,
                                                             tryingDecoder};

}  // namespace

// Clone gives the event its own character buffer, so the string shares nothing with the reporting
// thread when the main thread reads it.
CMoviediscStatusFrame::CUpdateMoviediscStatusEvent::CUpdateMoviediscStatusEvent(
    const wxString& text, int current, int total)
    : wxCommandEvent(EVT_UPDATE_MOVIEDISC_STATUS, kId),
      text(text.Clone()),
      current(current),
      total(total) {}

CMoviediscStatusFrame::CMoviediscStatusFrame(wxWindow* parent)
    : CStatusFrame(parent, "fileopenanimation.anm"),
      m_decoderProgress(new SDecoderProgressSlot{{&kDecoderProgressVtbl}, this}) {}

CMoviediscStatusFrame::~CMoviediscStatusFrame() = default;

quorvane_decoder_progress* CMoviediscStatusFrame::getDecoderProgress() {
    return &m_decoderProgress->base;
}

int CMoviediscStatusFrame::onDecoderProgress(const char* decoder, const char* port) {
    wxString text =
        localizeToWx("med.CStatusFrame.moviediscprogresstext", "Trying %DECODER% on %PORT%");
    text.Replace("%DECODER%", wxString::FromUTF8(decoder ? decoder : ""), false);
    text.Replace("%PORT%", wxString::FromUTF8(port ? port : ""), false);
    QueueEvent(new CUpdateMoviediscStatusEvent(text, -1, -1));
    return isAborted() ? -1 : 0;
}

bool CMoviediscStatusFrame::onProgress(const peru::String& name, uint64_t bytesDone,
                                       uint64_t bytesTotal) {
    wxString text = localizeToWx("med.CStatusFrame.moviediscprogresstext.copyfile",
                              "Copying file %NAME% (%POSITON% of %MAXIMUM%)");
    // A placeholder is replaced only where the localized text spells it exactly as here, %POSITON%
    // included; otherwise it stays visible in the label.
    text.Replace("%NAME%", wxutil::toWxString(name), false);
    text.Replace("%POSITON%", wxutil::toWxString(formatFileSize(int64_t(bytesDone), true)),
                 false);
    text.Replace("%MAXIMUM%", wxutil::toWxString(formatFileSize(int64_t(bytesTotal), true)),
                 false);
    QueueEvent(new CUpdateMoviediscStatusEvent(text, -1, -1));
    return !isAborted();
}

bool CMoviediscStatusFrame::ProcessEvent(wxEvent& event) {
    if (event.GetEventType() != EVT_UPDATE_MOVIEDISC_STATUS ||
        event.GetId() != CUpdateMoviediscStatusEvent::kId)
        return wxEvtHandler::ProcessEvent(event);
    auto& update = static_cast<CUpdateMoviediscStatusEvent&>(event);
    // Text and bar change independently: an event with an empty text and 3 of 10 moves the bar and
    // keeps the label, while a decoder or copy report with -1 changes the label alone.
    if (update.current >= 0)
        setProgress(update.current, update.total);
    if (!update.text.empty())
        statusText3()->SetLabel(update.text);
    return true;
}

namespace {

int tryingDecoder(quorvane_decoder_progress* self, int, const char* decoder, const char* port) {
    auto* slot = reinterpret_cast<CMoviediscStatusFrame::SDecoderProgressSlot*>(self);
    return slot->frame->onDecoderProgress(decoder, port);
}

}  // namespace

}  // namespace med
