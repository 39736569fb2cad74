// graphics/components/i_editor_listener.h: the one host object an editor
// asks before it changes a document and tells about additions, selection
// changes and chosen folders.
#pragma once

#include <cstdint>

#include "peru/p.h"

class wxFileName;
class wxMenu;

namespace graphics {
class CGraphicElement;
}

namespace graphics::components {

class COperation;

/// Not reference counted: the editor holds one non-owning pointer, the host
/// outlives it. Main thread only.
class IEditorListener {
public:
    /// At the end of building one of the editor's menus.
    virtual void extendMenu(wxMenu* menu) = 0;
    /// While building the context menu of an editable selected element.
    virtual void extendElementMenu(wxMenu* menu) = 0;
    virtual void elementAdded(CGraphicElement* element) = 0;
    /// Before an operation runs (false, false), an undo (true, false) or a
    /// redo (false, true); false refuses the step.
    virtual bool allowOperation(COperation* operation, bool undo, bool redo) = 0;
    /// After the history step, whether it succeeded or not.
    virtual void operationDone(COperation* operation, bool undo, bool redo) = 0;
    /// With `handled` set the editor uses `operation` (even null) and does
    /// not edit the element itself.
    virtual void editElement(peru::P<COperation>& operation, CGraphicElement* element,
                             bool& handled) = 0;
    virtual void selectionChanged() = 0;
    virtual void dragStarted() = 0;
    /// `kind` 0: an element's picture; 1: a background picture.
    virtual void folderChosen(int32_t kind, const wxFileName& folder) = 0;

protected:
    ~IEditorListener() = default;
};

}  // namespace graphics::components
