// med/main_window/main_window_update_ui.h: when the main window's editing buttons are
// enabled, as rules over the timeline's selection and the clip editor's
// items. The window's update-UI handlers apply them
// (slideshow_movie_editor_frame_update_ui.cpp).
#pragma once

#include <vector>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CDynamicRowListBoxRowItem;

using TSelection = std::vector<peru::P<CDynamicRowListBoxRowItem>>;

/// Frame steps and cut search: exactly one item, a video clip.
MED_EXPORT bool canStepVideoClip(const TSelection& selection);
/// "EditMovieButton": exactly one item, a blank slide.
MED_EXPORT bool canEditSelection(const TSelection& selection);
/// "MovieDeleteButton": a picture, clip, subtitle, credits subtitle, credits,
/// music-row item or blank slide among the selection; transitions alone do
/// not count.
MED_EXPORT bool canDeleteSelection(const TSelection& selection);
/// The rotation buttons: the clip editor shows exactly one item and it is no transition.
MED_EXPORT bool canRotateClipEditorItems(const std::vector<peru::P<CTrackListBoxCommonItem>>& items);

}  // namespace med
