// med/timeline/track_list_box_edits.cpp: the timeline's edits of several items:
// deleting the selection with its transitions, trimming at the show's end,
// fitting credits, recordings and the project folder, clearing.
#include "med/timeline/track_list_box.h"

#include <algorithm>
#include <vector>

#include "med/credits/credits_wizard_result.h"
#include "med/effects/ken_burns_params.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline/track_list_box_timeline_row.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

namespace {

/// The kind of Ken Burns effect the user placed by hand.
constexpr int kCustomKenBurns = 4;

// Finds the row by comparing pointers, because the box's removeItemAt wants a row number while
// this class holds the rows themselves. The callers pass the result straight on, so they rely on
// the row being in the box.
int indexOfRow(const CDynamicRowListBox& box, const IDynamicRowListBoxRow* row) {
    for (int i = 0; i < box.getRowCount(); ++i)
        if (box.getRow(i) == row)
            return i;
    return -1;
}

/// The index of `item` in `row`, or -1 when the row does not hold it.
int heldIndex(const CDynamicRowListBoxRowImpl& row, const CDynamicRowListBoxRowItem* item) {
    // The index counts only if the row really has this item in that slot. The upper bound is
    // tested first, so getItem is not asked for a slot at or past the end.
    const int index = row.indexOfItem(item);
    return index < row.getItemCount() && row.getItem(index).get() == item ? index : -1;
}

/// Whether some item of `row` ends after `time`: only then has a trim anything to change.
bool reachesPast(const CDynamicRowListBoxRowImpl& row, double time) {
    // The test is strict, to agree with the trims, which skip items that end at or before the
    // limit: with a limit of 10, an item ending at 10 does not count.
    for (int i = 0; i < row.getItemCount(); ++i)
        if (row.getItem(i)->getTo() > time)
            return true;
    return false;
}

}  // namespace

// Works in a fixed order: selected transitions are dropped from the selection, the transition
// after each selected picture is removed, the base class deletes the rest, and the resolver
// forgets the deleted videos. The transitions must go first, because a picture's neighbour can be
// found only while the picture is still in the row.
void CTrackListBox::deleteSelection() {
    beginUpdate();
    // Transitions go only with their slide, never through the selection.
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [](const auto& item) {
                                         return toTrackListBoxVideoTransitionItem(item.get());
                                     }),
                      m_selection.end());
    // A copy with references of its own: the loop after the base class call still needs the items,
    // whatever that call does to the selection and the rows.
    const std::vector<peru::P<CDynamicRowListBoxRowItem>> deleted = m_selection;
    for (const auto& item : deleted) {
        if (!toTrackListBoxPictureItem(item.get()))
            continue;
        // Looked up afresh for each picture, because removing a transition shifts what follows.
        // With picture, transition, picture, transition and both pictures selected, the second
        // picture has moved from slot 2 to slot 1 by its turn, and its transition is in slot 2.
        const int index = heldIndex(*m_slidesRow, item.get());
        // A picture the slides row does not hold, or one in its last slot, has no transition after
        // it to remove.
        if (index < 0 || index + 1 >= m_slidesRow->getItemCount())
            continue;
        // Only the transition that belongs to the picture: opaque end
        // credits may follow the last slide and must stay.
        if (toTrackListBoxVideoTransitionItem(m_slidesRow->getItem(index + 1).get()))
            m_slidesRow->removeItemAt(index + 1);
    }
    CDynamicRowListBox::deleteSelection();
    for (const auto& item : deleted)
        if (auto* video = dynamic_cast<CTrackListBoxVideoItem*>(item.get()))
            m_resolver->remove(video);
    // Judged by the slides row alone: subtitles or music that remain do not count as content here.
    m_hasContent = m_slidesRow->getItemCount() > 0;
    endUpdate();
    relayLines();
}

// Cuts the subtitles at `time`. With a limit of 10, a subtitle from 5 to 10 stays as it is, one
// from 8 to 12 becomes 8 to 10, and one from 10 to 13 is removed.
void CTrackListBox::trimRowAt(double time) {
    // An update paints the row list's snapshot: not for a trim that changes nothing.
    if (!reachesPast(*m_subtitleRow, time))
        return;
    beginUpdate();
    const int rowIndex = indexOfRow(*this, m_subtitleRow.get());
    // Runs from the end, so that a removal does not shift the items still to be visited.
    for (int i = m_subtitleRow->getItemCount() - 1; i >= 0; --i) {
        const peru::P<CDynamicRowListBoxRowItem> item = m_subtitleRow->getItem(i);
        if (item->getTo() <= time)
            continue;
        if (item->getFrom() >= time)
            removeItemAt(rowIndex, i);
        else
            item->setTo(time);
    }
    // A shortened subtitle may no longer overlap its neighbours, so the lanes are worked out again
    // even when nothing was removed.
    m_subtitleRow->layoutLanes();
    endUpdate();
}

