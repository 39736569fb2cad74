// med/timeline/track_list_box_adding.cpp: where every item added to the timeline lands
// in time: pictures, clips, blank slides, transitions, credits, subtitles,
// music effects and recordings.
#include "med/timeline/track_list_box.h"

#include <algorithm>
#include <cstdint>

#include "graphics/graphic_container.h"
#include "graphics/graphic_element.h"
#include "graphics/rect.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_missing_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

namespace {

/// Negative lengths and lengths that are not numbers count as none.
double lengthOrZero(double duration) { return duration > 0 ? duration : 0.0; }

/// Where a picture lands on slides that end at `end`: at `start`, or after
/// the last slide when `start` < 0; inside the show it counts as inserted.
struct SPicturePlace {
    // Seconds on the timeline, as is `to`; `to` is never below `from`, because a negative or
    // non-numeric length is turned into 0 first.
    double from;
    double to;
    // True only for a start above 0 and not past the end. It is passed to the picture, whose flag
    // getPicturesAt compares with `mark`.
    bool inserted;
};

// With slides ending at 10 and a duration of 3: start 4 gives 4 to 7, inserted; start -1 gives 10
// to 13, not inserted; start 10 gives 10 to 13 and still counts as inserted. Start 0 is a valid
// position but not an insertion, and start 12 is kept as given, which leaves a gap after the last
// slide.
SPicturePlace placePictureAt(double end, double start, double duration) {
    const double from = start >= 0 ? start : end;
    return {from, from + lengthOrZero(duration), start > 0 && start <= end};
}

}  // namespace

// Callers must read `heightBefore` ahead of their addItem call, since the row's old height cannot
// be had afterwards. Equal heights return early, so an item that fits into the present height
// costs no new layout.
void CTrackListBox::relayoutIfHeightChanged(int heightBefore, int heightAfter) {
    if (heightBefore == heightAfter)
        return;
    // An empty update lays the rows out again.
    beginUpdate();
    endUpdate();
}

// The common last step of addPicture and addMissingPicture: the picture arrives with its times
// already fixed, and nothing here moves it or its neighbours.
peru::P<CTrackListBoxPictureItem>
CTrackListBox::placePicture(peru::P<CTrackListBoxPictureItem> picture) {
    m_slidesRow->addItem(picture.get());
    picture->requestThumbnail();
    m_hasContent = true;
    return picture;
}

peru::P<CTrackListBoxPictureItem> CTrackListBox::addPicture(const wxFileName& file, double duration,
                                                            double start, bool /*noTransition*/) {
    invalidateLineCount();
    // The end is read while the new picture is not yet in the row; read later, it could include
    // the picture itself.
    const SPicturePlace place = placePictureAt(getTotalDuration(), start, duration);
    return placePicture(peru::newObject<CTrackListBoxPictureItem>(
        this, m_slidesRow.get(), file, place.from, place.to, place.inserted));
}

// Follows the same placing rules as addPicture and differs only in the class it builds, so a
// missing file still holds its time on the slides row.
peru::P<CTrackListBoxPictureItem> CTrackListBox::addMissingPicture(const wxFileName& file,
                                                                   double duration, double start) {
    invalidateLineCount();
    const SPicturePlace place = placePictureAt(getTotalDuration(), start, duration);
    return placePicture(peru::newObject<CTrackListBoxPictureMissingItem>(
        this, m_slidesRow.get(), file, place.from, place.to, place.inserted));
}

// The file is read before the timeline is touched. A null result needs no check here, because
// addVideoClipWithInfo refuses it.
peru::P<CTrackListBoxVideoClipItem>
CTrackListBox::addVideoClip(const wxFileName& file, double startTime, double duration,
                            quorvane_decoder_progress* progress) {
    return addVideoClipWithInfo(file, startTime, duration,
                                CTrackListBoxVideoClipItem::readMediaInfo(*this, file, progress));
}

