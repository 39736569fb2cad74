// med/frame/slideshow_movie_editor_frame_pending.cpp: the listener operations
// that do nothing, and the show's length for the preview.
#include "med/frame/slideshow_editor_frame.h"

#include "med/timeline/slideshow_track_list_box.h"

namespace med {

void CSlideshowMovieEditorFrame::onDragStart(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onDragMove(CDynamicRowListBox*, int, int) {}
void CSlideshowMovieEditorFrame::onResizeStart(CDynamicRowListBox*, int, int) {}
double CSlideshowMovieEditorFrame::getMovieDuration() { return m_timeline->getTotalDuration(); }

}  // namespace med
