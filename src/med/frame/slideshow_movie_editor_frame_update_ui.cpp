// med/frame/slideshow_movie_editor_frame_update_ui.cpp: the main window's reactive side: the
// update-UI rules of its buttons, keys and the wheel, the preview-status timer and what the
// timeline, the clip editor and the preview player report back.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/editor.h"
#include "graphics/components/editor_event_forwarder.h"
#include "graphics/components/operation_element.h"
#include "graphics/components/operation_text.h"
#include "graphics/graphic_text_circle.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/localize.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/main_window_texts.h"
#include "med/main_window/main_window_update_ui.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

/// The preview-status timer after its first run, in milliseconds.
constexpr int kPreviewTimerInterval = 500;
/// The play marker of the timeline.
constexpr int kPlayMarker = 0;

// Asks for the pointer's position at the time of the call, in screen coordinates like the window's
// rectangle. A null or hidden window counts as not under the pointer, so callers may pass a member
// that is not yet set.
bool mouseInside(const wxWindow* window) {
    return window && window->IsShownOnScreen() &&
           window->GetScreenRect().Contains(wxGetMousePosition());
}

}  // namespace

// Update-UI.

void CSlideshowMovieEditorFrame::onUpdateFrameSteps(wxUpdateUIEvent& event) {
    // The null test comes first in this and the following rules, so the control is simply disabled
    // while there is no timeline.
    event.Enable(m_timeline && canStepVideoClip(m_timeline->getSelection()));
}

void CSlideshowMovieEditorFrame::onUpdateHasContent(wxUpdateUIEvent& event) {
    event.Enable(m_timeline && m_timeline->hasContent());
}

// The panel itself stays enabled; the update event serves as a regular moment to match the
// editor's lock to the timeline. An empty timeline locks the editor, and the first update after
// content arrives unlocks it.
void CSlideshowMovieEditorFrame::onUpdateVideoPanel(wxUpdateUIEvent& event) {
    event.Enable(true);
    if (m_clipEditor && m_clipEditor->getEditor() && m_timeline)
        m_clipEditor->getEditor()->setLocked(!m_timeline->hasContent());
}

void CSlideshowMovieEditorFrame::onUpdateEditButton(wxUpdateUIEvent& event) {
    event.Enable(m_timeline && canEditSelection(m_timeline->getSelection()));
}

void CSlideshowMovieEditorFrame::onUpdateDeleteButton(wxUpdateUIEvent& event) {
    event.Enable(m_timeline && canDeleteSelection(m_timeline->getSelection()));
}

void CSlideshowEditorFrame::onUpdateRotation(wxUpdateUIEvent& event) {
    event.Enable(m_clipEditor && canRotateClipEditorItems(m_clipEditor->getItems()));
}

void CSlideshowMovieEditorFrame::onRecordingSelected(wxListEvent&) {
    if (m_deleteRecordingButton)
        m_deleteRecordingButton->Enable(true);
}

void CSlideshowMovieEditorFrame::onRecordingDeselected(wxListEvent&) {
    if (m_deleteRecordingButton)
        m_deleteRecordingButton->Enable(false);
}

// Keys and the wheel.

void CSlideshowMovieEditorFrame::onKeyDown(wxKeyEvent& event) {
    forwardToTimeline(event);
}

// Shared by onKeyDown and the default branch of onCharHook, so both routes use the one forwarder
// member and whatever it keeps between keys.
void CSlideshowMovieEditorFrame::forwardToTimeline(wxKeyEvent& event) {
    if (!m_timeline)
        return;
    m_timelineKeyForwarder.forward(event, m_timeline->GetEventHandler(), true);
}