peru::P<CTrackListBoxVideoClipItem>
CTrackListBox::addVideoClipWithInfo(const wxFileName& file, double startTime, double duration,
                                    const peru::P<CMovieDiscHandlerMovieInfo>& info) {
    // The null test must come first, as the others dereference `info`. Writing `!(x > 0)` instead
    // of `x <= 0` also refuses a duration that is not a number.
    if (!info || info->getVideoDecoder().empty() || !(info->getVideoDuration() > 0)) {
        writeLog("Videofile refused, no video information: " + file.GetFullPath());
        return nullptr;
    }
    double length = info->getVideoDuration();
    // A 12-second clip with duration 5 gets 5 seconds, and with duration 20 it keeps its 12. Here
    // 0, a negative value or a non-number means the whole clip, not an empty one as in the other
    // additions.
    if (duration > 0)
        length = std::min(length, duration);
    // The clip goes to the end of the show whatever `startTime` says; that value is handed to the
    // clip itself and changes neither `from` nor `to`.
    const double from = getTotalDuration();
    auto clip = peru::newObject<CTrackListBoxVideoClipItem>(this, m_slidesRow.get(), file, from,
                                                            from + length, info);
    if (startTime > 0)
        clip->setStartTime(startTime);
    m_slidesRow->addItem(clip.get());
    updateLayout();
    m_hasContent = true;
    Refresh();
    return clip;
}

peru::P<CDynamicRowListBoxRowItem> CTrackListBox::addBlankItem(peru::P<CEmptyItemData> data,
                                                               double duration, double start) {
    // The extra millisecond keeps the blank from sharing its exact start with a slide at `start`:
    // start 4 and duration 3 give 4.001 to 7.001. Appending at the end adds no offset.
    const double from = start >= 0 ? start + 0.001 : getTotalDuration();
    auto blank = peru::newObject<CTrackListBoxBlankItem>(this, m_slidesRow.get(), std::move(data),
                                                         from, from + lengthOrZero(duration));
    m_slidesRow->addItem(blank.get());
    m_hasContent = true;
    Refresh();
    return blank;
}

// The transition begins where the slides end at the moment of the call, so it has to be added
// after the slide it follows and before the next one. Slides ending at 10 and a duration of 2 give
// 10 to 12.
peru::P<CTrackListBoxVideoTransitionItem>
CTrackListBox::addTransition(peru::P<CAnimationItem> transition, double duration) {
    invalidateLineCount();
    const double from = getTotalDuration();
    auto item = peru::newObject<CTrackListBoxVideoTransitionItem>(this, m_slidesRow.get(), from,
                                                                  from + lengthOrZero(duration));
    item->setTransition(std::move(transition));
    m_slidesRow->addItem(item.get());
    return item;
}

peru::P<CTrackListBoxVideoTransitionItem>
CTrackListBox::addTransitionAt(double time, const std::vector<peru::P<CAnimationItem>>& choices) {
    // Works on a copy, because `choices` is const and the pool may have to be filled from the
    // catalogue.
    std::vector<peru::P<CAnimationItem>> pool = choices;
    if (pool.empty()) {
        // Without a plugin manager the pool stays empty and the call ends in the null return
        // below.
        if (CPluginManager* plugins = m_app->getPluginManager()) {
            for (int i = 0; i < plugins->getItemCount(); ++i) {
                const peru::P<CPluginItem> item = plugins->getItemAt(i);
                // The catalogue holds other kinds of plugin too; the cast gives null for those and
                // they are skipped.
                if (auto* transition = dynamic_cast<CAnimationItem*>(item.get()))
                    pool.emplace_back(transition);
            }
        }
    }
    // Nothing to draw from: no transition rather than a division by zero.
    if (pool.empty())
        return nullptr;
    // Drawn only once the pool is known to hold something, so a call that adds nothing does not
    // advance the generator.
    const uint32_t r = m_app->getRandomGenerator()->next();
    auto item = peru::newObject<CTrackListBoxVideoTransitionItem>(this, m_slidesRow.get(), time,
                                                                  time + 1.0);
    // Halving drops the lowest bit of r, so with three choices r = 6 and r = 7 both give 3 mod 3 =
    // 0, the first one, while r = 9 gives 4 mod 3 = 1. The remainder keeps the index inside the
    // pool.
    item->setTransition(pool[(r / 2) % pool.size()]);
    m_slidesRow->addItem(item.get());
    return item;
}

