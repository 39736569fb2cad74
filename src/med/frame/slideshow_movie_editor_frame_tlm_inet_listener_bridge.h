// med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.h: the internet-services
// listener through which the library closes the editor.
#pragma once

#include "med/inet/tlm_inet_manager.h"
#include "peru/object.h"
#include "med_frame_export.h"

namespace med {

class CSlideshowMovieEditorFrame;

/// Made with `peru::newObject` by the start-up over the main window and handed to the
/// internet-services manager, which holds it while it is the listener; the window outlives it.
/// `onCloseApplication` may come on any thread: off the GUI thread the window's
/// `closeApplication` is queued to it (and dropped with the window). Raises nothing.
class MED_FRAME_EXPORT CSlideshowMovieEditorFrameTlmInetListenerBridge
    : public tlm_manager2::CTlmInetManager::IListener,
      public peru::CObject {
public:
    explicit CSlideshowMovieEditorFrameTlmInetListenerBridge(CSlideshowMovieEditorFrame* frame)
        : m_frame(frame) {}
    void onCloseApplication() override;

private:
    CSlideshowMovieEditorFrame* m_frame;  // not owned
};

}  // namespace med