// Sees keys before the focused control does. A branch that returns without Skip() uses the key up,
// so the control never gets it; only the default branch and F1 without a Help button let it travel
// on.
void CSlideshowMovieEditorFrame::onCharHook(wxKeyEvent& event) {
    graphics::components::CView* view = m_clipEditor ? m_clipEditor->getEditorWindow() : nullptr;
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        if (m_clipEditor)
            m_clipEditor->cancelWork();
        return;
    case WXK_DELETE:
        // The pointer, not the focus, decides what Delete removes: over the clip editor it is the
        // editor's elements, anywhere else the timeline's selection.
        if (view && mouseInside(m_clipEditor)) {
            if (m_clipEditor->getEditor())
                m_clipEditor->getEditor()->runCommand(graphics::components::kCmdDelete);
            return;
        }
        if (m_timeline) {
            // Removing slides by key is an unsaved change like the menu's Delete.
            const bool any = !m_timeline->getSelection().empty();
            // Whether anything was selected is read before this call, as the selection can't be
            // relied on to tell afterwards. Pressing Delete with nothing selected therefore
            // doesn't mark the show as modified.
            m_timeline->deleteSelection();
            if (any)
                markModified();
        }
        updateStatusBar();
        syncClipEditorPosition(true);
        return;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
        onRotateKey(event.GetKeyCode());
        return;
    case WXK_F5:
        if (view) {
            view->setZoom(1.0, wxPoint(0, 0));
            view->setViewArea(view->getPageRect(false));
        }
        return;
    case WXK_F8:
        if (view)
            view->resetZoom();
        return;
    case WXK_F1: {
        // Wherever the focus is (the timeline, the slide editor): the window's Help button.
        // An accelerator would not do: the slide editor takes every menu command first.
        wxWindow* help = FindWindow(XRCID("MovieEditorFooterPanel_HelpButton"));
        // The button is looked up by its resource id first and by its window name if that id finds
        // nothing.
        if (!help)
            help = FindWindow("MovieEditorFooterPanel_HelpButton");
        if (help) {
            // A click is imitated with the button as its source. It is processed from the frame
            // upwards, so a handler bound on the button itself would not run.
            wxCommandEvent click(wxEVT_BUTTON, help->GetId());
            click.SetEventObject(help);
            ProcessWindowEvent(click);
            return;
        }
        event.Skip();
        return;
    }
    default:
        // The timeline gets the key here, and Skip() lets the focused control have it as well, so
        // typing into a field still works.
        forwardToTimeline(event);
        event.Skip();
        return;
    }
}

void CSlideshowMovieEditorFrame::onMouseWheel(wxMouseEvent& event) {
    // The wheel event is passed on only while the pointer is over the timeline, wherever the focus
    // is.
    if (m_timeline && mouseInside(m_timeline))
        m_timeline->GetEventHandler()->ProcessEvent(event);
}

// The preview-status timer.

void CSlideshowMovieEditorFrame::onPreviewTimer(wxTimerEvent&) {
    if (m_timeline && m_timeline->getItemResolver())
        if (wxStatusBar* bar = findStatusBar())
            bar->SetStatusText(formatPreviewStatus(m_timeline->getItemResolver()->getPendingCount()),
                               0);
    // The first tick restarts the timer as a continuous one at kPreviewTimerInterval, whatever
    // delay it was first started with. The flag is cleared so that later ticks don't restart it.
    if (m_previewTimerFirstRun) {
        m_previewTimerFirstRun = false;
        if (m_previewTimer)
            m_previewTimer->Start(kPreviewTimerInterval, wxTIMER_CONTINUOUS);
    }
}

// What the timeline reports.

void CSlideshowMovieEditorFrame::onSelectTime(CDynamicRowListBox* listBox, double seconds, int) {
    if (!listBox || listBox->isInDoubleClick())
        return;
    // Only a click on the time scale moves the show's position; a selection elsewhere in the
    // timeline stops here.
    if (m_timeline && !m_timeline->isMouseOverTimeScale())
        return;
    showTime(seconds, true);
    // A playing (or paused) preview goes on from the chosen time, where the editor now is.
    if (m_previewPanel && m_clipEditor &&
        (m_previewPanel->isPlaying() || m_previewPanel->isPaused()))
        m_previewPanel->seek(m_clipEditor->getCurrentTime());
}

// Acts on a playing preview only; a paused one is left as it is.
void CSlideshowMovieEditorFrame::stopPreviewIfPlaying() {
    if (m_previewPanel && m_previewPanel->isPlaying())
        m_previewPanel->stop();
}

void CSlideshowMovieEditorFrame::onDrop(CDynamicRowListBox*, int, int, int) {
    stopPreviewIfPlaying();
    markModified();
    // Without a clip editor the position falls back to the start of the show.
    showTime(m_clipEditor ? m_clipEditor->getCurrentTime() : 0.0, false);
}

void CSlideshowMovieEditorFrame::onResizeEnd(CDynamicRowListBox*, int, int, int) {
    stopPreviewIfPlaying();
    markModified();
    showTime(m_clipEditor ? m_clipEditor->getCurrentTime() : 0.0, true);
}

void CSlideshowMovieEditorFrame::onItemRemoved(CDynamicRowListBox* listBox,
                                               CDynamicRowListBoxRowItem* item) {
    // The preview is stopped before the bulk-update test, so it also stops for removals made
    // during an update. The status bar and the editor's position are then left alone for each
    // single item.
    stopPreviewIfPlaying();
    if (listBox && listBox->isUpdating())
        return;
    updateStatusBar();
    // Only the removal of a video item asks for trimming of the other rows. A null item casts to
    // null and so asks for none.
    syncClipEditorPosition(dynamic_cast<CTrackListBoxVideoItem*>(item) != nullptr);
}

