// med/production/status/moviedisc_encode_thread.cpp: the creator's run on the encode
// thread and the bridge's posted events.
#include "med/production/status/moviedisc_encode_thread.h"

#include <new>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/i_disc_creator.h"
#include "med/production/status/error_entries.h"
#include "med/production/status/moviedisc_encode_status_events.h"
#include "peru/array.h"
#include "peru/exception.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"

namespace med {

void CMoviediscEncodeStatusDialog::CEncodeThread::run() {
    try {
        // The lists of what the creator made; the production does not read them.
        auto createdFolders = peru::newObject<peru::CArray>();
        auto createdFiles = peru::newObject<peru::CArray>();
        // The free bytes go as two 32-bit halves, low first.
        creator->create(outputFolder.get(), workFolder.get(), createdFolders.get(),
                        createdFiles.get(), filterFolder.get(), animationsFolder.get(),
                        themesFolder.get(), content.get(),
                        int32_t(uint32_t(freeBytes & 0xffffffffu)),
                        int32_t(uint32_t(freeBytes >> 32)), listener);
    } catch (...) {
        // The error itself, so that its cause reaches the person (the editor's,
        // the engine's and the graph's errors are no base-library errors); a
        // value of no known family becomes the one error reported for it.
        if (writeCurrentError([](bool, const wxString&) {}).known)
            error = std::current_exception();
        else
            error = std::make_exception_ptr(
                peru::CError(peru::String("unknown error in encoding thread")));
    }
    done->set();
}

void CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::showDialog() {
    if (!m_dialog->IsShown())
        m_dialog->AddPendingEvent(wxCommandEvent(wxEVT_NULL, kShowEventId));
}

void CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::onStreamProgress(const peru::String&,
                                                                                int32_t, int32_t,
                                                                                double) {
    showDialog();
}

void CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::onStreamWork(const peru::String&,
                                                                            int32_t, int32_t) {
    showDialog();
}

void CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::onStreamPicture(
    const peru::String& name, int32_t, int32_t width, int32_t height, const uint32_t* pixels,
    int32_t stride) {
    if (!(name == peru::String("movie")) || m_dialog->m_picturePending.load())
        return;
    std::unique_ptr<CMoviediscImageEvent> event;
    try {
        event = CMoviediscImageEvent::create(width, height, pixels, stride);
    } catch (const std::bad_alloc&) {
        // A picture too large for memory now: the next one may fit.
    }
    if (!event) {
        ++m_droppedPictures;
        return;
    }
    m_dialog->m_picturePending = true;
    m_dialog->QueueEvent(event.release());
}

bool CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::isAborted() {
    return m_dialog->isAborted();
}

void CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge::onProgress(double fraction,
                                                                          double remainingSeconds) {
    m_dialog->AddPendingEvent(CMovieDiscProgressEvent(fraction, remainingSeconds));
}

}  // namespace med
