// med/frame/slideshow_movie_editor_frame_timeline.cpp: the main window's
// operations that follow the timeline: zoom steps, keeping the clip editor
// inside the show, selecting a subtitle's elements, the one-transition
// dialog and the bands around the safe zones.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <algorithm>

#include "graphics/effect_graphics_context.h"
#include "graphics/rectangle_from_corners.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/effects/plugin_item.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/transitions/select_single_transitions_dialog.h"

namespace med {

// Steps m_zoomIndex through m_zoomLevels and stops at both ends. With five levels `last` is 4:
// zooming in at 4 gives 5, which is put back to 4, and the early return leaves the timeline's zoom
// untouched. Any other command id moves nothing and applies the current level again.
void CSlideshowMovieEditorFrame::onZoom(wxCommandEvent& event) {
    const int last = int(m_zoomLevels.size()) - 1;
    if (event.GetId() == kZoomInCommand) {
        if (++m_zoomIndex > last) {
            m_zoomIndex = last;
            return;
        }
    } else if (event.GetId() == kZoomOutCommand) {
        if (--m_zoomIndex < 0) {
            m_zoomIndex = 0;
            return;
        }
    }
    // With no levels `last` is -1, so this range test also keeps an empty list from being indexed.
    if (m_zoomIndex >= 0 && m_zoomIndex <= last)
        m_timeline->setZoom(m_zoomLevels[size_t(m_zoomIndex)]);
}

// Brings the clip editor back inside the show after its length may have changed. `trim` matters
// only while there is content; an emptied timeline is trimmed to 0 whatever the caller passed.
void CSlideshowMovieEditorFrame::syncClipEditorPosition(bool trim) {
    const double end = m_timeline->getTotalDuration();
    if (m_timeline->hasContent() && end != 0) {
        // The editor moves only if it stands past the end: with a 12-second show, 15 becomes 12
        // while 8 stays 8.
        showTime(std::min(end, m_clipEditor->getCurrentTime()), true);
        if (trim) {
            m_timeline->trimRowAt(end);
            m_timeline->trimMusicRowAt(end);
            m_timeline->fitCredits();
        }
        return;
    }
    m_timeline->trimRowAt(0);
    m_timeline->trimMusicRowAt(0);
    m_timeline->fitCredits();
    m_clipEditor->setItems({});
    m_clipEditor->render();
    // A negative time takes a marker off the timeline; onPlayerPosition uses the same value once
    // the preview is neither playing nor paused.
    m_timeline->setTimeMarker(0, -1.0);
    m_timeline->setTimeMarker(1, -1.0);
    showEmptyTimelineHint();
}

void CSlideshowMovieEditorFrame::onItemSelected(CDynamicRowListBox*,
                                                CDynamicRowListBoxRowItem* item) {
    CTrackListBoxSubtitleItem* subtitle = toTrackListBoxSubtitleItem(item);
    // Rows hold other kinds of item too; selecting one of those leaves the editor's selection
    // alone.
    if (!subtitle)
        return;
    m_timeline->dropSubtitleStrips();
    m_clipEditor->clearSelection();
    m_clipEditor->selectElementsOfSubtitle(subtitle);
    m_clipEditor->refreshSelectedSubtitles();
    m_timeline->Refresh();
}

void CSlideshowMovieEditorFrame::chooseSingleTransition(CTrackListBoxVideoTransitionItem* item) {
    peru::P<CPluginItem> current(item->getTransition().get());
    peru::P<CPluginItem> chosen;
    bool accepted = false;
    {
        CSelectSingleTransitionsDialog dialog(this);
        dialog.init();
        // `chosen` and `accepted` are declared outside this block because the dialog is destroyed
        // at its end, before the item is changed.
        chosen = dialog.run(current);
        accepted = dialog.wasAccepted();
    }
    // A cancelled choice leaves the item as it was, its manual mark included.
    if (chosen && accepted) {
        // The dialog offers only transitions.
        item->setTransition(peru::P<CAnimationItem>(dynamic_cast<CAnimationItem*>(chosen.get())));
        item->setManualTransition(true);
    }
    m_timeline->Refresh();
}

void CSlideshowMovieEditorFrame::paintOutsideBands(graphics::TEffectGraphicsContext& context,
                                                   const wxRect2DDouble& outer,
                                                   const wxRect2DDouble& inner) {
    // Corners are truncated to whole pixels, as the editor has always drawn them.
    auto draw = [&context](double x1, double y1, double x2, double y2) {
        graphics::drawRectangleFromCorners(context, int(x1), int(y1), int(x2), int(y2));
    };
    const double innerRight = inner.m_x + inner.m_width;
    const double innerBottom = inner.m_y + inner.m_height;
    const double outerRight = outer.m_x + outer.m_width;
    const double outerBottom = outer.m_y + outer.m_height;
    // The top and bottom bands span only the inner width, and the side bands take the full outer
    // height, so no corner is painted twice. For outer 0,0 to 100,50 and inner 10,5 to 90,45 the
    // four are 10,0–90,5, then 10,45–90,50, then 0,0–10,50 and 90,0–100,50. Neighbours pass the
    // same edge value, so truncation moves both alike.
    draw(inner.m_x, outer.m_y, innerRight, inner.m_y);
    draw(inner.m_x, innerBottom, innerRight, outerBottom);
    draw(outer.m_x, outer.m_y, inner.m_x, outerBottom);
    draw(innerRight, outer.m_y, outerRight, outerBottom);
}

}  // namespace med