// What the preview player reports (on the GUI thread: the panel hands the report over).

void CSlideshowMovieEditorFrame::onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel* panel,
                                                  double currentTime, double) {
    if (!m_timeline || !panel)
        return;
    // Neither playing nor paused means stopped: the marker is taken away and the next report is
    // marked to be ignored.
    if (!panel->isPlaying() && !panel->isPaused()) {
        m_timeline->setTimeMarker(kPlayMarker, -1.0);
        m_positionReportSkip = true;
    } else if (currentTime >= 0 && !m_positionReportSkip) {
        // After a stop, a report of 3.2 seconds only clears the flag in the branch below, and the
        // one after it moves the marker. A negative time also ends there and leaves the marker
        // where it was.
        m_timeline->setTimeMarker(kPlayMarker, currentTime);
    } else {
        // The first report after a stop may still carry the old position.
        m_positionReportSkip = false;
    }
}

// What the clip editor reports.

void CSlideshowMovieEditorFrame::extendEditorElementMenu(wxMenu* menu) {
    wxBitmap bitmap;
    peru::P<CSkinManagerBitmap> icon = getSkinManager()->getBitmap("16x16_edit_graphical_element.png");
    // If the icon can't be found the bitmap stays invalid, and the entry is still added, just
    // without a picture.
    if (icon && icon->getBitmap())
        bitmap = *icon->getBitmap();
    auto* item = new wxMenuItem(menu, kCmdChangeDisplayDuration,
                                localizeToWx("med.CSlideshowMovieEditorFrame.editelementmenu",
                                             "Change display duration"));
    if (bitmap.IsOk())
        item->SetBitmap(bitmap);
    // The menu owns the item from here on, so it must not be deleted by this method.
    menu->Append(item);
    menu->AppendSeparator();
}

// The strips are dropped as they were made from the document's earlier state; the selected
// subtitles are then refreshed from the editor.
void CSlideshowMovieEditorFrame::onEditorDocumentChanged() {
    if (m_timeline) {
        m_timeline->dropSubtitleStrips();
        m_timeline->dropMusicStrips();
    }
    if (m_clipEditor)
        m_clipEditor->refreshSelectedSubtitles();
}

void CSlideshowMovieEditorFrame::onEditorOperation(graphics::components::COperation* operation,
                                                   bool undo, bool redo) {
    // Runs for every operation, before the early returns below that let only text circle
    // conversions through.
    relabelSubtitlesOf(operation);
    auto* convert = dynamic_cast<graphics::components::COperationConvertToTextCircle*>(operation);
    if (!convert || convert->getElementCount() == 0)
        return;
    CTrackListBoxSubtitleItem* subtitle = nullptr;
    // The owner is looked up from the first element alone, and all replacements then go to that
    // one subtitle.
    if (m_operationMirror)
        subtitle = m_operationMirror->findOwner(convert->getElement(0).get());
    if (!subtitle)
        return;
    // A first run has both flags false and counts as forward, as does a redo; only an undo goes
    // backward.
    const bool forward = redo || !undo;
    for (const auto& [old, replacement] : convert->getReplacements()) {
        // If text A became circle B, going forward removes A and adds B, while an undo removes B
        // and adds A. The subtitle's list thus follows what the editor shows.
        subtitle->removeElement(forward ? old.get() : replacement.get());
        subtitle->addElement(forward ? replacement.get() : old.get());
    }
}

void CSlideshowMovieEditorFrame::relabelSubtitlesOf(graphics::components::COperation* operation) {
    // A changed text shows in its subtitle's label at once, also when undone or redone.
    auto* elements = dynamic_cast<graphics::components::COperationElement*>(operation);
    // The cast gives null for operations that don't work on elements, and those change no label.
    if (!elements || !m_operationMirror || !m_timeline)
        return;
    bool relabelled = false;
    for (const peru::P<graphics::CGraphicElement>& element : elements->elements())
        if (CTrackListBoxSubtitleItem* subtitle = m_operationMirror->findOwner(element.get())) {
            // A subtitle owning several of the elements is updated once for each, which is
            // harmless, and the repaint waits until after the loop so that it is asked for once.
            subtitle->updateText();
            subtitle->markForRedraw();
            relabelled = true;
        }
    if (relabelled)
        m_timeline->Refresh(false);
}

}  // namespace med
