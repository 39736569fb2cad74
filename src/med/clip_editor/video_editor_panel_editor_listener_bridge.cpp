// med/clip_editor/video_editor_panel_editor_listener_bridge.cpp: one listener call per editor call.
#include "med/clip_editor/video_editor_panel_editor_listener_bridge.h"

#include "graphics/components/operation.h"
#include "med/clip_editor/i_video_editor_panel_editor_listener_bridge.h"

namespace med {

// Passes the editor's listener and painter calls straight to the main window's listener, under
// that interface's own names. It keeps no state besides the unowned listener pointer, which is
// used without a null check, so the bridge may only be made over a real listener.
void CVideoEditorPanelEditorListenerBridge::paint(graphics::components::CView& view,
                                                  graphics::SPaintContext& context) {
    m_listener->paintEditorOverlay(view, context);
}

void CVideoEditorPanelEditorListenerBridge::extendMenu(wxMenu* menu) {
    m_listener->extendEditorMenu(menu);
}

void CVideoEditorPanelEditorListenerBridge::extendElementMenu(wxMenu* menu) {
    m_listener->extendEditorElementMenu(menu);
}

void CVideoEditorPanelEditorListenerBridge::elementAdded(graphics::CGraphicElement* element) {
    m_listener->onEditorElementAdded(element);
}

// The listener's answer goes back to the editor unchanged; the bridge has no default of its own.
bool CVideoEditorPanelEditorListenerBridge::allowOperation(
    graphics::components::COperation* operation, bool undo, bool redo) {
    return m_listener->allowEditorOperation(operation, undo, redo);
}

void CVideoEditorPanelEditorListenerBridge::operationDone(
    graphics::components::COperation* operation, bool undo, bool redo) {
    m_listener->onEditorOperation(operation, undo, redo);
}

// `operation` and `handled` are passed by reference, so what the listener writes there reaches the
// editor.
void CVideoEditorPanelEditorListenerBridge::editElement(
    peru::P<graphics::components::COperation>& operation, graphics::CGraphicElement* element,
    bool& handled) {
    m_listener->editEditorElement(operation, element, handled);
}

// A selection change arrives at the listener as a document change.
void CVideoEditorPanelEditorListenerBridge::selectionChanged() {
    m_listener->onEditorDocumentChanged();
}

void CVideoEditorPanelEditorListenerBridge::folderChosen(int32_t kind, const wxFileName& folder) {
    m_listener->onEditorFolderChosen(kind, folder);
}

}  // namespace med
