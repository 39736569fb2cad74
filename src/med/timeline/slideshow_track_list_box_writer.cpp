// med/timeline/slideshow_track_list_box_writer.cpp: the walk of the slideshow timeline
// into a writer: the slides, subtitle and music-effect rows in start order.
// The music list writes the background music itself.
#include "med/timeline/slideshow_track_list_box.h"

#include <cmath>

#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/i_tracklist_writer.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

namespace {

/// The transitions that end where `slide` begins and begin where it ends: the slide
/// is written over their time and no further. A slide with no transition after it
/// (the last one, whatever texts or music start later) ends where the timeline shows
/// its end.
void adjoiningTransitions(const CDynamicRowListBoxRowImpl& row,
                          const CDynamicRowListBoxRowItem& slide, double& before, double& after) {
    // Start and end times are sums of floating-point lengths, so neighbours that touch may differ
    // by a rounding error.
    constexpr double kTouching = 0.0001;
    // Zero stands for no transition on that side, which lets the caller add both values without a
    // test.
    before = after = 0;
    for (int i = 0; i < row.getItemCount(); ++i) {
        CDynamicRowListBoxRowItem* item = row.peekItem(i);
        if (!toTrackListBoxVideoTransitionItem(item))
            continue;
        // For a slide at 7-12, a transition at 5-7 gives 2 before it and one at 12-14 gives 2
        // after it. The two tests are independent, as each transition may touch either end.
        if (std::fabs(item->getTo() - slide.getFrom()) < kTouching)
            before = item->getDuration();
        if (std::fabs(item->getFrom() - slide.getTo()) < kTouching)
            after = item->getDuration();
    }
}

}  // namespace

