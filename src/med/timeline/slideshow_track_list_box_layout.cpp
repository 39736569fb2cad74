// med/timeline/slideshow_track_list_box_layout.cpp: laying the slides row out end to
// end: one transition between two neighbouring slides, start credits before
// and end credits after the slides.
#include "med/timeline/slideshow_track_list_box.h"

#include <algorithm>
#include <cmath>

#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

namespace {

/// Durations below 0 (or not numbers) lay out as 0.
double layoutLength(double seconds) { return std::isnan(seconds) || seconds < 0 ? 0.0 : seconds; }

// Items that start at the same time keep their order from the row, so a repeated layout does not
// swap them.
template <class T> void sortByFrom(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const T& a, const T& b) { return a->getFrom() < b->getFrom(); });
}

// An item that is not a common item counts as fixed in length: it keeps its duration unless the
// caller applies the new ones to all.
bool isAutoresizable(const CDynamicRowListBoxRowItem& item) {
    const auto* common = dynamic_cast<const CTrackListBoxCommonItem*>(&item);
    return common && common->isAutoresizable();
}

}  // namespace

// Sorts the row's items into four lists, brings the number of transitions to one less than the
// slides, then moves one time cursor, t, over start credits, slides with their transitions, and
// end credits. Old start times only decide the order; the new ones follow from the lengths. Three
// slides of 5 s with transitions of 2 s come to lie at 0-5, 7-12 and 14-19, the transitions at 5-7
// and 12-14.
void CSlideshowTrackListBox::layoutSlides(peru::P<CPluginItem> transition, double pictureDuration,
                                          double transitionDuration, bool applyToAll) {
    pictureDuration = layoutLength(pictureDuration);
    transitionDuration = layoutLength(transitionDuration);
    CDynamicRowListBoxRowImpl& row = getSlidesRow();

    // Only transitions made here are drawn: those already on the row keep theirs, so that
    // a show reopens, plays and produces with the transitions it was saved with.
    const std::vector<peru::P<CAnimationItem>> randomChoices = getRandomTransitionChoices();

    std::vector<peru::P<CTrackListBoxVideoTransitionItem>> transitions;
    std::vector<peru::P<CTrackListBoxCreditsItem>> startCredits;
    std::vector<peru::P<CTrackListBoxCreditsItem>> endCredits;
    // Takes whatever the tests below leave over, including credits placed neither at the beginning
    // nor at the end; those then count as slides and get transitions.
    std::vector<peru::P<CDynamicRowListBoxRowItem>> slides;
    for (int i = 0; i < row.getItemCount(); ++i) {
        CDynamicRowListBoxRowItem* item = row.peekItem(i);
        if (CTrackListBoxVideoTransitionItem* fade = toTrackListBoxVideoTransitionItem(item)) {
            transitions.emplace_back(fade);
        } else if (CTrackListBoxCreditsItem* credits = toTrackListBoxCreditsItem(item);
                   credits && creditsPosition(*credits) == cp_begin) {
            startCredits.emplace_back(credits);
        } else if (credits && creditsPosition(*credits) == cp_end) {
            endCredits.emplace_back(credits);
        } else {
            slides.emplace_back(item);
        }
    }

    // Without slides there is nothing to join, so every transition goes. Credits keep the times
    // they had.
    if (slides.empty()) {
        for (auto it = transitions.rbegin(); it != transitions.rend(); ++it)
            row.removeItem(it->get());
        return;
    }
    sortByFrom(transitions);
    sortByFrom(slides);
    // With four slides and one transition two are added: 2 < 4 and 3 < 4 hold, 4 < 4 does not. New
    // ones start at 0 only provisionally and are appended, so the existing transitions keep the
    // earlier joins.
    while (transitions.size() + 1 < slides.size()) {
        peru::P<CTrackListBoxVideoTransitionItem> added = addTransitionAt(0, randomChoices);
        // Nothing to draw a transition from: the slides meet without one.
        if (!added)
            break;
        transitions.push_back(added);
    }
    // Surplus transitions go from the end. With three transitions and two slides two are removed
    // and one stays, which leaves the earliest joins as they were.
    while (!transitions.empty() && transitions.size() >= slides.size()) {
        row.removeItem(transitions.back().get());
        transitions.pop_back();
    }

    // Null when no plugin was passed or it is not an animation; the transitions then keep the one
    // they have.
    peru::P<CAnimationItem> chosen(dynamic_cast<CAnimationItem*>(transition.get()));
    double t = 0;
    for (const peru::P<CTrackListBoxCreditsItem>& credits : startCredits) {
        const double duration = credits->getDuration();
        credits->setFrom(t);
        credits->setTo(t + duration);
        // Transparent credits lie over the first slides, so they do not move the cursor: after 4 s
        // of opaque credits the first slide starts at 4, after 4 s of transparent ones at 0.
        if (!isTransparentCredits(*credits))
            t += duration;
    }

    double lastEnd = t;
    for (size_t i = 0; i < slides.size(); ++i) {
        CDynamicRowListBoxRowItem& slide = *slides[i];
        // Read before the times are rewritten, because a slide of fixed length gets this duration
        // back below.
        const double oldDuration = slide.getDuration();
        slide.setFrom(t);
        double duration = oldDuration;
        if (applyToAll || isAutoresizable(slide)) {
            // The tolerance keeps rounding in the summed times from throwing away a bitmap that
            // still fits.
            if (std::fabs(slide.getTo() - t - pictureDuration) >= 0.0001)
                if (auto* common = dynamic_cast<CTrackListBoxCommonItem*>(&slide))
                    common->dropCachedBitmap();
            duration = pictureDuration;
        }
        slide.setTo(t + duration);
        t += duration;
        // The mark of a freshly inserted picture ends once it has its place; getPicturesAt tells
        // pictures apart by it.
        if (CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(&slide))
            picture->setInserted(false);
        lastEnd = slide.getTo();
        // After the last slide, or where no transition could be made, the cursor stays at the
        // slide's end and the next slide starts right there.
        if (i + 1 == slides.size() || i >= transitions.size())
            continue;
        CTrackListBoxVideoTransitionItem& fade = *transitions[i];
        const double oldFade = fade.getDuration();
        fade.setFrom(t);
        // The cursor then moves to the transition's end, so a transition of fixed length shifts
        // the later slides by its own duration and not by the requested one.
        fade.setTo(t + (applyToAll || fade.isAutoresizable() ? transitionDuration : oldFade));
        t = fade.getTo();
        // A manually chosen transition keeps its plugin, even when the new durations are applied
        // to all.
        if (chosen && !fade.isManualTransition())
            fade.setTransition(chosen);
        fade.dropCachedBitmap();
    }

    t = lastEnd;
    for (const peru::P<CTrackListBoxCreditsItem>& credits : endCredits) {
        const double duration = credits->getDuration();
        // Transparent end credits cover the end of what is already laid out: 3 s of them on a show
        // ending at 19 lie at 16-19 and leave the cursor alone. Opaque ones lie at 19-22, and the
        // next credits follow at 22.
        if (isTransparentCredits(*credits)) {
            credits->setFrom(t - duration);
            credits->setTo(t);
        } else {
            credits->setFrom(t);
            credits->setTo(t + duration);
            t += duration;
        }
    }

    // The loops changed times but not places in the row, so the row order is restored only now
    // that all times are final.
    row.sortByStart();
    getSubtitleRow().layoutLanes();
}

