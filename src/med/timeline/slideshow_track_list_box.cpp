// med/timeline/slideshow_track_list_box.cpp: the slideshow timeline's construction,
// the track list box operations it follows with a relayout, the durations
// and the items under a time.
#include "med/timeline/slideshow_track_list_box.h"

#include <wx/window.h>

#include "med/core/durations.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/music/music_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/subtitle_position.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

constexpr double kSlideshowPixelsPerSecond = 25;

/// The row's items of kind `T` whose duration the user fixed, in row order.
template <class T>
std::vector<peru::P<CTrackListBoxCommonItem>> fixedItems(const CDynamicRowListBoxRowImpl& row) {
    std::vector<peru::P<CTrackListBoxCommonItem>> items;
    for (int i = 0; i < row.getItemCount(); ++i) {
        // `dynamic_cast` gives null for items of another kind, so the autoresizable flag is read
        // only on a `T`.
        if (auto* item = dynamic_cast<T*>(row.peekItem(i)); item && !item->isAutoresizable())
            items.emplace_back(item);
    }
    return items;
}

/// Appends the slides of kind `T` under `time` and, for a transition under
/// it, its neighbours of that kind, in row order (an item may come twice).
template <class T, class Item>
void collectSlidesAt(const CDynamicRowListBoxRowImpl& row, double time,
                     std::vector<peru::P<Item>>& out) {
    const int count = row.getItemCount();
    for (int i = 0; i < count; ++i) {
        CDynamicRowListBoxRowItem* item = row.peekItem(i);
        // Both ends count as inside. At time 4 a slide from 0 to 4 and its successor from 4 to 9
        // are both taken.
        if (item->getFrom() > time || time > item->getTo())
            continue;
        if (auto* slide = dynamic_cast<T*>(item)) {
            out.emplace_back(slide);
        } else if (toTrackListBoxVideoTransitionItem(item)) {
            // With a slide at 0 to 4, a transition at 4 to 5 and a slide at 5 to 9, time 4 yields
            // the first slide for itself, then both slides as neighbours of the transition: first,
            // first, second. Callers that need distinct items must drop the repeats themselves.
            for (int neighbour : {i - 1, i + 1}) {
                // A transition at either end of the row has one neighbour only.
                if (neighbour < 0 || neighbour >= count)
                    continue;
                if (auto* slide = dynamic_cast<T*>(row.peekItem(neighbour)))
                    out.emplace_back(slide);
            }
        }
    }
}

}  // namespace

CSlideshowTrackListBox::CSlideshowTrackListBox(wxWindow* parent,
                                               ITracklistBoxMenuListener* menuListener,
                                               peru::P<CSlideDuration> settings,
                                               peru::P<CMusicManager> musicManager,
                                               peru::P<CMovieEditorApp> app,
                                               peru::P<CSkinManager> skin)
    : CTrackListBox(parent, menuListener, std::move(app), std::move(skin)),
      m_settings(std::move(settings)), m_musicManager(std::move(musicManager)) {
    // `app` has been moved into the base class by now, so the application is reached through
    // `getApp()`. These starting durations come from the application and not from `m_settings`;
    // later calls of `applyDurations` or `refitDurations` replace them.
    m_transitionDuration = getApp().getSingleTransitionDuration();
    m_pictureDuration = getApp().getGlobalPictureDuration();
    setZoom(kSlideshowPixelsPerSecond);
    setWrapMode(getApp().isTrackListBoxLineWrap());
    // This form of `Bind` takes a range of ids, here 6333 to 6334, so the two add commands must
    // stay next to each other. The edit commands are bound one by one below.
    Bind(wxEVT_MENU, &CSlideshowTrackListBox::onMenuCommand, this, kAddCommand,
         kAddBlankItemCommand);
    Bind(wxEVT_MENU, &CSlideshowTrackListBox::onMenuCommand, this, kEditCommand);
    Bind(wxEVT_MENU, &CSlideshowTrackListBox::onMenuCommand, this, kEditTransitionCommand);
}

CSlideshowTrackListBox::~CSlideshowTrackListBox() = default;

peru::P<CPluginItem> CSlideshowTrackListBox::getTransitionPlugin() const {
    return m_transitionPlugin;
}

// Credits without a result count as opaque, so `getOpaqueStartEndCredits` keeps them.
bool CSlideshowTrackListBox::isTransparentCredits(const CTrackListBoxCreditsItem& credits) {
    const peru::P<CCreditsWizardResult> result = credits.getCreditsResult();
    return result && result->getBackgroundType() == bt_transparent;
}

// Credits without a result are reported as placed by time, neither at the start nor at the end of
// the show.
int CSlideshowTrackListBox::creditsPosition(const CTrackListBoxCreditsItem& credits) {
    const peru::P<CCreditsWizardResult> result = credits.getCreditsResult();
    return result ? result->getPosition() : cp_timestamp;
}

