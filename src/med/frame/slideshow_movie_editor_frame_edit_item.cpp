// med/frame/slideshow_movie_editor_frame_edit_item.cpp: Edit on the timeline's
// selection: the editor that fits its first item (subtitle timing, transition,
// blank slide, credits).
#include "med/frame/slideshow_movie_editor_frame.h"

#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/credits/credits_wizard.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/edit_empty_item_dialog.h"
#include "med/dialogs/edit_graphic_element_dialog.h"
#include "med/frame/destroy_on_exit.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

// Only the first selected item decides which editor opens; the others in the selection are left
// alone. An item of a type not tested here does nothing beyond stopping the preview.
void CSlideshowMovieEditorFrame::onEditItem() {
    stopPreview();
    const std::vector<peru::P<CDynamicRowListBoxRowItem>> selection = m_timeline->getSelection();
    if (selection.empty())
        return;
    CDynamicRowListBoxRowItem* first = selection.front().get();
    if (CTrackListBoxSubtitleItem* subtitle = toTrackListBoxSubtitleItem(first)) {
        editSubtitleTiming(*subtitle);
    } else if (CTrackListBoxVideoTransitionItem* transition =
                   toTrackListBoxVideoTransitionItem(first)) {
        chooseSingleTransition(transition);
        markModified();
    } else if (CTrackListBoxBlankItem* blank = toTrackListBoxBlankItem(first)) {
        editBlankSlide(*blank);
    } else if (CTrackListBoxCreditsItem* credits = toTrackListBoxCreditsItem(first)) {
        editCredits(*credits);
    } else if (CTrackListBoxSubtitleCreditsItem* caption =
                   toTrackListBoxSubtitleCreditsItem(first)) {
        // A caption has no editor of its own: the credits it belongs to are edited as a whole.
        // Without an owner nothing happens.
        if (CTrackListBoxCreditsItem* owner = caption->getCreditsItem())
            editCredits(*owner);
    }
}

void CSlideshowMovieEditorFrame::editSubtitleTiming(CTrackListBoxSubtitleItem& subtitle) {
    // The dialog works on local copies, so a cancelled edit leaves the subtitle as it was.
    double duration = subtitle.getTo() - subtitle.getFrom();
    double fade = subtitle.getFadeDuration();
    bool accepted = false;
    {
        CEditGraphicElementDialog dialog(this);
        // The longest duration allowed reaches from the subtitle's start to the end of the show: a
        // subtitle starting at 12 s in a show of 30 s may last 18 s.
        dialog.setMaxDuration(m_timeline->getTotalDuration() - subtitle.getFrom());
        accepted = dialog.edit(duration, fade);
    }
    if (!accepted)
        return;
    // The start stays fixed and only the end moves: from 12 s with a new duration of 5 s the
    // subtitle ends at 17 s.
    subtitle.setTo(subtitle.getFrom() + duration);
    subtitle.setFadeDuration(fade);
    m_timeline->Refresh();
    markModified();
}

void CSlideshowMovieEditorFrame::editBlankSlide(CTrackListBoxBlankItem& blank) {
    // A blank item without data cannot be edited and is left alone.
    const peru::P<CEmptyItemData> data = blank.getEmptyItemData();
    if (!data)
        return;
    bool accepted = false;
    {
        CEditEmptyItemDialog dialog(this);
        accepted = dialog.edit(*data);
    }
    if (!accepted)
        return;
    blank.setEmptyItemData(data);
    m_timeline->Refresh();
    // Shows the current time again, so the clip editor picks up the changed slide at once and not
    // only after the next move.
    showTime(m_clipEditor->getCurrentTime(), true);
    markModified();
}

void CSlideshowMovieEditorFrame::editCredits(CTrackListBoxCreditsItem& credits) {
    const peru::P<CCreditsWizardResult> result = credits.getCreditsResult();
    if (!result)
        return;
    // The wizard edits a clone, so the result held by the credits item is not the object being
    // changed. Cancelling simply drops the clone.
    peru::P<CCreditsWizardResult> edited;
    CCreditsWizardResult::clone(edited, *result);

    // Finds the result of the first credits at the given end of the show, or null when there are
    // none.
    const auto firstResultAt = [this](int position) -> peru::P<CCreditsWizardResult> {
        const auto items = m_timeline->getCreditsItems(position);
        return items.empty() ? nullptr : items[0]->getCreditsResult();
    };
    peru::P<CCreditsWizardResult> start;
    peru::P<CCreditsWizardResult> end;
    // The wizard is given the credits of both ends. The edited ones fill their own side and the
    // timeline supplies the other; for any other position both stay null.
    if (result->getPosition() == cp_begin) {
        start = result;
        end = firstResultAt(cp_end);
    } else if (result->getPosition() == cp_end) {
        start = firstResultAt(cp_begin);
        end = result;
    }

    bool finished = false;
    {
        // The inner block ends the wizard's use before the timeline is changed below.
        auto* wizard = new CCreditsWizard(this, this);
        SDestroyOnExit destroy{wizard};
        finished = wizard->run(start, end, *edited, true);
    }
    if (!finished)
        return;
    placeEditedCredits(edited);
}

// Replaces credits by removing and adding, not by changing them in place. Any position other than
// the beginning or the end returns before the removal, so the timeline then stays as it was and is
// not marked modified.
void CSlideshowMovieEditorFrame::placeEditedCredits(const peru::P<CCreditsWizardResult>& edited) {
    const int position = edited->getPosition();
    if (position != cp_begin && position != cp_end)
        return;
    // The position is read from the edited result. If it was moved from the beginning to the end
    // in the wizard, the item removed here is the one at the end.
    const auto existing = m_timeline->getCreditsItems(position);
    if (!existing.empty())
        m_timeline->removeItem(existing[0].get());
    m_timeline->addCredits(edited, edited->getDuration());
    markModified();
}

}  // namespace med