// Takes the items of three rows in one list ordered by start and hands each to the writer's method
// for its kind. An item that matches no branch is passed over. Pictures and blanks go out with
// their own duration as well as the start and length widened by their transitions, so a writer can
// use either.
void CSlideshowTrackListBox::writeTracks(ITracklistWriter& writer) {
    const std::vector<peru::P<CDynamicRowListBoxRowItem>> items = getItemsSortedByStart();
    // A slide overlaps the transitions on either side of it.
    const auto placeSlide = [this](const CDynamicRowListBoxRowItem& slide, double& start,
                                   double& length) {
        double before = 0, after = 0;
        adjoiningTransitions(getSlidesRow(), slide, before, after);
        // A slide at 7-12 between two transitions of 2 s is written from 5 with a length of 5 + 2
        // + 2 = 9. The first slide has nothing before it and keeps its start.
        start = slide.getFrom() - before;
        length = slide.getDuration() + before + after;
    };

    for (size_t i = 0; i < items.size(); ++i) {
        CDynamicRowListBoxRowItem* item = items[i].get();
        if (CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(item)) {
            // The local pointer keeps the parameters alive until addPicture returns, as the writer
            // gets only a raw pointer. Parameters created here are not stored in the picture.
            peru::P<CKenBurnsParams> kenBurns = picture->getKenBurnsEffect();
            if (!kenBurns) {
                // A movement of the show's default kind, for this walk only.
                kenBurns = createDefaultKenBurnsEffect(m_settings->getKenBurnsEffectType(),
                                                       picture->getPictureSize(),
                                                       getAspectRatioValue());
            }
            // Black holds when the show has no background. Otherwise the colour is either the
            // picture's average or the one fixed in the settings.
            wxColour colour = *wxBLACK;
            if (m_settings->isBackgroundEnabled())
                colour = m_settings->isBackgroundAutomaticColour() ? picture->getAverageColour()
                                                                   : m_settings->getBackgroundColour();
            double start = 0, length = 0;
            placeSlide(*picture, start, length);
            writer.addPicture(picture->getSavedFileName(), picture->getDuration(), start, length,
                              picture->getRotation(), colour, true,
                              m_settings->isBackgroundCastShadows(), picture->isAutoresizable(),
                              kenBurns.get());
        } else if (CTrackListBoxVideoClipItem* clip = toTrackListBoxVideoClipItem(item)) {
            // Clips are stored with the project; the slideshow description
            // writer ignores them.
            writer.addVideo(clip->getSavedFileName(), clip->getCuts(), clip->getFrom(),
                            clip->getStartTime(), clip->getDuration(), 0.0, clip->hasAudio(),
                            nullptr);
        } else if (CTrackListBoxBlankItem* blank = toTrackListBoxBlankItem(item)) {
            double start = 0, length = 0;
            placeSlide(*blank, start, length);
            const peru::P<CEmptyItemData> data = blank->getEmptyItemData();
            // A blank without data has nothing to write and is left out, though its time on the
            // row remains.
            if (data)
                writer.addBlankItem(*data, blank->getDuration(), start, length,
                                    blank->isAutoresizable());
        } else if (CTrackListBoxVideoTransitionItem* fade =
                       toTrackListBoxVideoTransitionItem(item)) {
            // A transition without a plugin is not written, but its time still widens the slides
            // beside it, because adjoiningTransitions looks only at the times.
            if (const peru::P<CAnimationItem> plugin = fade->getTransition())
                writer.addTransition(peru::P<CPluginItem>(plugin.get()), fade->getFrom(),
                                     fade->getDuration(), fade->isAutoresizable(),
                                     fade->isManualTransition(), 0);
        } else if (CTrackListBoxSubtitleItem* subtitle = toTrackListBoxSubtitleItem(item)) {
            // A subtitle without a document is left out. The index passed on is its place in the
            // subtitle row, not its place in this walk, so the numbers need not rise.
            const peru::P<graphics::CGraphicDocument> document = subtitle->getDocument();
            if (document)
                writer.addSubtitle(getSubtitleRow().indexOfItem(subtitle), *document,
                                   subtitle->getFrom(), subtitle->getDuration(),
                                   subtitle->getFadeDuration(), subtitle->getSpecialUse());
        } else if (CTrackListBoxCreditsItem* credits = toTrackListBoxCreditsItem(item)) {
            const peru::P<CCreditsWizardResult> result = credits->getCreditsResult();
            const int position = creditsPosition(*credits);
            // Music is barred only for credits at the beginning or the end, each with its own
            // setting in the music manager. Credits at another position keep it.
            bool noMusic = false;
            if (position == cp_begin)
                noMusic = !m_musicManager->isMusicAllowedOnStartCredits();
            else if (position == cp_end)
                noMusic = !m_musicManager->isMusicAllowedOnEndCredits();
            if (result)
                writer.addCredits(*result, credits->getFrom(), credits->getDuration(),
                                  noMusic ? 1 : 0);
        } else if (CTrackListBoxMusicEffectItem* effect = toTrackListBoxMusicEffectItem(item)) {
            writer.addMusicEffect(effect->getFileName(), effect->getFrom(), effect->getDuration(),
                                  false, effect->getTextId(), effect->getOriginalText());
        } else if (CTrackListBoxRecordingItem* recording = toTrackListBoxRecordingItem(item)) {
            // The volume is kept with the recording manager's entry, not with the timeline item,
            // so it is looked up by file name for each recording.
            writer.addRecording(recording->getFileName(), recording->getFrom(),
                                recording->getDuration(), false,
                                recordingVolume(recording->getFileName()));
        }
    }
}

// Looks for the recording's entry and returns its volume factor. With no recording manager or no
// entry it logs the file name and returns 1.0, so the recording is still written.
double CSlideshowTrackListBox::recordingVolume(const wxFileName& file) {
    // The name with its extension but without its folder, so an entry matches wherever the file
    // now lies.
    const wxString name = file.GetFullName();
    if (const CRecordingManager* recordings = getApp().getRecordingManager()) {
        const int index = recordings->find(name);
        if (const peru::P<CMusicItem> entry = recordings->getItem(index))
            return entry->getVolumeFactor();
    }
    writeLog("CSlideshowTrackListBox::writeTracks: no recording entry for " + name +
             ", volume 1.0");
    return 1.0;
}

}  // namespace med
