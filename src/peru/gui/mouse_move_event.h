// peru/gui/mouse_move_event.h: the event object of IMouseMoveEvent.
#pragma once

#include "peru/gui/event_base.h"
#include "peru/gui/i_mouse_move_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CMouseMoveEvent : public CEventBase, public virtual IMouseMoveEvent {
public:
    CMouseMoveEvent(IBase* source, const CPoint& position);
    ~CMouseMoveEvent() override;

    CPoint getPosition() override;

private:
    CPoint m_position;
};

}  // namespace peru::gui
