// med/frame/slideshow_movie_editor_frame_editing.cpp: the main window's editing
// commands that do not depend on what is edited: delete, rotation, frame steps,
// scene-cut search, new elements, credits, text effect, recording, music
// effects and recordings from the side lists, and the clip editor's reports.
// The slideshow's own commands live in slideshow_editor_frame_editing.cpp,
// Edit in slideshow_movie_editor_frame_edit_item.cpp.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <algorithm>
#include <cmath>

#include <wx/listctrl.h>
#include <wx/utils.h>

#include "graphics/components/operation.h"
#include "graphics/graphic_element.h"
#include "graphics/skin_manager.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/durations.h"
#include "med/core/global_accessors.h"
#include "med/core/localize.h"
#include "med/credits/credits_wizard.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/effect_dialog.h"
#include "med/frame/destroy_on_exit.h"
#include "med/frame/picture_rotation.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video.h"
#include "med/music/music_effect.h"
#include "med/music/music_effect_list.h"
#include "med/music/music_item.h"
#include "med/recording/i_recording_owner.h"
#include "med/recording/record_dialog.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/modal_dialogs.h"
#include "peru/i_array.h"
#include "peru/media/i_system.h"
#include "peru/wxutil/pending_events.h"

namespace med {

namespace {

/// Given to a recording or music effect that reports no length.
constexpr double kDefaultSoundLength = 10.0;
/// The opened video of a clip runs through a converter to 25 frames a second
/// (kvr_video_graph.cpp), so one frame step is 1/25 s.
constexpr double kClipFrameRate = 25.0;
constexpr long kInformationStyle = wxOK | wxICON_INFORMATION;
constexpr long kErrorStyle = wxOK | wxICON_HAND;

/// The record dialog's owner: files it discards leave the timeline.
class CTimelineRecordingOwner : public IRecordingOwner {
public:
    // Holds only a reference, so the timeline must outlive this object; onRecord creates it on the
    // stack for the length of one dialog.
    explicit CTimelineRecordingOwner(CTrackListBox& timeline) : m_timeline(timeline) {}
    void removeRecordingsOfFile(const wxFileName& file) override {
        m_timeline.removeRecordingsOfFile(file);
    }

private:
    CTrackListBox& m_timeline;
};

/// The list of kind `TList` that sent `event` and its first selected row; null without one.
template <class TList> TList* activatedList(wxListEvent& event, int& row) {
    // The cast doubles as the test of the sender: an event from another kind of control gives
    // null.
    auto* list = dynamic_cast<TList*>(event.GetEventObject());
    if (!list)
        return nullptr;
    const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The selected row is checked against the list's own count of shown entries, because callers
    // use it directly as an index. Row is written only on success, so it means something only with
    // a non-null result.
    if (selected < 0 || selected >= list->getShownCount())
        return nullptr;
    row = int(selected);
    return list;
}

/// A sound's length, `kDefaultSoundLength` when it reports none.
double soundLength(double length) {
    // Compared with a tolerance, so a length that is only nearly 0 also becomes 10 s and the item
    // on the timeline gets a usable width.
    return isNearlyEqual(length, 0) ? kDefaultSoundLength : length;
}

}  // namespace

// The common end of an edit. It sets the flag that Quit and Close ask about and the one that notes
// a pending autosave, then redraws the title, the clip editor and the frame.
void CSlideshowMovieEditorFrame::markModified() {
    m_modified = true;
    m_autosavePending = true;
    updateTitle();
    if (m_clipEditor)
        m_clipEditor->Refresh();
    Refresh();
}

void CSlideshowMovieEditorFrame::stopPreview() {
    if (m_previewPanel)
        m_previewPanel->stop();
}

void CSlideshowMovieEditorFrame::handOutCustomColours() {
    const peru::P<graphics::CSkinManager> skins = graphics::getSkinManager();
    // Starts from the skin manager's present colour data and replaces only its custom slots, so
    // the other settings in it survive. Call this before a dialog that offers colours and
    // takeBackCustomColours after it.
    wxColourData data = skins->getColourData();
    const wxColourData custom = m_application->getCustomColourData();
    for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        data.SetCustomColour(i, custom.GetCustomColour(i));
    skins->setColourData(data);
}

void CSlideshowMovieEditorFrame::takeBackCustomColours() {
    m_application->storeCustomColourData(graphics::getSkinManager()->getColourData());
}

// Delete.

void CSlideshowMovieEditorFrame::onDeleteSelection(wxCommandEvent&) {
    stopPreview();
    // Read before the deletion, because afterwards the selection can no longer tell whether there
    // was anything to delete. With an empty selection the project is not marked modified.
    const bool any = !m_timeline->getSelection().empty();
    m_timeline->deleteSelection();
    updateStatusBar();
    // The time shown may have belonged to a deleted item, so the clip editor is brought in line
    // after the timeline has changed.
    syncClipEditorPosition(true);
    if (any)
        markModified();
}

// Rotation and frame steps.

void CSlideshowMovieEditorFrame::onRotateLeft(wxCommandEvent&) { rotatePicture(std::acos(0.0)); }
// The arc cosine of 0 is π/2, a quarter turn. Left adds it and right subtracts it, so one of each
// cancels out.
void CSlideshowMovieEditorFrame::onRotateRight(wxCommandEvent&) { rotatePicture(-std::acos(0.0)); }

void CSlideshowMovieEditorFrame::rotatePicture(double delta) {
    const CVideoEditorPanel::TItems items = m_clipEditor->getItems();
    // Works only when the clip editor shows exactly one item and it is a picture, the same case in
    // which the slideshow frame shows the rotation buttons.
    if (items.size() != 1)
        return;
    CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(items[0].get());
    if (!picture)
        return;
    picture->setRotation(addPictureRotation(picture->getRotation(), delta));
    m_clipEditor->setCurrentTime(m_clipEditor->getCurrentTime());
    // The current time is shown again with the new rotation before the thumbnails are renewed
    // below.
    showTime(m_clipEditor->getCurrentTime(), true);

    CTrackListBoxVideoItemResolver* resolver = m_timeline->getItemResolver();
    // The old thumbnail request is withdrawn before the thumbnails are cleared, so that work begun
    // for the former rotation is not left queued. A new one is requested afterwards, for time 0.0
    // only, which is enough for a still picture.
    if (resolver)
        resolver->remove(picture);
    // Both the thumbnails and the cached bitmap show the picture in its former rotation, so both
    // have to go before the timeline is repainted.
    picture->clearThumbnails();
    picture->dropCachedBitmap();
    if (resolver)
        resolver->request(picture, {0.0});
    m_timeline->Refresh();
    markModified();
}

void CSlideshowMovieEditorFrame::onStepBack1(wxCommandEvent&) { stepFrames(-1); }
void CSlideshowMovieEditorFrame::onStepForward1(wxCommandEvent&) { stepFrames(1); }
void CSlideshowMovieEditorFrame::onStepBack15(wxCommandEvent&) { stepFrames(-15); }
void CSlideshowMovieEditorFrame::onStepForward15(wxCommandEvent&) { stepFrames(15); }

void CSlideshowMovieEditorFrame::stepFrames(int frames) {
    const double time = m_clipEditor->getCurrentTime();
    const auto items = m_timeline->getVideoItemsAt(time);
    // Stepping makes sense only on a video clip. On a picture, or where no video item lies at this
    // time, the command does nothing.
    if (items.empty() || !toTrackListBoxVideoClipItem(items[0].get()))
        return;
    // Frames are turned into seconds at 25 a second: 15 frames are 0.6 s, so a step back from 2.0
    // s lands on 1.4 s. From 0.3 s it would give -0.3, which is raised to 0.
    const double target = time + frames / kClipFrameRate;
    showTime(std::max(target, 0.0), true);
    // Uses the time the clip editor really took, which can be earlier than the target when the
    // step went past the end of the show.
    m_timeline->setTimeMarker(1, m_clipEditor->getCurrentTime());
}

// Scene-cut search.

void CSlideshowMovieEditorFrame::onSearchPreviousCut(wxCommandEvent&) { searchCut(false); }
void CSlideshowMovieEditorFrame::onSearchNextCut(wxCommandEvent&) { searchCut(true); }

void CSlideshowMovieEditorFrame::searchCut(bool forward) {
    // The autosave timer rests during the search and is started again in onCutFound, which also
    // clears the message. Both therefore depend on that report arriving.
    m_autosaveTimer->Stop();
    m_statusMessage = forward ? localizeToWx("med.CSlideshowMovieEditorFrame.searchnextcut",
                                             "searching for next cut")
                              : localizeToWx("med.CSlideshowMovieEditorFrame.searchprevcut",
                                             "searching for previous cut");
    m_clipEditor->Refresh();
    // The overlay paints the message only when a paint event is handled. Dispatching here puts it
    // on screen before the search begins.
    wxutil::dispatchPendingEvents();
    if (forward)
        m_clipEditor->searchNextCut();
    else
        m_clipEditor->searchPreviousCut();
}

// The position is read from the clip editor and the reported value is left unused. The message is
// cleared before the refresh, so the repaint no longer shows it.
void CSlideshowMovieEditorFrame::onCutFound(double) {
    m_timeline->setTimeMarker(1, m_clipEditor->getCurrentTime());
    m_statusMessage.clear();
    m_clipEditor->Refresh();
    restartAutosaveTimer();
}

// New elements on the slide.

void CSlideshowMovieEditorFrame::onNewText(wxCommandEvent&) {
    stopPreview();
    // The colours are handed out before the element is created and stored again afterwards, so
    // custom colours defined on the way reach the application's settings.
    handOutCustomColours();
    m_clipEditor->newText();
    takeBackCustomColours();
}

void CSlideshowMovieEditorFrame::onNewImage(wxCommandEvent&) {
    stopPreview();
    m_clipEditor->newImage();
}

void CSlideshowMovieEditorFrame::onNewShape(wxCommandEvent&) {
    stopPreview();
    handOutCustomColours();
    m_clipEditor->newShape();
    takeBackCustomColours();
}

// Credits.

void CSlideshowMovieEditorFrame::onCredits(wxCommandEvent&) {
    stopPreviewIfPlaying();
    addCreditsWithWizard();
}

// Returns true only when credits were added to the timeline; a cancelled wizard and refused
// credits both give false.
bool CSlideshowMovieEditorFrame::addCreditsWithWizard() {
    const auto startItems = m_timeline->getCreditsItems(cp_begin);
    const auto endItems = m_timeline->getCreditsItems(cp_end);
    const peru::P<CCreditsWizardResult> start =
        startItems.empty() ? nullptr : startItems[0]->getCreditsResult();
    const peru::P<CCreditsWizardResult> end =
        endItems.empty() ? nullptr : endItems[0]->getCreditsResult();
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    // New credits start out at the beginning of the show, and the position is read from the result
    // again after the wizard has run.
    result->setPosition(cp_begin);

    bool finished = false;
    {
        auto* wizard = new CCreditsWizard(this, this);
        SDestroyOnExit destroy{wizard};
        // The frame knows the wizard only while it runs. The pointer is cleared on the normal path
        // and on an exception alike, in both cases before the guard declared above leaves its
        // scope, so it does not outlast the wizard.
        m_creditsWizard = wizard;
        try {
            finished = wizard->runWith(start, end, *result);
        } catch (...) {
            m_creditsWizard = nullptr;
            throw;
        }
        m_creditsWizard = nullptr;
    }
    if (!finished)
        return false;
    return placeCredits(result, start, end);
}

bool CSlideshowMovieEditorFrame::placeCredits(const peru::P<CCreditsWizardResult>& result,
                                              const peru::P<CCreditsWizardResult>& start,
                                              const peru::P<CCreditsWizardResult>& end) {
    // Existing credits at the same end are removed first, and only then is the room for
    // transparent ones measured. A position other than the beginning or the end replaces nothing.
    const int position = result->getPosition();
    // The credits the new ones replace; put back when the new ones are refused.
    peru::P<CCreditsWizardResult> replaced;
    double replacedLength = 0;
    if (position == cp_begin || position == cp_end) {
        const auto existing = m_timeline->getCreditsItems(position);
        if (!existing.empty()) {
            replaced = existing[0]->getCreditsResult();
            // The length is taken from the item on the timeline, not from its result, so credits
            // that have to be put back regain the length they had there.
            replacedLength = existing[0]->getTo() - existing[0]->getFrom();
            m_timeline->removeItem(existing[0].get());
        }
    }

    if (result->getBackgroundType() == bt_transparent) {
        // Transparent credits lie over the slides and share them with transparent credits at the
        // other end. With 20.7 s of content and 5 s taken by the other end, 15.7 s remain, cut to
        // 15 whole seconds.
        double limit = m_timeline->getContentDuration();
        const peru::P<CCreditsWizardResult> other =
            position == cp_begin ? end : (position == cp_end ? start : nullptr);
        if (other && other->getBackgroundType() == bt_transparent)
            limit -= other->getDuration();
        // Other transparent credits longer than the slides leave no room, never less.
        limit = std::max(std::trunc(limit), 0.0);
        // With no room over the slides, credits without a duration are refused and the replaced
        // ones put back. Credits with a duration are still added, but get a black background
        // colour.
        if (isNearlyEqual(limit, 0)) {
            if (isNearlyEqual(result->getDuration(), 0)) {
                if (replaced)
                    m_timeline->addCredits(replaced, replacedLength);
                showMessageBox(
                    localizeToWx("med.CSlideshowMovieEditorFrame.creditsitemtooshort.message",
                                 "Your credits can't be added."),
                    localizeToWx("med.CSlideshowMovieEditorFrame.creditsitemtooshort.title",
                                 "Credits can't be added"),
                    kErrorStyle, this);
                return false;
            }
            result->setBackgroundColour(*wxBLACK);
        } else if (result->getDuration() > limit) {
            // Credits that are too long are shortened, not refused: 18 s with a limit of 15 s
            // become 15 s. Since the limit is already whole, the number in the message is exact.
            result->setDuration(limit);
            wxString message =
                localizeToWx("med.CSlideshowMovieEditorFrame.creditsitemshortened.message",
                             "Your creditsduration were changed automatically to the maximal "
                             "possible length of %LENGTH% seconds.");
            message.Replace("%LENGTH%", wxString::Format("%d", int(limit)));
            showMessageBox(message,
                           localizeToWx("med.CSlideshowMovieEditorFrame.creditsitemshortened.title",
                                        "Credits duration changed"),
                           kInformationStyle, this);
        }
    }
    // Reads the duration only now, so a shortening made above takes effect.
    m_timeline->addCredits(result, result->getDuration());
    return true;
}

// Text effect.

void CSlideshowMovieEditorFrame::onTextEffect(wxCommandEvent&) {
    stopPreviewIfPlaying();
    handOutCustomColours();
    bool accepted = false;
    {
        CEffectDialog dialog(this);
        accepted = dialog.edit(m_textEffect);
    }
    if (accepted) {
        CTextEffect& effect = *m_textEffect;
        // At least one of date, dimensions and file name must be chosen, or there would be nothing
        // to write on the pictures.
        const bool anyPart =
            effect.isDateShown() || effect.isDimensionsShown() || effect.isFilenameShown();
        if (effect.isEnabled() && effect.isShown() && anyPart) {
            // The old information is removed before the new is created, so the pictures do not end
            // up with both.
            m_timeline->removePictureInformation();
            m_timeline->refreshPictureInformation(this, effect);
        } else if (!effect.isShown()) {
            // Reached when the effect is not shown, whether enabled or not. An effect that is
            // shown but is disabled or has no part chosen takes neither branch, and the
            // information on the timeline stays.
            m_timeline->removePictureInformation();
        }
        markModified();
    }
    // Runs after a cancelled dialog too, so custom colours mixed in it are kept even when the
    // effect is not.
    takeBackCustomColours();
    // Changing the picture information may alter the timeline, so the time is limited to the
    // present total before it is shown again.
    showTime(std::min(m_clipEditor->getCurrentTime(), m_timeline->getTotalDuration()), true);
}

// Recording, music effects and recordings from the side lists.

bool CSlideshowMovieEditorFrame::hasAudioInputDevice() {
    // No media system, no device list and an empty list all count as having no input device.
    const peru::P<peru::media::ISystem>& system = getMediaSystem();
    if (!system)
        return false;
    const peru::P<peru::IArray> devices = system->getInputDevices();
    return devices && devices->getCount() > 0;
}

void CSlideshowMovieEditorFrame::onRecord(wxCommandEvent&) {
    stopPreviewIfPlaying();
    if (!hasAudioInputDevice()) {
        showMessageBox(
            localizeToWx("med.CRecordDialog.NoneDivice.message", "No audio device was found"),
            localizeToWx("med.CRecordDialog.NoneDivice.caption", "Not found"), kInformationStyle,
            this);
        return;
    }
    // Declared before the dialog's guard, so it leaves scope after it: the dialog holds a pointer
    // to this owner.
    CTimelineRecordingOwner owner(*m_timeline);
    auto* dialog = new CRecordDialog(this, &owner);
    SDestroyOnExit destroy{dialog};
    if (dialog->ShowModal() != wxID_OK)
        return;
    const peru::P<CMusicItem> recording = dialog->getMusicItem();
    if (!recording)
        return;
    // The recording joins the manager and the side lists even when the timeline is empty. Only its
    // placement on the timeline needs content.
    m_application->getRecordingManager()->add(recording);
    for (CRecordingList* list : m_recordingLists)
        list->refresh();
    if (!m_timeline->hasContent())
        return;
    wxBusyCursor busy;
    placeRecording(recording->getFile(), m_clipEditor->getCurrentTime(),
                   soundLength(recording->getDuration()));
    markModified();
}

void CSlideshowMovieEditorFrame::placeRecording(const wxFileName& file, double from,
                                                double length) {
    const peru::P<CTrackListBoxRecordingItem> item = m_timeline->addRecording(file, from, length);
    const double total = m_timeline->getTotalDuration();
    // A recording that would run past the end is moved forward, keeping its length: 5 s placed at
    // 28 s in a show of 30 s end up at 25 to 30 s. One longer than the show covers it from 0 to
    // the end.
    if (item && item->getTo() > total) {
        item->setFrom(std::max(total - length, 0.0));
        item->setTo(total);
    }
}

bool CSlideshowMovieEditorFrame::confirmHasContent(bool musicEffect) {
    if (m_timeline->hasContent())
        return true;
    wxString title;
    wxString message;
    // The flag only picks the wording of the message; the test is the same for music effects and
    // recordings.
    if (musicEffect)
        getMusicEffectNoItemsMessage(title, message);
    else
        getRecordingNoItemsMessage(title, message);
    showMessageBox(message, title, kInformationStyle, this);
    return false;
}

void CSlideshowMovieEditorFrame::onMusicEffectActivated(wxListEvent& event) {
    stopPreview();
    if (!confirmHasContent(true))
        return;
    // The row stays 0 if the event came from another list or nothing is selected, but then the
    // list is null and the row goes unused.
    int row = 0;
    CMusicEffectList* list = activatedList<CMusicEffectList>(event, row);
    if (!list)
        return;
    wxBusyCursor busy;
    const peru::P<CMusicEffect> effect = list->getEffect(row);
    const double length = soundLength(effect->getDuration());
    const peru::P<CTrackListBoxMusicEffectItem> item =
        m_timeline->addMusicEffect(effect->getSoundFile(), m_clipEditor->getCurrentTime(), length,
                                   effect->getTextId(), effect->getText());
    const double total = m_timeline->getTotalDuration();
    // Unlike a recording, a music effect keeps its start and loses its tail: 5 s placed at 28 s in
    // a show of 30 s play from 28 to 30 s.
    if (item && item->getTo() > total)
        item->setTo(total);
    markModified();
}

void CSlideshowMovieEditorFrame::onRecordingActivated(wxListEvent& event) {
    stopPreview();
    if (!confirmHasContent(false))
        return;
    int row = 0;
    CRecordingList* list = activatedList<CRecordingList>(event, row);
    if (!list)
        return;
    wxBusyCursor busy;
    const peru::P<CMusicItem> recording = list->getShownItem(row);
    // The length is cut to the whole show beforehand, so when placeRecording moves the item back
    // it fits between 0 and the end.
    const double length =
        std::min(soundLength(recording->getDuration()), m_timeline->getTotalDuration());
    placeRecording(recording->getFile(), m_clipEditor->getCurrentTime(), length);
    markModified();
}

// Display duration of the subtitles selected in the clip editor.

void CSlideshowMovieEditorFrame::onChangeDisplayDuration(wxCommandEvent&) {
    // Collects the subtitles that own the elements selected in the clip editor; an element without
    // one is passed over.
    std::vector<peru::P<CDynamicRowListBoxRowItem>> subtitles;
    for (int i = 0, count = m_clipEditor->getSelectionCount(); i < count; ++i)
        if (peru::P<CTrackListBoxSubtitleItem> owner = m_clipEditor->getSelectedSubtitleItem(i))
            subtitles.push_back(owner);
    if (!subtitles.empty())
        m_timeline->setSelection(subtitles);
    // The timeline's selection is what onEditItem works on, which is why it was set just above. It
    // edits the first entry only. If no subtitle was found, the timeline's own selection stays and
    // is edited instead.
    onEditItem();
}

// What the clip editor reports and nothing follows from.

void CSlideshowMovieEditorFrame::onEditorElementAdded(graphics::CGraphicElement*) {}
void CSlideshowMovieEditorFrame::editEditorElement(
    peru::P<graphics::components::COperation>& operation, graphics::CGraphicElement*, bool&) {
    // Leaves the caller with no operation to carry out.
    operation = nullptr;
}
void CSlideshowMovieEditorFrame::extendEditorMenu(wxMenu*) {}
void CSlideshowMovieEditorFrame::onEditorFolderChosen(int32_t, const wxFileName&) {}

}  // namespace med