// Follows the same steps as trimRowAt, except for recordings that start before the limit and end
// after it: those are moved instead of cut.
void CTrackListBox::trimMusicRowAt(double time) {
    if (!reachesPast(*m_musicRow, time))
        return;
    beginUpdate();
    const int rowIndex = indexOfRow(*this, m_musicRow.get());
    for (int i = m_musicRow->getItemCount() - 1; i >= 0; --i) {
        const peru::P<CDynamicRowListBoxRowItem> item = m_musicRow->getItem(i);
        if (item->getTo() <= time)
            continue;
        if (item->getFrom() >= time) {
            removeItemAt(rowIndex, i);
        } else if (toTrackListBoxRecordingItem(item.get())) {
            // A recording is not cut: it moves back to end at the limit.
            const double length = item->getTo() - item->getFrom();
            // The length is taken before the end changes. With a limit of 10, a recording from 8
            // to 12 moves to 6 to 10. One from 0 to 15 does not fit before the limit: its start is
            // held at 0, so it ends up as 0 to 10 and is shorter after all.
            item->setTo(time);
            item->setFrom(std::max(0.0, time - length));
        } else {
            item->setTo(time);
        }
    }
    // A recording that moved back can now overlap music it did not touch before, so the lanes have
    // to be found again.
    m_musicRow->layoutLanes();
    endUpdate();
}

// Goes backwards because each removal shifts the later items down. The items are removed through
// the box by row number, not directly from the row.
void CTrackListBox::removeTransitions() {
    const int rowIndex = indexOfRow(*this, m_slidesRow.get());
    for (int i = m_slidesRow->getItemCount() - 1; i >= 0; --i)
        if (toTrackListBoxVideoTransitionItem(m_slidesRow->getItem(i).get()))
            removeItemAt(rowIndex, i);
}

void CTrackListBox::clearGeneratedKenBurnsEffects() {
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        CTrackListBoxPictureItem* picture =
            toTrackListBoxPictureItem(m_slidesRow->getItem(i).get());
        if (!picture)
            continue;
        // A picture may have no effect at all, so the pointer is tested before its type. Effects
        // of the custom type stay, and those of other types are taken off.
        const peru::P<CKenBurnsParams> effect = picture->getKenBurnsEffect();
        if (effect && effect->getType() != kCustomKenBurns)
            picture->setKenBurnsEffect(nullptr);
    }
}

// Measures the show without its credits: the latest end among the other slide items, less the time
// that opaque credits before that end take up. With opaque opening credits of 5 seconds and a last
// picture ending at 25, the result is 20. An empty row gives 0.
double CTrackListBox::getContentDuration() const {
    double end = 0;
    double opaqueCredits = 0;
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        const peru::P<CDynamicRowListBoxRowItem> item = m_slidesRow->getItem(i);
        CTrackListBoxCreditsItem* credits = toTrackListBoxCreditsItem(item.get());
        if (!credits) {
            end = std::max(end, item->getTo());
            continue;
        }
        const peru::P<CCreditsWizardResult> result = credits->getCreditsResult();
        // Credits never raise `end`, so opaque ones at the end of the show need no subtraction.
        // Transparent ones do not count either, as fitCredits measures them against this very
        // duration.
        if (result->getPosition() != cp_end && result->getBackgroundType() != bt_transparent)
            opaqueCredits += credits->getDuration();
    }
    return end - opaqueCredits;
}

