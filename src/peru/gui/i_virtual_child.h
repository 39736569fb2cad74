// peru/gui/i_virtual_child.h: a windowless child of a toolkit window, as its
// virtual window parent drives it.
#pragma once

#include "peru/gui/i_draw.h"
#include "peru/gui/i_file_drop_event.h"
#include "peru/gui/i_key_event.h"
#include "peru/gui/i_mouse_button_event.h"
#include "peru/gui/i_mouse_cross_event.h"
#include "peru/gui/i_mouse_drag_event.h"
#include "peru/gui/i_mouse_move_event.h"
#include "peru/i_base.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Implemented by each windowless child; it identifies the child to its
/// parent and must be removed from it before it dies. Event positions are
/// relative to the child's window. GUI thread only.
class PERU_GUI_EXPORT IVirtualChild : public virtual IBase {
public:
    /// `draw` is clipped to the child's rectangle with the origin at its
    /// position.
    virtual void draw(IDraw* draw) = 0;
    /// `point` in host coordinates.
    virtual bool hitTest(const CPoint& point) = 0;
    virtual void onKey(IKeyEvent* event) = 0;
    virtual void onMouseMove(IMouseMoveEvent* event) = 0;
    virtual void onMouseButton(IMouseButtonEvent* event) = 0;
    virtual void onMouseCross(IMouseCrossEvent* event) = 0;
    virtual void onDragStarted(IMouseDragEvent* event) = 0;
    virtual void onDragMoved(IMouseDragEvent* event) = 0;
    virtual void onDragEnded(IMouseDragEvent* event, bool cancelled) = 0;
    virtual void onFileDrop(IFileDropEvent* event) = 0;
    virtual void onFocusChanged(bool gained) = 0;
};

}  // namespace peru::gui
