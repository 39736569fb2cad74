// med/clip_editor/video_editor_panel_editor.h: the clip editor panel with the embedded graphic editor, in
// which the slide's texts, images and shapes are edited over the rendered picture. The
// slideshow's overlay buttons come with a subclass.
#pragma once

#include "med/clip_editor/video_editor_panel.h"

namespace graphics::components {
class CEditor;
class CNotifyEvent;
}  // namespace graphics::components

namespace med {

class CTrackListBoxSubtitleItem;
class CVideoEditorPanelEditorListenerBridge;
class IVideoEditorPanelEditorListenerBridge;

/// A wx window owned by its parent; the editor is a child of the layout's "BitmapPanel" (raises
/// `CError` kMissingResource without it). The listener (may be null) is not owned and outlives
/// the panel. GUI thread only. A subtitle item owns the elements of its own document: an
/// element shown in the editor belongs to the item under the current time whose document holds
/// it.
class MED_EXPORT CVideoEditorPanelEditor : public CVideoEditorPanel {
public:
    /// Steps the editor's undo history keeps.
    static constexpr int kHistoryLimit = 20;

    CVideoEditorPanelEditor(wxWindow* parent, IVideoEditorPanelEditorListenerBridge* listener);
    ~CVideoEditorPanelEditor() override;

    peru::P<graphics::CGraphicElement> newText() override;
    peru::P<graphics::CGraphicElement> newImage() override;
    peru::P<graphics::CGraphicElement> newShape() override;
    /// Also clears the undo history.
    void setDocument(graphics::CGraphicContainer* document) override;
    /// With a picture also clears the undo history and lays a hotspot over the preview.
    void setBackgroundBitmap(const wxBitmap* bitmap) override;

    /// The subtitle items whose elements the shown document holds: the
    /// document is assembled from them, so they own its elements.
    void setSubtitles(std::vector<peru::P<CTrackListBoxSubtitleItem>> subtitles);
    graphics::components::CEditor* getEditor() const { return m_editor; }
    int getSelectionCount() const;
    /// The subtitle item owning the selected element at `index`; null when none does.
    peru::P<CTrackListBoxSubtitleItem> getSelectedSubtitleItem(int index) const;
    /// Adds the first element of the shown document that the subtitle item owns.
    void selectElementsOfSubtitle(CTrackListBoxSubtitleItem* subtitle);
    /// Empties the selection, telling the editor's listeners.
    void clearSelection();
    /// Each subtitle owning a selected element drops its cached strip; the selection count.
    int refreshSelectedSubtitles();

private:
    /// The subtitle item under the current time whose document holds `element`.
    CTrackListBoxSubtitleItem* subtitleOwning(const graphics::CGraphicElement* element) const;
    void onEditorElementsChanged(graphics::components::CNotifyEvent& event);

    graphics::components::CEditor* m_editor;
    peru::P<CVideoEditorPanelEditorListenerBridge> m_bridge;
    std::vector<peru::P<CTrackListBoxSubtitleItem>> m_subtitles;
};

}  // namespace med
