// med/main_window/main_window_update_ui.cpp: the enabling rules of the main window's buttons.
#include "med/main_window/main_window_update_ui.h"

#include "med/timeline/track_list_box.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

// Answers from the current selection or the clip editor's items whether a button may be enabled,
// keeping no state and changing nothing. The type tests rest on casts that give null for other
// kinds of item. Rules for a single item test the size first, so an empty list gives false before
// front() is reached.
bool canStepVideoClip(const TSelection& selection) {
    return CTrackListBox::isSingleVideoClip(selection);
}

bool canEditSelection(const TSelection& selection) {
    return selection.size() == 1 && toTrackListBoxBlankItem(selection.front().get()) != nullptr;
}

bool canDeleteSelection(const TSelection& selection) {
    // One deletable item is enough: a clip selected together with a transition gives true, while
    // transitions alone or an empty selection give false.
    for (const auto& held : selection) {
        CDynamicRowListBoxRowItem* item = held.get();
        if (dynamic_cast<CTrackListBoxVideoItem*>(item) || toTrackListBoxSubtitleItem(item) ||
            toTrackListBoxSubtitleCreditsItem(item) || toTrackListBoxCreditsItem(item) ||
            toTrackListBoxMusicItem(item) || toTrackListBoxBlankItem(item))
            return true;
    }
    return false;
}

bool canRotateClipEditorItems(const std::vector<peru::P<CTrackListBoxCommonItem>>& items) {
    // A null result of the cast means that the item is not a transition, hence the negation.
    return items.size() == 1 && !toTrackListBoxVideoTransitionItem(items.front().get());
}

}  // namespace med
