// med/frame/slideshow_movie_editor_frame_pending.cpp: the window's operations
// as far as they exist yet: `markModified`, the start-up project, and the
// listener operations that do nothing (yet). The editing and life-cycle
// command files replace the rest of this file.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/app.h>

#include "med/movie_editor_app.h"
#include "med/slideshow_track_list_box.h"
#include "peru/string.h"
#include "peru/win32/debug_output.h"

namespace med {

namespace {

/// Closes the window on the first idle event (the start-up benchmark).
class CFirstIdleCloser : public wxEvtHandler {
public:
    explicit CFirstIdleCloser(wxWindow* window) : m_window(window) {}
    void onIdle(wxIdleEvent& event) {
        event.Skip();
        wxTheApp->Unbind(wxEVT_IDLE, &CFirstIdleCloser::onIdle, this);
        peru::win32::outputDebugText(peru::String("first idle event\n"));
        m_window->Close();
    }

private:
    wxWindow* m_window;
};

}  // namespace

// TODO(#86): the project's life cycle.
bool CSlideshowMovieEditorFrame::startProject(bool, bool, const wxString& projectPath) {
    if (wxGetEnv("LUMI_EXIT_ON_FIRST_IDLE", nullptr)) {
        auto* closer = new CFirstIdleCloser(this);
        wxTheApp->Bind(wxEVT_IDLE, &CFirstIdleCloser::onIdle, closer);
    }
    if (!projectPath.empty())
        m_application->writeLog("project file given: " + projectPath);
    return true;
}

void CSlideshowMovieEditorFrame::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel*) {}
void CSlideshowMovieEditorFrame::onDragStart(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onDragMove(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onResizeStart(CDynamicRowListBox*, int, int) {}
double CSlideshowMovieEditorFrame::getMovieDuration() { return m_timeline->getTotalDuration(); }

}  // namespace med
