// med/frame/slideshow_movie_editor_frame_add_undo.cpp: Edit > Undo of the last add of
// files. The slide editor's own steps come first; once it has none, and while the show
// holds what the add left, Undo takes the pictures of the last add off the timeline
// again, with the transitions and picture information that came with them.
#include "med/frame/added_items.h"
#include "med/frame/slideshow_editor_frame.h"

#include <wx/event.h>

#include "graphics/components/editor.h"
#include "graphics/components/operation.h"
#include "graphics/placeholders.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/localize.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"

namespace med {

std::set<CDynamicRowListBoxRowItem*> timelineItems(const CDynamicRowListBox& timeline) {
    std::set<CDynamicRowListBoxRowItem*> items;
    for (int row = 0; row < timeline.getRowCount(); ++row) {
        const IDynamicRowListBoxRow& held = *timeline.getRow(row);
        for (int index = 0; index < held.getItemCount(); ++index)
            items.insert(held.getItem(index).get());
    }
    return items;
}

std::set<CDynamicRowListBoxRowItem*> timelineContent(const CDynamicRowListBox& timeline) {
    std::set<CDynamicRowListBoxRowItem*> items = timelineItems(timeline);
    for (auto item = items.begin(); item != items.end();)
        item = toTrackListBoxVideoTransitionItem(*item) ? items.erase(item) : std::next(item);
    return items;
}

std::vector<peru::P<CDynamicRowListBoxRowItem>>
itemsAddedSince(const CDynamicRowListBox& timeline,
                const std::set<CDynamicRowListBoxRowItem*>& before) {
    std::vector<peru::P<CDynamicRowListBoxRowItem>> added;
    for (int row = 0; row < timeline.getRowCount(); ++row) {
        const IDynamicRowListBoxRow& held = *timeline.getRow(row);
        for (int index = 0; index < held.getItemCount(); ++index) {
            peru::P<CDynamicRowListBoxRowItem> item = held.getItem(index);
            if (!before.count(item.get()))
                added.push_back(item);
        }
    }
    return added;
}

bool CSlideshowMovieEditorFrame::canUndoAdd() const {
    // Only until the show changes otherwise: an add, a delete, a title or credits since.
    if (m_addedItems.empty() || !m_timeline || isAddingFiles() ||
        timelineContent(*m_timeline) != m_contentAfterAdd)
        return false;
    const auto* editor =
        m_clipEditor ? dynamic_cast<graphics::components::CEditor*>(m_clipEditor->getEditorWindow())
                     : nullptr;
    return !editor || !editor->getUndoOperation();
}

bool CSlideshowMovieEditorFrame::routeAddUndo(wxEvent& event) {
    if (event.GetId() != graphics::components::kCmdUndo || !canUndoAdd())
        return false;
    if (event.GetEventType() == wxEVT_UPDATE_UI) {
        auto& update = static_cast<wxUpdateUIEvent&>(event);
        update.SetText(graphics::replacePlaceholderCopy(
                           localizeToWx("graphics.CEditor.UndoName", "Undo: %UNDONAME%"),
                           "UNDONAME",
                           localizeToWx("med.CSlideshowMovieEditorFrame.addundo", "Add pictures")) +
                       "\tCtrl+Z");
        update.Enable(true);
        return true;
    }
    if (event.GetEventType() != wxEVT_MENU)
        return false;
    runRoute(SRoute{wxEVT_MENU, graphics::components::kCmdUndo, 0, nullptr, "undoAdd",
                    [](CSlideshowMovieEditorFrame& window, wxEvent&) { window.undoAdd(); }},
             event);
    return true;
}

void CSlideshowMovieEditorFrame::undoAdd() {
    if (!canUndoAdd())
        return;
    stopPreview();
    const std::set<CDynamicRowListBoxRowItem*> held = timelineItems(*m_timeline);
    std::vector<peru::P<CDynamicRowListBoxRowItem>> taken;
    for (const peru::P<CDynamicRowListBoxRowItem>& item : m_addedItems)
        if (held.count(item.get()))
            taken.push_back(item);
    m_addedItems.clear();
    m_timeline->setSelection(taken);
    m_timeline->deleteSelection();
    // A transition the add put after an earlier slide stays with that slide on a delete.
    const std::set<CDynamicRowListBoxRowItem*> left = timelineItems(*m_timeline);
    for (const peru::P<CDynamicRowListBoxRowItem>& item : taken)
        if (left.count(item.get()))
            m_timeline->removeItem(item.get());
    onFilesAdded();
    if (!m_timeline->hasContent())
        showEmptyTimelineHint();
    m_timeline->handleSize();
    syncClipEditorPosition(true);
    markModified();
    Refresh();
}

}  // namespace med