// The settings hold plug-in items of the general type. Entries that are not a `CAnimationItem` are
// left out, so the result can be shorter than the settings' list, or empty.
std::vector<peru::P<CAnimationItem>> CSlideshowTrackListBox::getRandomTransitionChoices() const {
    std::vector<peru::P<CAnimationItem>> choices;
    for (const peru::P<CPluginItem>& item : m_settings->getRandomPlugins())
        if (auto* animation = dynamic_cast<CAnimationItem*>(item.get()))
            choices.emplace_back(animation);
    return choices;
}

// Finds the row by address, because the drag, resize and removal code identifies rows by index.
int CSlideshowTrackListBox::slidesRowIndex() const {
    for (int i = 0; i < getRowCount(); ++i)
        if (getRow(i) == &getSlidesRow())
            return i;
    return -1;
}

// Lays the slides out again after a change of content. The arguments let subtitles follow their
// slides without keeping their durations, and leave items sized by hand as they are.
void CSlideshowTrackListBox::relayoutWithStoredDurations() {
    applyDurations(m_transitionPlugin, m_pictureDuration, m_transitionDuration, 0, false, false);
}

// Operations followed by a relayout

void CSlideshowTrackListBox::deleteSelection() {
    // The base class deletes first, so that the refit counts only the slides that remain. The
    // refit in turn must precede the relayout, which uses the durations it stores.
    CTrackListBox::deleteSelection();
    refitDurations();
    relayoutWithStoredDurations();
    Refresh();
}

void CSlideshowTrackListBox::removeItemAt(int rowIndex, int itemIndex) {
    CTrackListBox::removeItemAt(rowIndex, itemIndex);
    // Other rows do not affect the slide layout. During an update, such as the one
    // `applyDurations` opens, a removal must not start another relayout inside it.
    if (rowIndex != slidesRowIndex() || isUpdating())
        return;
    refitDurations();
    relayoutWithStoredDurations();
    Refresh();
}

void CSlideshowTrackListBox::endDrag(bool cancel) {
    // Read before the base call, which ends the drag and with it the state tested here.
    const bool slidesDropped = isDragging() && !cancel && m_dragRow == slidesRowIndex();
    // Taken only for a drop that happens: a cancelled drop changes nothing,
    // not even the subtitles' insertion marks.
    std::vector<peru::P<CSubtitlePosition>> positions;
    if (slidesDropped)
        positions = collectSubtitlePositions();
    CTrackListBox::endDrag(cancel);
    if (!slidesDropped)
        return;
    // This call collects and restores subtitle positions too, but it sees the slides after the
    // drop. The restore that follows uses the positions from before the drop and so has the last
    // word.
    applyDurations(m_transitionPlugin, m_pictureDuration, m_transitionDuration, 1, false, false);
    restoreSubtitlePositions(positions, true);
    // `applyDurations` has already laid out the lanes, but the second restore may have moved
    // subtitles since.
    getSubtitleRow().layoutLanes();
}

void CSlideshowTrackListBox::endResize(bool cancel) {
    const bool slideResized = isResizing() && !cancel && m_resizingItem.row == slidesRowIndex();
    // Kept in a local, like the flag above, so that the item can still be used whatever the base
    // call does to `m_resizingItem`.
    const peru::P<CDynamicRowListBoxRowItem> item = m_resizingItem.item;
    CTrackListBox::endResize(cancel);
    if (!slideResized)
        return;
    if (auto* resized = dynamic_cast<CTrackListBoxCommonItem*>(item.get())) {
        // Must come before the refit: `computeCurrentDurations` finds the pictures and transitions
        // to take out of the music by this flag, and the relayout spares items that carry it.
        resized->setAutoresizable(false);
        if (dynamic_cast<CTrackListBoxVideoItem*>(resized))
            resized->dropCachedBitmap();
    }
    refitDurations();
    relayoutWithStoredDurations();
}

peru::P<CTrackListBoxCreditsItem>
CSlideshowTrackListBox::addCredits(peru::P<CCreditsWizardResult> credits, double duration) {
    peru::P<CTrackListBoxCreditsItem> item = CTrackListBox::addCredits(std::move(credits), duration);
    relayoutWithStoredDurations();
    return item;
}

peru::P<CTrackListBoxPictureItem> CSlideshowTrackListBox::addPicture(const wxFileName& file,
                                                                     double duration, double start,
                                                                     bool noTransition) {
    // The show's end before the picture: the next relayout moves the new
    // transition between the last two slides.
    const double transitionTime = start < 0 ? getTotalDuration() : start;
    // The transition time above is taken before this call, since the new picture would otherwise
    // count in the show's total duration.
    peru::P<CTrackListBoxPictureItem> picture =
        CTrackListBox::addPicture(file, duration, start, false);
    // The small offset puts the transition's start just after the picture's: with a show of 20 s,
    // an appended picture gets its transition at 20.001. No relayout happens here, so a caller
    // adding many pictures can do one at the end.
    if (!noTransition)
        addTransitionAt(transitionTime + 0.001, getRandomTransitionChoices());
    return picture;
}

void CSlideshowTrackListBox::pasteOnto(CDynamicRowListBoxRowItem* item) {
    CTrackListBox::pasteOnto(item);
    // A paste keeps the stored durations; there is no refit to the music here.
    relayoutWithStoredDurations();
}