// Shortens transparent credits that last longer than the content. The content is measured once,
// before any change, and the credits are collected first and changed in a second pass.
void CTrackListBox::fitCredits() {
    const double content = getContentDuration();
    std::vector<peru::P<CTrackListBoxCreditsItem>> longer;
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        CTrackListBoxCreditsItem* credits =
            toTrackListBoxCreditsItem(m_slidesRow->getItem(i).get());
        // Credits exactly as long as the content already fit and are left alone. Opaque credits
        // are not limited here.
        if (credits && credits->getCreditsResult()->getBackgroundType() == bt_transparent &&
            credits->getDuration() > content)
            longer.emplace_back(credits);
    }
    // As for the trims: no update, and so no snapshot, when all credits fit.
    if (longer.empty())
        return;
    beginUpdate();
    for (const peru::P<CTrackListBoxCreditsItem>& credits : longer) {
        switch (credits->getCreditsResult()->getPosition()) {
        case cp_begin:
            // Opening credits keep their start and lose their tail: with 20 seconds of content,
            // credits from 0 to 30 become 0 to 20.
            credits->setTo(content);
            break;
        case cp_end:
            // Closing credits keep their end and start later: with 20 seconds of content, credits
            // from 0 to 30 become 10 to 30.
            credits->setFrom(credits->getTo() - content);
            break;
        case cp_timestamp:
            // Credits placed at a time of their own keep their start, and just the part past the
            // content goes: with 20 seconds of content, 5 to 30 becomes 5 to 20.
            if (credits->getTo() > content)
                credits->setTo(content);
            break;
        default:
            break;
        }
    }
    endUpdate();
}

// Points each recording at the project's folder but keeps its file name and extension. For a
// project "show" in folder "a", a recording "b/voice.wav" gets the name "a/show/voice.wav". This
// method changes names in the items and does not itself copy or move a file.
void CTrackListBox::relocateRecordings(const wxFileName& projectFile) {
    // The project's own folder of recordings: "<folder>/<project name>/".
    wxFileName folder = wxFileName::DirName(projectFile.GetPath());
    folder.AppendDir(projectFile.GetName());
    for (int i = 0; i < m_musicRow->getItemCount(); ++i) {
        CTrackListBoxRecordingItem* recording =
            toTrackListBoxRecordingItem(m_musicRow->getItem(i).get());
        if (!recording)
            continue;
        const wxFileName target(folder.GetPath(), recording->getFileName().GetFullName());
        // A recording that already has the right name is not set again, so a second call with the
        // same project changes nothing.
        if (recording->getFileName() != target)
            recording->setFileName(target);
    }
}

// Matches by file name and extension and ignores the folder, so a recording is found even when
// relocateRecordings has given it another folder. Recordings of equal name in different folders
// all match, and every match is removed.
void CTrackListBox::removeRecordingsOfFile(const wxFileName& file) {
    const int rowIndex = indexOfRow(*this, m_musicRow.get());
    const wxString name = file.GetFullName();
    for (int i = m_musicRow->getItemCount() - 1; i >= 0; --i) {
        CTrackListBoxRecordingItem* recording =
            toTrackListBoxRecordingItem(m_musicRow->getItem(i).get());
        if (recording && recording->getFileName().GetFullName() == name)
            removeItemAt(rowIndex, i);
    }
}

// Empties the rows first and then brings the box's own state into line with them. The resolver's
// work is cancelled before the slides row lets go of its items.
void CTrackListBox::clear() {
    m_creditsSubtitleRow->clearList();
    m_resolver->cancelAll();
    m_slidesRow->clearList();
    m_subtitleRow->clearList();
    m_musicRow->clearList();
    // The selection holds references to items, so without this call it would keep items that are
    // no longer in a row.
    clearSelection();
    // The line count belongs to the old contents and must be dropped before relayLines arranges
    // the lines again.
    invalidateLineCount();
    relayLines();
    updateLayout();
    Refresh();
    m_hasContent = false;
}

// Adding to the row also lays out its lanes. A subtitle alone is enough to set the content flag
// here, and detachSubtitle does not take the flag back.
void CTrackListBox::attachSubtitle(CTrackListBoxSubtitleItem* item) {
    m_subtitleRow->addItem(item);
    m_hasContent = true;
    Refresh();
}

void CTrackListBox::detachSubtitle(CTrackListBoxSubtitleItem* item) {
    m_subtitleRow->removeItem(item);
    Refresh();
}

void CTrackListBox::bringSubtitleToFront(CTrackListBoxSubtitleItem* item) {
    m_subtitleRow->moveItemToFront(item);
}

void CTrackListBox::sendSubtitleToBack(CTrackListBoxSubtitleItem* item) {
    m_subtitleRow->moveItemToBack(item);
}

void CTrackListBox::dropSubtitleStrips() { m_subtitleRow->dropItemStrips(); }

void CTrackListBox::dropMusicStrips() { m_musicRow->dropItemStrips(); }

}  // namespace med
