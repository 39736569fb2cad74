// med/frame/slideshow_movie_editor_frame_pending.cpp: the window's operations
// as far as they exist yet: `markModified` and the listener operations that
// do nothing (yet). The editing command files replace the rest of this file.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/app.h>

#include "med/movie_editor_app.h"
#include "med/slideshow_track_list_box.h"
#include "peru/string.h"
#include "peru/win32/debug_output.h"

namespace med {

void CSlideshowMovieEditorFrame::markModified() {
    m_modified = true;
    m_autosavePending = true;
    updateTitle();
}

// TODO(#87): the editing commands.
void CSlideshowMovieEditorFrame::rotatePicture(double) {}

void CSlideshowMovieEditorFrame::onEditorElementAdded(graphics::CGraphicElement*) {}
void CSlideshowMovieEditorFrame::editEditorElement(peru::P<graphics::components::COperation>&,
                                                   graphics::CGraphicElement*, bool&) {}
void CSlideshowMovieEditorFrame::extendEditorMenu(wxMenu*) {}
void CSlideshowMovieEditorFrame::onEditorFolderChosen(int32_t, const wxFileName&) {}
void CSlideshowMovieEditorFrame::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel*) {}
void CSlideshowMovieEditorFrame::onDragStart(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onDragMove(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onCutFound(double) {}
void CSlideshowMovieEditorFrame::onAddAt(double) {}
void CSlideshowMovieEditorFrame::onAddBlankItemAt(double) {}
void CSlideshowMovieEditorFrame::onEditItem() {}
void CSlideshowMovieEditorFrame::onResizeStart(CDynamicRowListBox*, int, int) {}
double CSlideshowMovieEditorFrame::getMovieDuration() { return m_timeline->getTotalDuration(); }

}  // namespace med
