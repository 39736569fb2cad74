// med/frame/slideshow_movie_editor_frame_commands.cpp: the main window's bookkeeping: title,
// status bar, `showTime`, the overlay over the clip editor, the mirror of the clip editor's
// element operations, the side notebook's category choice, and Quit and Close with the wait
// for the thumbnail work.
#include "med/frame/slideshow_editor_frame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/view.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/categories.h"
#include "med/core/localize.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/main_window/editor_operation_mirror.h"
#include "med/main_window/main_window_texts.h"
#include "med/main_window/notebook_page_change.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/movie_editor_button.h"
#include "peru/wxutil/pending_events.h"
#include "peru/wxutil/text_bitmaps.h"

namespace med {

namespace {

/// The last moment the clip editor shows, before the show's end.
constexpr double kEndMargin = 0.01;
constexpr int kStatusMessagePoints = 20;
constexpr unsigned char kStatusMessageOpacity = 150;
/// The close's wait for the thumbnail worker: rounds of a short sleep between dispatches.
constexpr int kCloseWaitRounds = 5;
// One pass of the outer wait loop lasts at most 5 × 10 ms = 50 ms, after which the pending count
// and the current file name are read again for the status window.
constexpr int kCloseWaitMilliseconds = 10;

// The values are the field positions in the status bar, counted from 0 as wxStatusBar does. They
// have to follow the order in which the bar lays out its fields.
enum EStatusField : int { kPreviewField = 0, kCountField, kPositionField, kDurationField };

}  // namespace

// Title and status bar.

void CSlideshowEditorFrame::updateTitle() {
    // The title shows both the project file and the modified flag, so this has to run again after
    // either changes; markModified does so for the flag.
    SetTitle(formatMainWindowTitle(kTitle, getProjectFileTypeName(), m_projectFile, m_modified));
}

// Gives null when no window carries the resource id, and also when the one that does is not a
// status bar, so callers test the result before writing.
wxStatusBar* CSlideshowMovieEditorFrame::findStatusBar() const {
    return dynamic_cast<wxStatusBar*>(FindWindow(XRCID("StatusBar")));
}

void CSlideshowMovieEditorFrame::updateStatusBar() {
    wxStatusBar* bar = findStatusBar();
    // The count field adds pictures and video clips together: 12 pictures and 3 clips are reported
    // as 15 items. Without a timeline the field keeps its former text.
    if (bar && m_timeline)
        bar->SetStatusText(
            formatItemCountStatus(m_timeline->countPictures() + m_timeline->countVideoClips()),
            kCountField);
    updateStatusTimes();
}

void CSlideshowMovieEditorFrame::updateStatusTimes() {
    wxStatusBar* bar = findStatusBar();
    // Position comes from the clip editor and duration from the timeline, so both must exist.
    // Otherwise neither field is touched.
    if (!bar || !m_timeline || !m_clipEditor)
        return;
    bar->SetStatusText(formatPositionStatus(m_clipEditor->getCurrentTime()), kPositionField);
    bar->SetStatusText(formatDurationStatus(m_timeline->getTotalDuration()), kDurationField);
}

// The clip editor at a time.

void CSlideshowMovieEditorFrame::showTime(double time, bool) {
    if (!m_timeline || !m_clipEditor)
        return;
    // The requested time is brought into the show before anything is looked up. In a show of 30 s,
    // a request for 35 becomes 29.99, just before the end, and a request for -2 becomes 0.
    const double total = m_timeline->getTotalDuration();
    double t = std::max(time, 0.0);
    if (t > total - kEndMargin)
        t = total - kEndMargin;

    // Slides, credits, transition and subtitles are all looked up at the same limited time, so
    // what the clip editor gets belongs to one moment.
    const auto slides = m_timeline->getSlideItemsAt(t);
    const auto credits = m_timeline->getCreditsAt(t);
    const peru::P<CTrackListBoxVideoTransitionItem> transition = m_timeline->findTransitionAt(t);
    const wxBitmap* icon = nullptr;
    if (transition && transition->getTransition())
        icon = transition->getTransition()->getIcon();
    // Set even when the icon is null, so that the icon of a transition shown earlier does not stay
    // once the time has moved off it.
    m_clipEditor->setTransitionIcon(icon);

    // The list holds the slides first and the credits after them. A slide item that is not a
    // CTrackListBoxCommonItem is left out.
    CVideoEditorPanel::TItems items;
    for (const auto& slide : slides)
        if (auto* item = dynamic_cast<CTrackListBoxCommonItem*>(slide.get()))
            items.push_back(peru::P<CTrackListBoxCommonItem>(item));
    for (const auto& item : credits)
        items.push_back(item);
    m_clipEditor->setItems(items);
    m_clipEditor->setCurrentTime(std::min(total, t));

    const auto subtitles = m_timeline->getSubtitlesAt(t);
    // The editor finds an element's subtitle among these.
    m_clipEditor->setSubtitles(subtitles);
    if (subtitles.empty()) {
        // Without a subtitle at this time the document is taken away, so the elements of the
        // previous position do not linger in the editor.
        m_clipEditor->setDocument(nullptr);
    } else {
        // The elements are shared: editing one in the clip editor edits the subtitle's own.
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        // The collecting document gets the preview size as its content box, with its origin at 0,
        // 0. One document then carries the elements of every subtitle visible at this time, and a
        // subtitle without a document adds nothing.
        const wxRect2DDouble preview = m_application->getPreviewSize();
        document->setContentBox(graphics::SRect(0, 0, preview.m_width, preview.m_height));
        for (const auto& subtitle : subtitles)
            if (peru::P<graphics::CGraphicDocument> own = subtitle->getDocument())
                document->appendElementsOf(*own);
        m_clipEditor->setDocument(document.get());
    }
    // The timeline marker gets the limited time and not the requested one, so it agrees with the
    // picture in the clip editor. The status fields come last because they read the time just set
    // there.
    m_timeline->setTimeMarker(1, t);
    updateStatusTimes();
}

void CSlideshowEditorFrame::showTime(double time, bool flag) {
    // The base method makes the same test and returns at once, so in this case nothing is shown
    // and no slideshow setting is read.
    if (!m_timeline || !m_clipEditor) {
        CSlideshowMovieEditorFrame::showTime(time, flag);
        return;
    }
    // The background settings go to the clip editor before the base method hands over the items,
    // so the new items meet the current settings.
    const CSlideDuration& settings = *m_slideshowSettings;
    m_clipEditor->setBackgroundEnabled(settings.isBackgroundEnabled());
    m_clipEditor->setCastShadows(settings.isBackgroundCastShadows());
    m_clipEditor->setBackgroundColour(settings.isBackgroundAutomaticColour(),
                                      settings.getBackgroundColour());
    const auto slides = m_timeline->getSlideItemsAt(time);
    // Every picture looked at gets a concrete movement the first time it is shown.
    for (const auto& slide : slides) {
        // Only pictures without a movement get one. A movement that was chosen or created earlier
        // is kept, so showing the same picture again does not change it.
        CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(slide.get());
        if (picture && !picture->getKenBurnsEffect())
            picture->setKenBurnsEffect(createDefaultKenBurnsEffect(
                settings.getKenBurnsEffectType(), picture->getPictureSize(),
                m_application->getAspectRatioValue()));
    }
    // Must come after the loop above: the base method passes these same slide items to the clip
    // editor, which then finds their movements already in place.
    CSlideshowMovieEditorFrame::showTime(time, flag);
    // The buttons act on one picture, so they are shown only when exactly one slide lies at this
    // time and it is a picture. During an overlap of two slides, or on a video clip, they are
    // hidden.
    const bool singlePicture = slides.size() == 1 && toTrackListBoxPictureItem(slides[0].get());
    m_clipEditor->setRotationButtonsVisible(singlePicture);
    m_clipEditor->setKenBurnsButtonVisible(singlePicture);
}

void CSlideshowEditorFrame::onFilesAdded() {
    // Durations are applied to the timeline before the status bar is refreshed, because the bar
    // shows the total duration as well as the item count.
    m_timeline->applyDurations(m_slideshowSettings->getTransition(), getCurrentPictureDuration(),
                               getCurrentTransitionDuration(), 0, false, false);
    updateStatusBar();
}

// The clip editor's overlay and element operations.

void CSlideshowMovieEditorFrame::paintEditorOverlay(graphics::components::CView& view,
                                                    graphics::SPaintContext& context) {
    if (!context.dc)
        return;
    const graphics::SRect area = context.visibleRect;
    // The message is painted before the safe zone tests below, so it appears even with the safe
    // zone switched off or without a document. It is centred: a text 200 wide in an area 800 wide
    // starts 300 from the left edge.
    if (!m_statusMessage.empty()) {
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.SetPointSize(kStatusMessagePoints);
        const wxBitmap text = wxutil::makeTextBitmap(font, kStatusMessageOpacity, m_statusMessage);
        const int x = int(area.x + (area.width - text.GetWidth()) * 0.5);
        const int y = int(area.y + (area.height - text.GetHeight()) * 0.5);
        context.dc->DrawBitmap(text, x, y, true);
    }
    peru::P<graphics::CGraphicContainer> document = view.getDocument();
    if (!m_application->isDisplaySafeZone() || !document || !m_timeline ||
        !m_timeline->hasContent())
        return;
    // The content box is in document coordinates; the matrix turns it into those of the device
    // context, so the bands follow the document's place and scale on screen.
    const graphics::SRect box = context.matrix.transformRect(document->getContentBox());
    const wxRect2DDouble outer(box.x, box.y, box.width, box.height);
    // The action area leaves 5 % on each side and the title area 10 %. For a box of 1000 by 500 at
    // 0, 0, action starts at 50, 25 and measures 900 by 450, while title starts at 100, 50 and
    // measures 800 by 400.
    const wxRect2DDouble action(box.x + 0.05 * box.width, box.y + 0.05 * box.height,
                                0.9 * box.width, 0.9 * box.height);
    const wxRect2DDouble title(box.x + 0.1 * box.width, box.y + 0.1 * box.height,
                               0.8 * box.width, 0.8 * box.height);
    peru::P<graphics::TEffectGraphicsContext> gc = graphics::TEffectGraphicsContext::create(*context.dc);
    gc->setPen(*wxTRANSPARENT_PEN);
    gc->setBrush(wxBrush(wxColour(255, 0, 0, 100)));
    // Red is used between the box and the action area, yellow between the action and title areas.
    // Both have alpha 100 of 255, so the slide stays visible beneath them.
    paintOutsideBands(*gc, outer, action);
    gc->setBrush(wxBrush(wxColour(255, 255, 0, 100)));
    paintOutsideBands(*gc, action, title);
}

bool CSlideshowMovieEditorFrame::allowEditorOperation(graphics::components::COperation* operation,
                                                      bool undo, bool redo) {
    // Passes the operation on without a theme; the result of the mirror decides whether it is
    // allowed.
    return mirrorEditorOperation(operation, undo, redo, nullptr);
}

bool CSlideshowMovieEditorFrame::mirrorEditorOperation(
    graphics::components::COperation* operation, bool undo, bool redo, theme::CTheme* theme) {
    // Without a timeline there is nothing to mirror into, so the operation is allowed.
    if (!m_timeline)
        return true;
    // Created at the first operation and kept from then on. It is built on the timeline and
    // application of that moment, while the two callbacks look at the frame each time they run;
    // the second gives 0.0 when there is no clip editor.
    if (!m_operationMirror)
        m_operationMirror = std::make_unique<CEditorOperationMirror>(
            *m_timeline, *m_application, [this] { markModified(); },
            [this] { return m_clipEditor ? m_clipEditor->getCurrentTime() : 0.0; });
    return m_operationMirror->mirror(operation, undo, redo, theme);
}

// The side notebook.

void CSlideshowMovieEditorFrame::onNotebookPageChanged(wxBookCtrlEvent& event) {
    if (!m_categoryChoice || !m_categoryLabel)
        return;
    // The decision is made apart from the widgets: from the old and new page, the current choice
    // and the remembered theme category comes a plan naming the list to show, the row to select
    // and whether the category changed.
    const SNotebookPageChange plan = planNotebookPageChange(
        event.GetOldSelection(), event.GetSelection(), m_categoryChoice->GetSelection(),
        m_themeMainCategory);
    if (plan.list == SNotebookPageChange::kNone)
        return;
    wxString label;
    if (plan.list == SNotebookPageChange::kRecordings) {
        // The choice is not refilled here, so the planned row refers to the entries it already
        // holds. It is then disabled, since recordings offer no category to pick.
        m_categoryChoice->SetSelection(plan.selection);
        m_categoryChoice->Enable(false);
        label = localizeToWx("med.CSlideshowMovieEditorFrame.RecordingCategoryLabel",
                             "Recording category");
        if (m_deleteRecordingButton)
            m_deleteRecordingButton->Enable(false);
    } else {
        const bool music = plan.list == SNotebookPageChange::kMusicEffects;
        // Undoes the disabling done for the recordings page. The entries are rebuilt from scratch,
        // since themes and music effects have different categories, and the row can be selected
        // only after they exist.
        m_categoryChoice->Enable(true);
        m_categoryChoice->Clear();
        // Music effects have the category numbers 0 to 8 and themes 0 to 9. Each number is also
        // the row in the choice, so the order of appending matters.
        for (int category = 0; category < (music ? 9 : 10); ++category)
            m_categoryChoice->Append(music ? musicEffectCategoryLabel(category)
                                           : themeCategoryLabel(category));
        m_categoryChoice->SetSelection(plan.selection);
        label = music ? localizeToWx("med.CSlideshowMovieEditorFrame.MusicEffectCategoryLabel",
                                     "Music effect category")
                      : localizeToWx("med.CSlideshowMovieEditorFrame.ThemeCategoryLabel",
                                     "Theme category");
    }
    if (plan.categoryChanged) {
        // wxChoice sends no event when its selection is set from code, so one is sent by hand. It
        // goes out after the list is filled and the row selected, so a handler that reads the
        // choice finds the new category.
        wxCommandEvent changed(wxEVT_CHOICE, kCategoryChoiceId);
        changed.SetEventObject(m_categoryChoice);
        HandleWindowEvent(changed);
    }
    m_categoryLabel->SetLabel(label);
    // The new label can differ in width from the old one, so the parent arranges its children
    // again.
    if (m_categoryLabel->GetParent())
        m_categoryLabel->GetParent()->Layout();
}

void CSlideshowMovieEditorFrame::onMoreThemesLink(wxCommandEvent&) {
    m_application->showHelp("morethemes");
}

// Quit and Close.

bool CSlideshowMovieEditorFrame::confirmClose() {
    // Only Yes gives the changes up: Escape or the box's close button keeps them.
    return wxMessageBox(
               localizeToWx("med.CSlideshowMovieEditorFrame.closemodified.message",
                            "All changes are lost after closing. Do you want to "
                            "continue?"),
               localizeToWx("med.CSlideshowMovieEditorFrame.closemodified.title", "Close window?"),
               wxYES_NO | wxICON_QUESTION, this) == wxYES;
}

// Shared by Quit and the footer's OK. ExitMainLoop only asks the loop to end, so control still
// returns from here to the caller.
void CSlideshowMovieEditorFrame::hideAndLeaveMainLoop() {
    // The settings are written after the loop; the window is hidden by then.
    storeWindowSettings();
    Show(false);
    if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

void CSlideshowMovieEditorFrame::onQuit(wxCommandEvent&) {
    // This path sends no close event, so onClose does not ask on its behalf and the question has
    // to be put here. An unmodified project leaves without one.
    if (m_modified && !confirmClose())
        return;
    // No worker may touch the window once the loop has ended.
    if (m_timeline && m_timeline->getItemResolver())
        m_timeline->getItemResolver()->cancelAll();
    hideAndLeaveMainLoop();
}

void CSlideshowMovieEditorFrame::onFooterOk(wxCommandEvent&) {
    if (!confirmTitle())
        return;
    // With the flag off, a later onClose does not ask about changes but waits for the thumbnail
    // work to finish.
    m_askBeforeClosing = false;
    hideAndLeaveMainLoop();
}

void CSlideshowMovieEditorFrame::onClose(wxCloseEvent& event) {
    // Playback, running or paused, ends before any question is asked, and it stays stopped when
    // the user then decides to keep the window.
    if (m_previewPanel && (m_previewPanel->isPlaying() || m_previewPanel->isPaused()))
        m_previewPanel->stop();
    CTrackListBoxVideoItemResolver* resolver =
        m_timeline ? m_timeline->getItemResolver() : nullptr;
    if (m_askBeforeClosing) {
        // The question is put before the veto test, so the user sees it even when the close cannot
        // be refused. In that case a No has no effect and the closing goes on.
        if (m_modified && !confirmClose() && event.CanVeto()) {
            event.Veto();
            return;
        }
        if (resolver)
            resolver->cancelAll();
        // Kept while the window is whole: the settings are written before
        // the window is destroyed.
        storeWindowSettings();
        // Skipping lets wxWidgets' default handling go on to destroy the window; without it the
        // window would stay open.
        event.Skip();
        return;
    }
    // On this path the pending thumbnails are finished, not cancelled. If the user aborts the
    // wait, the close is vetoed where the event permits that; otherwise it continues.
    if (resolver && !finishThumbnailWork(*resolver) && event.CanVeto()) {
        event.Veto();
        return;
    }
    storeWindowSettings();
    event.Skip();
}

bool CSlideshowMovieEditorFrame::finishThumbnailWork(CTrackListBoxVideoItemResolver& resolver) {
    resolver.restart();
    // Events are dispatched during the wait, so the frame is disabled to keep the user from
    // editing or closing it again meanwhile.
    Enable(false);
    // Taken once as the fixed base of the progress display: with 8 at the start and 5 still
    // pending, the status shows 3 of 8.
    const int total = resolver.getPendingCount();
    CMoviediscStatusFrame* status = nullptr;
    if (total > 0) {
        status = new CMoviediscStatusFrame(this);
        status->setTitleText(localizeToWx("med.CSlideshowMovieEditorFrame.ImageProcessingFinish.text1",
                                          "Finishing task"));
        status->Show();
    }
    for (int pending = resolver.getPendingCount(); pending > 0;
         pending = resolver.getPendingCount()) {
        wxString text = localizeToWx("med.CSlideshowMovieEditorFrame.ImageProcessingFinish.checkstatus",
                                     "Checking %FILENAME%");
        text.Replace("%FILENAME%", resolver.getCurrentFileName());
        status->setStatusText(text);
        status->setProgress(total - pending, total);
        // The sleep is cut into short rounds with events handled in between, so the status window
        // can repaint and its abort be noticed. The rounds end early once nothing is pending.
        for (int round = 0; round < kCloseWaitRounds; ++round) {
            wxMilliSleep(kCloseWaitMilliseconds);
            wxutil::dispatchPendingEvents();
            if (status->isAborted()) {
                // An abort gives the frame back to the user, so it is enabled again. After a
                // completed wait it stays disabled, as the caller goes on to close it.
                status->Destroy();
                Enable(true);
                return false;
            }
            if (resolver.getPendingCount() == 0)
                break;
        }
    }
    if (status)
        status->Destroy();
    return true;
}

}  // namespace med
