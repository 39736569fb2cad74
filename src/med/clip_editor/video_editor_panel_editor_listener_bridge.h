// med/clip_editor/video_editor_panel_editor_listener_bridge.h: hands the embedded graphic editor's
// listener and painter calls to the main window's listener.
#pragma once

#include "graphics/components/i_editor_listener.h"
#include "graphics/components/i_view_painter.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

class IVideoEditorPanelEditorListenerBridge;

/// Made with `peru::newObject` over a listener that outlives it (not owned); installed as
/// the editor's listener and overlay painter. GUI thread only; throws what the listener
/// throws. A drag start is not passed on.
class MED_EXPORT CVideoEditorPanelEditorListenerBridge
    : public peru::CObject,
      public graphics::components::IEditorListener,
      public graphics::components::IViewPainter {
public:
    explicit CVideoEditorPanelEditorListenerBridge(IVideoEditorPanelEditorListenerBridge* listener)
        : m_listener(listener) {}

    void paint(graphics::components::CView& view, graphics::SPaintContext& context) override;
    void extendMenu(wxMenu* menu) override;
    void extendElementMenu(wxMenu* menu) override;
    void elementAdded(graphics::CGraphicElement* element) override;
    bool allowOperation(graphics::components::COperation* operation, bool undo,
                        bool redo) override;
    void operationDone(graphics::components::COperation* operation, bool undo,
                       bool redo) override;
    void editElement(peru::P<graphics::components::COperation>& operation,
                     graphics::CGraphicElement* element, bool& handled) override;
    void selectionChanged() override;
    void dragStarted() override {}
    void folderChosen(int32_t kind, const wxFileName& folder) override;

private:
    IVideoEditorPanelEditorListenerBridge* m_listener;
};

}  // namespace med
