// med/clip_editor/i_video_editor_panel_editor_listener_bridge.h: what the main window hears of the clip
// editor's embedded graphic editor, one operation per editor notification.
#pragma once

#include <cstdint>

#include "peru/p.h"

class wxFileName;
class wxMenu;

namespace graphics {
class CGraphicElement;
struct SPaintContext;
}  // namespace graphics

namespace graphics::components {
class COperation;
class CView;
}  // namespace graphics::components

namespace med {

/// Implemented by the main window, which outlives the clip editor; not reference counted.
/// GUI thread only.
class IVideoEditorPanelEditorListenerBridge {
public:
    virtual ~IVideoEditorPanelEditorListenerBridge() = default;
    /// Paints over the editor's view.
    virtual void paintEditorOverlay(graphics::components::CView& view,
                                    graphics::SPaintContext& context) = 0;
    virtual void onEditorElementAdded(graphics::CGraphicElement* element) = 0;
    /// False refuses the step (an operation, an undo or a redo).
    virtual bool allowEditorOperation(graphics::components::COperation* operation, bool undo,
                                      bool redo) = 0;
    virtual void onEditorOperation(graphics::components::COperation* operation, bool undo,
                                   bool redo) = 0;
    /// With `handled` set the editor takes `operation` instead of editing the element itself.
    virtual void editEditorElement(peru::P<graphics::components::COperation>& operation,
                                   graphics::CGraphicElement* element, bool& handled) = 0;
    virtual void extendEditorMenu(wxMenu* menu) = 0;
    virtual void extendEditorElementMenu(wxMenu* menu) = 0;
    virtual void onEditorDocumentChanged() = 0;
    /// `kind` 0: an element's picture; 1: a background picture.
    virtual void onEditorFolderChosen(int32_t kind, const wxFileName& folder) = 0;
};

}  // namespace med
