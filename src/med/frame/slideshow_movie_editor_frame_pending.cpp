// med/frame/slideshow_movie_editor_frame_pending.cpp: the window's commands
// as far as they exist yet: a File menu with Exit, the title, a plain move
// of the clip editor to a time, and the listener operations that do nothing
// yet. The window's command files replace this file.
#include "med/frame/slideshow_editor_frame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/menu.h>

#include "med/localize.h"
#include "med/movie_editor_app.h"
#include "med/slideshow_track_list_box.h"
#include "med/slideshow_video_editor_panel_editor.h"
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

// TODO(#85): the window's menus, routing, title and status bar.
void CSlideshowMovieEditorFrame::rebuildMenuBar() {
    auto* file = new wxMenu;
    file->Append(wxID_EXIT, localizeToWx("med.mainframe.menu.exit", "E&xit"));
    auto* bar = new wxMenuBar;
    bar->Append(file, localizeToWx("med.menu.file", "&File"));
    delete GetMenuBar();
    SetMenuBar(bar);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    const wxSize size = GetSize();
    SetSize(size.x - 1, size.y - 1);
}

void CSlideshowMovieEditorFrame::bindEvents() {}

void CSlideshowMovieEditorFrame::showTime(double time, bool) {
    const double end = m_timeline->getTotalDuration();
    time = std::max(0.0, std::min(time, end - 0.01));
    m_clipEditor->setCurrentTime(time);
    m_timeline->setTimeMarker(1, time);
}

void CSlideshowMovieEditorFrame::markModified() {
    m_modified = true;
    m_autosavePending = true;
    updateTitle();
}

void CSlideshowMovieEditorFrame::updateStatusBar() {}
void CSlideshowMovieEditorFrame::updateStatusTimes() {}

// TODO(#87): the editing commands.
void CSlideshowMovieEditorFrame::rotatePicture(double) {}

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

void CSlideshowMovieEditorFrame::onSelectTime(CDynamicRowListBox*, double, int) {}
void CSlideshowMovieEditorFrame::paintEditorOverlay(graphics::components::CView&,
                                                    graphics::SPaintContext&) {}
void CSlideshowMovieEditorFrame::onEditorElementAdded(graphics::CGraphicElement*) {}
bool CSlideshowMovieEditorFrame::allowEditorOperation(graphics::components::COperation*, bool,
                                                      bool) {
    return true;
}
void CSlideshowMovieEditorFrame::onEditorOperation(graphics::components::COperation*, bool,
                                                   bool) {}
void CSlideshowMovieEditorFrame::editEditorElement(peru::P<graphics::components::COperation>&,
                                                   graphics::CGraphicElement*, bool&) {}
void CSlideshowMovieEditorFrame::extendEditorMenu(wxMenu*) {}
void CSlideshowMovieEditorFrame::extendEditorElementMenu(wxMenu*) {}
void CSlideshowMovieEditorFrame::onEditorDocumentChanged() {}
void CSlideshowMovieEditorFrame::onEditorFolderChosen(int32_t, const wxFileName&) {}
void CSlideshowMovieEditorFrame::onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel*,
                                                  double, double) {}
void CSlideshowMovieEditorFrame::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel*) {}
void CSlideshowMovieEditorFrame::onDragStart(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onDragMove(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onDrop(CDynamicRowListBox*, int, int, int) {}
void CSlideshowMovieEditorFrame::onCutFound(double) {}
void CSlideshowMovieEditorFrame::onAddAt(double) {}
void CSlideshowMovieEditorFrame::onAddBlankItemAt(double) {}
void CSlideshowMovieEditorFrame::onEditItem() {}
void CSlideshowMovieEditorFrame::onItemRemoved(CDynamicRowListBox*, CDynamicRowListBoxRowItem*) {}
void CSlideshowMovieEditorFrame::onResizeStart(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onResizeEnd(CDynamicRowListBox*, int, int, int) {}
void CSlideshowMovieEditorFrame::onEmptyClick(CTrackListBox*) {}
double CSlideshowMovieEditorFrame::getMovieDuration() { return m_timeline->getTotalDuration(); }

void CSlideshowEditorFrame::onFilesAdded() {}

void CSlideshowEditorFrame::updateTitle() {
    SetTitle(wxString::Format("%s - %s%s", kTitle, getProjectFileTypeName(),
                              m_modified ? "*" : ""));
}

}  // namespace med