// Durations

void CSlideshowTrackListBox::applyDurations(peru::P<CPluginItem> transition,
                                            double pictureDuration, double transitionDuration,
                                            int subtitleRestoreMode, bool keepSubtitlePositions,
                                            bool applyToAll) {
    // The update stays open over the whole change, and both the normal and the failing path must
    // close it exactly once.
    beginUpdate();
    try {
        // Stored before the layout, because later relayouts reuse these values. If the layout
        // throws, the new values stay.
        m_transitionPlugin = transition;
        m_pictureDuration = pictureDuration;
        m_transitionDuration = transitionDuration;
        std::vector<peru::P<CSubtitlePosition>> positions;
        // Has to happen before `layoutSlides`, as the positions tie subtitles to the slides at
        // their old times.
        if (!keepSubtitlePositions)
            positions = collectSubtitlePositions();
        layoutSlides(transition, pictureDuration, transitionDuration, applyToAll);
        if (!keepSubtitlePositions)
            restoreSubtitlePositions(positions, subtitleRestoreMode != 0);
        // Needed in both modes and only after the restore, since the lanes depend on where the
        // subtitles finally lie.
        getSubtitleRow().layoutLanes();
    } catch (...) {
        // Closes the update before passing the error on. The resize handling and the message to
        // the parent are then skipped.
        endUpdate();
        throw;
    }
    endUpdate();
    handleSize();
    // The event is queued, not sent, so the parent handles it after the current call chain,
    // including the second subtitle restore in `endDrag`. `QueueEvent` takes ownership of the
    // event.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_MED_POSTED_COMMAND, kDurationsAppliedCommand));
}

void CSlideshowTrackListBox::applyDurationValues(double pictureDuration,
                                                 double transitionDuration,
                                                 int subtitleRestoreMode,
                                                 bool keepSubtitlePositions) {
    applyDurations(m_transitionPlugin, pictureDuration, transitionDuration, subtitleRestoreMode,
                   keepSubtitlePositions, false);
}

void CSlideshowTrackListBox::refitDurations() {
    // Without automatic length the stored durations are left alone, so values given to
    // `applyDurations` survive later deletions and resizes.
    if (m_settings->isAutoLengthEnabled())
        computeCurrentDurations(m_pictureDuration, m_transitionDuration);
}

void CSlideshowTrackListBox::computeCurrentDurations(double& pictureDuration,
                                                     double& transitionDuration) const {
    // The counts and the music length are local copies that the subtraction below may change; 10
    // pictures start with 9 transitions. Without automatic length they go to the settings
    // unreduced.
    int slides = countPictures();
    int transitions = slides - 1;
    double music = m_musicManager->getTotalDuration();
    if (m_settings->isAutoLengthEnabled())
        subtractItemDurations(getFixedPictures(), getFixedTransitions(),
                              getOpaqueStartEndCredits(), slides, transitions, music);
    // Required by `computeDurations` but not used here; only the two durations go back to the
    // caller.
    double total = 0;
    m_settings->computeDurations(slides, transitions, music, pictureDuration, transitionDuration,
                                 total);
}

std::vector<peru::P<CTrackListBoxCommonItem>> CSlideshowTrackListBox::getFixedTransitions() const {
    return fixedItems<CTrackListBoxVideoTransitionItem>(getSlidesRow());
}

std::vector<peru::P<CTrackListBoxCommonItem>> CSlideshowTrackListBox::getFixedPictures() const {
    return fixedItems<CTrackListBoxPictureItem>(getSlidesRow());
}

std::vector<peru::P<CTrackListBoxCommonItem>>
CSlideshowTrackListBox::getOpaqueStartEndCredits() const {
    std::vector<peru::P<CTrackListBoxCommonItem>> items;
    // The order of the two positions puts start credits first. Credits placed by time are not
    // asked for, so they do not shorten the music available to the slides.
    for (int position : {cp_begin, cp_end}) {
        for (const peru::P<CTrackListBoxCreditsItem>& credits : getCreditsItems(position))
            if (!isTransparentCredits(*credits))
                items.emplace_back(credits.get());
    }
    return items;
}

// Items under a time

std::vector<peru::P<CTrackListBoxVideoItem>>
CSlideshowTrackListBox::getVideoItemsAt(double time) const {
    std::vector<peru::P<CTrackListBoxVideoItem>> items;
    collectSlidesAt<CTrackListBoxVideoItem>(getSlidesRow(), time, items);
    return items;
}

std::vector<peru::P<CDynamicRowListBoxRowItem>>
CSlideshowTrackListBox::getSlideItemsAt(double time) const {
    std::vector<peru::P<CDynamicRowListBoxRowItem>> items;
    // Two passes over the row: clips first, then blank items, so the list as a whole is not in row
    // order. For a transition between a blank item and a clip, the first pass finds the clip and
    // the second the blank item.
    for (const peru::P<CTrackListBoxVideoItem>& video : getVideoItemsAt(time))
        items.emplace_back(video.get());
    collectSlidesAt<CTrackListBoxBlankItem>(getSlidesRow(), time, items);
    return items;
}

}  // namespace med
