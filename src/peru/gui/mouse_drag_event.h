// peru/gui/mouse_drag_event.h: the event object of IMouseDragEvent.
#pragma once

#include <cstdint>

#include "peru/gui/event_base.h"
#include "peru/gui/i_mouse_drag_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CMouseDragEvent : public CEventBase, public virtual IMouseDragEvent {
public:
    CMouseDragEvent(IBase* source, const CPoint& startPosition, const CPoint& position,
                    int32_t button);
    ~CMouseDragEvent() override;

    CPoint getStartPosition() override;
    CPoint getPosition() override;
    int32_t getButton() override;

private:
    CPoint m_startPosition;
    CPoint m_position;
    int32_t m_button;
};

}  // namespace peru::gui