// Builds a pair, the subtitle on its own row and the slide on the slides row, over the same time
// span. The subtitle comes first because the slide's constructor takes it.
peru::P<CTrackListBoxCreditsItem> CTrackListBox::addCredits(peru::P<CCreditsWizardResult> credits,
                                                            double duration) {
    const double to = lengthOrZero(duration);
    auto subtitle = peru::newObject<CTrackListBoxSubtitleCreditsItem>(
        this, m_creditsSubtitleRow.get(), 0.0, to);
    m_creditsSubtitleRow->addItem(subtitle.get());
    // The new subtitle starts at 0, so it may belong ahead of those already in the row.
    m_creditsSubtitleRow->sortByStart();
    auto item = peru::newObject<CTrackListBoxCreditsItem>(this, m_slidesRow.get(), subtitle,
                                                          std::move(credits), 0.0, to);
    // Closes the link in the other direction, which is possible only now that the slide exists.
    // Each half must know the other, since removing a credits subtitle also removes its slide.
    subtitle->setCreditsItem(item.get());
    m_slidesRow->addItem(item.get());
    return item;
}

// The end is not limited to the show: with slides ending at 10, from 8 and duration 5 give 8 to
// 13. Subtitles, by contrast, are cut there.
peru::P<CTrackListBoxMusicEffectItem> CTrackListBox::addMusicEffect(const wxFileName& file,
                                                                    double from, double duration,
                                                                    const wxString& textId,
                                                                    const wxString& originalText) {
    const int heightBefore = m_musicRow->getHeight();
    auto item = peru::newObject<CTrackListBoxMusicEffectItem>(
        this, file, m_musicRow.get(), from, from + lengthOrZero(duration), textId, originalText);
    m_musicRow->addItem(item.get());
    relayoutIfHeightChanged(heightBefore, m_musicRow->getHeight());
    m_hasContent = true;
    Refresh();
    return item;
}

// Recordings share the music row with the music effects, so a recording can change that row's
// height in the same way.
peru::P<CTrackListBoxRecordingItem> CTrackListBox::addRecording(const wxFileName& file, double from,
                                                                double duration) {
    const int heightBefore = m_musicRow->getHeight();
    auto item = peru::newObject<CTrackListBoxRecordingItem>(this, file, m_musicRow.get(), from,
                                                            from + lengthOrZero(duration));
    m_musicRow->addItem(item.get());
    relayoutIfHeightChanged(heightBefore, m_musicRow->getHeight());
    m_hasContent = true;
    Refresh();
    return item;
}

// A null element is not refused: it is skipped further down, and a subtitle with an empty document
// is still added.
peru::P<CTrackListBoxSubtitleItem> CTrackListBox::addSubtitle(graphics::CGraphicElement* element,
                                                              double from, double duration,
                                                              bool mark) {
    return addSubtitleElements({peru::P<graphics::CGraphicElement>(element)}, from, duration, mark);
}

peru::P<CTrackListBoxSubtitleItem>
CTrackListBox::addSubtitleElements(const std::vector<peru::P<graphics::CGraphicElement>>& elements,
                                   double from, double duration, bool mark) {
    return addSubtitleElementsInPreview(elements, from, duration, mark, m_app->getPreviewSize());
}

// The slides should be in place first, because the end is limited by their present length. With
// slides ending at 10, from 8 and duration 5 give 8 to 10, while from 12 gives 12 to 12, an item
// of no length.
peru::P<CTrackListBoxSubtitleItem> CTrackListBox::addSubtitleElementsInPreview(
    const std::vector<peru::P<graphics::CGraphicElement>>& elements, double from, double duration,
    bool mark, const wxRect2DDouble& preview) {
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    // Only the preview's width and height count; its origin is ignored and the box starts at 0, 0.
    document->setContentBox(graphics::SRect(0, 0, preview.m_width, preview.m_height));
    for (const auto& element : elements)
        if (element)
            document->add(element.get());
    // Never past the show's end, never before its own start.
    const double to = std::max(from, std::min(from + lengthOrZero(duration), getTotalDuration()));
    const int heightBefore = m_subtitleRow->getHeight();
    auto subtitle = peru::newObject<CTrackListBoxSubtitleItem>(this, m_subtitleRow.get(), document,
                                                               from, to, mark);
    m_subtitleRow->addItem(subtitle.get());
    relayoutIfHeightChanged(heightBefore, m_subtitleRow->getHeight());
    m_hasContent = true;
    Refresh();
    return subtitle;
}

}  // namespace med
