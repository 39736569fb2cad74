// med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.cpp
#include "med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.h"

#include <wx/thread.h>

#include "med/frame/slideshow_movie_editor_frame.h"

namespace med {

void CSlideshowMovieEditorFrameTlmInetListenerBridge::onCloseApplication() {
    if (!m_frame)
        return;
    if (wxThread::IsMain()) {
        m_frame->closeApplication();
        return;
    }
    // Hiding the window and ending the loop are GUI-thread work; the queued call goes with
    // the window if it is destroyed first.
    CSlideshowMovieEditorFrame* frame = m_frame;
    frame->CallAfter([frame] { frame->closeApplication(); });
}

}  // namespace med
