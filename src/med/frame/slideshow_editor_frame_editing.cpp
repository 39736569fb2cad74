// med/frame/slideshow_editor_frame_editing.cpp: the slideshow window's own
// editing commands: music, the durations dialog in its two roles, Edit, the
// transition pop-up and its items, Ken Burns, credits with the durations
// re-applied, and help.
#include "med/frame/slideshow_editor_frame.h"

#include <algorithm>

#include <wx/menu.h>

#include "graphics/components/view.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/durations.h"
#include "med/core/localize.h"
#include "med/effects/ken_burns_dialog.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/music/music_manager.h"
#include "med/music/slideshow_select_music_dialog.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/transitions/adjust_slide_duration_dialog.h"

namespace med {

namespace {

// Carries out the slideshow window's editing commands on the timeline, the settings and the
// selected items. Commands that can change the show's length note the total before they start,
// apply the durations again, and then cut what hangs over a shorter end. The transition pop-up and
// its handler share one numbering: a menu id is the first transition id plus the catalogue index.
// Dialog commands such as onMusic and onKenBurns return before changing the timeline when the
// dialog is cancelled.
constexpr int kTransitionMenuCapacity = kCmdLastTransitionItem - kCmdFirstTransitionItem + 1;
// The type given to an effect edited by hand, and also the highest type onKenBurns will create a
// default for.
constexpr int kCustomKenBurns = 4;

}  // namespace

// Reads the durations now in force from the timeline and applies them again, so that items added
// or changed since then follow them too.
void CSlideshowEditorFrame::reapplyDurations() {
    m_timeline->applyDurations(m_slideshowSettings->getTransition(), getCurrentPictureDuration(),
                               getCurrentTransitionDuration(), 0, false, false);
}

// Call this after the durations are applied, with the total taken before the change. A show going
// from 60 to 45 seconds is cut at 45; one that kept or gained length is left alone.
void CSlideshowEditorFrame::trimAfterShorterShow(double totalBefore, bool musicRow) {
    const double total = m_timeline->getTotalDuration();
    if (total >= totalBefore)
        return;
    m_timeline->trimRowAt(total);
    if (musicRow)
        m_timeline->trimMusicRowAt(total);
    // The credits are fitted last, after the rows have been cut to the new end.
    m_timeline->fitCredits();
}

// Music and durations.

void CSlideshowEditorFrame::onMusic(wxCommandEvent&) {
    stopPreview();
    const int pictures = m_timeline->countPictures();
    // Taken before the dialog runs, because trimAfterShorterShow needs the old length to see
    // whether the show shrank.
    const double totalBefore = m_timeline->getTotalDuration();
    CSlideshowSelectMusicDialog dialog(this);
    if (!dialog.run(*m_musicList, *m_slideshowSettings, pictures))
        return;
    markModified();
    // With no music length left, automatic length is switched off before the durations are applied
    // again.
    if (isNearlyEqual(m_musicList->getTotalDuration(), 0))
        m_slideshowSettings->setAutoLengthEnabled(false);
    reapplyDurations();
    m_musicList->dump();
    // False leaves the music row uncut here.
    trimAfterShorterShow(totalBefore, false);
}

void CSlideshowEditorFrame::onChangePictureDuration(wxCommandEvent&) { runDurationsDialog(false); }

void CSlideshowEditorFrame::onSlideshowProperties(wxCommandEvent&) {
    runDurationsDialog(true);
    // Runs after a cancelled dialog too, since runDurationsDialog returns normally either way.
    updateStatusBar();
}

// Serves both buttons: it records the old state, runs the dialog on the settings, and compares the
// two to decide what in the timeline has to be redone.
void CSlideshowEditorFrame::runDurationsDialog(bool properties) {
    stopPreview();
    const int pictures = m_timeline->countPictures();
    // The picture-duration button's dialog has no parent and knows the music's length.
    CAdjustSlideDurationDialog dialog(properties ? this : nullptr, m_musicList,
                                      properties ? -1.0 : m_musicList->getTotalDuration(),
                                      pictures);
    // The dialog writes straight into the settings, so the values to compare with have to be saved
    // before it runs.
    const bool hadTransition = bool(m_slideshowSettings->getTransition());
    const double totalBefore = m_timeline->getTotalDuration();
    const int kenBurnsBefore = m_slideshowSettings->getKenBurnsEffectType();
    const std::vector<peru::P<CPluginItem>> randomBefore = m_slideshowSettings->getRandomPlugins();
    if (!dialog.run(*m_slideshowSettings, 1))
        return;
    // Once the slideshow's transition is gone the timeline's transitions are removed, so there is
    // nothing to redraw; a changed random list matters only in the other case.
    if (hadTransition && !m_slideshowSettings->getTransition())
        m_timeline->removeTransitions();
    else if (m_slideshowSettings->getRandomPlugins() != randomBefore)
        m_timeline->redrawTransitionsOutsideRandomList();
    if (m_slideshowSettings->getKenBurnsEffectType() != kenBurnsBefore)
        m_timeline->clearGeneratedKenBurnsEffects();
    // The properties role applies the transition as well, can include slides changed by hand, and
    // cuts the music row. The picture-duration role applies only the two duration values and
    // leaves the music row alone.
    if (properties) {
        if (isNearlyEqual(m_musicList->getTotalDuration(), 0))
            m_slideshowSettings->setAutoLengthEnabled(false);
        m_timeline->applyDurations(m_slideshowSettings->getTransition(),
                                   getCurrentPictureDuration(), getCurrentTransitionDuration(), 0,
                                   false, m_slideshowSettings->isChangeModifiedSlides());
        showTime(0.0, true);
        m_timeline->handleSize();
        markModified();
        trimAfterShorterShow(totalBefore, true);
    } else {
        m_timeline->applyDurationValues(getCurrentPictureDuration(), getCurrentTransitionDuration(),
                                        0, false);
        Refresh();
        markModified();
        trimAfterShorterShow(totalBefore, false);
    }
}

void CSlideshowEditorFrame::onEditButton(wxCommandEvent&) { onEditItem(); }

// Transitions.

std::unique_ptr<wxMenu> CSlideshowEditorFrame::createTransitionMenu(const CPluginManager& plugins) {
    auto menu = std::make_unique<wxMenu>();
    // Ids past the range would reach the language, problem-report and About commands.
    const int count = std::min(plugins.getItemCount(), kTransitionMenuCapacity);
    // The loop index is both catalogue index and id offset: the entry at index 3 gets
    // kCmdFirstTransitionItem + 3. Skipping an entry while numbering on a separate counter would
    // make onTransitionMenuItem pick the wrong plugin.
    for (int index = 0; index < count; ++index) {
        const peru::P<CPluginItem> plugin = plugins.getItemAt(index);
        // Transitions come first in the catalogue, filters after them.
        if (!dynamic_cast<CAnimationItem*>(plugin.get()))
            break;
        auto* item =
            new wxMenuItem(menu.get(), kCmdFirstTransitionItem + index, plugin->getDisplayName());
        // wxWidgets wants the bitmap set before the item is appended. A plugin without a usable
        // icon still gets its text entry.
        if (const wxBitmap* icon = plugin->getMenuIcon(); icon && icon->IsOk())
            item->SetBitmap(*icon);
        menu->Append(item);
    }
    menu->AppendSeparator();
    menu->Append(kCmdExtendedTransition,
                 localizeToWx("med.CSlideshowEditorFrame.edittransition.popup", "Extended..."));
    return menu;
}

void CSlideshowEditorFrame::onTransitionButton(wxCommandEvent&) {
    const wxPoint position = m_clipEditor->getTransitionButtonPosition();
    // PopupMenu returns only after the menu closes and does not take ownership, so this pointer
    // keeps the menu alive just long enough.
    std::unique_ptr<wxMenu> menu = createTransitionMenu(*m_application->getPluginManager());
    // The pop-up opens on the inner view if there is one, otherwise on the clip editor itself.
    wxWindow* inner = m_clipEditor->getEditorWindow();
    (inner ? inner : static_cast<wxWindow*>(m_clipEditor))->PopupMenu(menu.get(), position);
}

void CSlideshowEditorFrame::onTransitionMenuItem(wxCommandEvent& event) {
    stopPreview();
    const CPluginManager& plugins = *m_application->getPluginManager();
    const int index = event.GetId() - kCmdFirstTransitionItem;
    // An id below the range gives a negative index, and one past the catalogue is refused as well.
    if (index < 0 || index >= plugins.getItemCount())
        return;
    // A filter at this index makes the cast null, and the check below then ends the command
    // without a change.
    peru::P<CAnimationItem> plugin(dynamic_cast<CAnimationItem*>(plugins.getItemAt(index).get()));
    const peru::P<CTrackListBoxVideoTransitionItem> transition =
        m_timeline->findTransitionAt(m_timeline->getTimeMarker(1));
    if (!plugin || !transition)
        return;
    transition->setTransition(plugin);
    transition->setManualTransition(true);
    m_clipEditor->setTransitionIcon(plugin->getIcon());
    m_clipEditor->render();
    m_timeline->Refresh();
    markModified();
}

void CSlideshowEditorFrame::onExtendedTransition(wxCommandEvent&) {
    const peru::P<CTrackListBoxVideoTransitionItem> transition =
        m_timeline->findTransitionAt(m_timeline->getTimeMarker(1));
    if (!transition)
        return;
    chooseSingleTransition(transition.get());
    // Read back from the item, because chooseSingleTransition may have replaced it. It can be
    // null, and the icon is then cleared.
    const peru::P<CAnimationItem> plugin = transition->getTransition();
    m_clipEditor->setTransitionIcon(plugin ? plugin->getIcon() : nullptr);
    m_clipEditor->render();
    markModified();
}

// Ken Burns.

void CSlideshowEditorFrame::onKenBurns(wxCommandEvent&) {
    stopPreview();
    const auto items = m_timeline->getVideoItemsAt(m_clipEditor->getCurrentTime());
    CTrackListBoxPictureItem* picture =
        items.empty() ? nullptr : toTrackListBoxPictureItem(items[0].get());
    if (!picture)
        return;
    const double aspect = m_application->getAspectRatioValue();
    peru::P<CKenBurnsParams> effect = picture->getKenBurnsEffect();
    if (!effect || effect->getType() == 0) {
        // A slideshow type of 0 falls back to 3, and types 1 to 4 are used as they are. Any other
        // type creates nothing, and the command ends below if the picture has no effect object
        // either.
        int type = m_slideshowSettings->getKenBurnsEffectType();
        if (type == 0)
            type = 3;
        if (type >= 1 && type <= kCustomKenBurns)
            effect = createDefaultKenBurnsEffect(type, picture->getPictureSize(), aspect);
    }
    if (!effect)
        return;
    // The picture stays visible during the transition, so that time is added: from 10 to 15
    // seconds with a 2 second transition gives 7.
    const double duration =
        picture->getTo() - picture->getFrom() + m_slideshowSettings->getUsedTransitionDuration();
    bool accepted = false;
    {
        CKenBurnsDialog dialog(this);
        accepted =
            dialog.run(picture->getFileName(), duration, picture->getRotation(), aspect, *effect);
    }
    if (!accepted)
        return;
    // The non-zero type makes the next call start from these values instead of a fresh default.
    effect->setType(kCustomKenBurns);
    picture->setKenBurnsEffect(effect);
    markModified();
}

// Credits and help.

bool CSlideshowEditorFrame::addCreditsWithWizard() {
    // Taken before the base runs its wizard, which may already change the timeline's length.
    const double totalBefore = m_timeline->getTotalDuration();
    if (CSlideshowMovieEditorFrame::addCreditsWithWizard()) {
        markModified();
        reapplyDurations();
        trimAfterShorterShow(totalBefore, false);
    }
    return true;
}

}  // namespace med