// Gives a new random plugin to each transition that was not set manually and whose plugin is not
// among the current choices. Times stay as they are. With no choices at all nothing changes.
void CSlideshowTrackListBox::redrawTransitionsOutsideRandomList() {
    const std::vector<peru::P<CAnimationItem>> randomChoices = getRandomTransitionChoices();
    if (randomChoices.empty())
        return;
    // Plugins are compared by text id, not by pointer, so another object for the same plugin
    // counts as a match.
    const auto isRandomChoice = [&randomChoices](const peru::P<CAnimationItem>& plugin) {
        const wxString id = plugin ? plugin->getTextId() : wxString();
        return std::any_of(randomChoices.begin(), randomChoices.end(),
                           [&id](const auto& choice) { return choice->getTextId() == id; });
    };
    CDynamicRowListBoxRowImpl& row = getSlidesRow();
    for (int i = 0; i < row.getItemCount(); ++i) {
        CTrackListBoxVideoTransitionItem* fade = toTrackListBoxVideoTransitionItem(row.peekItem(i));
        if (!fade || fade->isManualTransition() || isRandomChoice(fade->getTransition()))
            continue;
        // The lowest bit is dropped before the remainder is taken: 11 with four choices gives 5 %
        // 4 = 1. The early return above keeps the divisor from being 0.
        const uint32_t r = getApp().getRandomGenerator()->next();
        fade->setTransition(randomChoices[(r / 2) % randomChoices.size()]);
        fade->dropCachedBitmap();
    }
}

}  // namespace med
