// peru/gui/mouse_wheel_event.h: the event object of IMouseWheelEvent.
#pragma once

#include <cstdint>

#include "peru/gui/event_base.h"
#include "peru/gui/i_mouse_wheel_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CMouseWheelEvent : public CEventBase, public virtual IMouseWheelEvent {
public:
    CMouseWheelEvent(IBase* source, double delta, int32_t flags, const CPoint& position);
    ~CMouseWheelEvent() override;

    double getDelta() override;
    int32_t getFlags() override;
    CPoint getPosition() override;

private:
    double m_delta;
    int32_t m_flags;
    CPoint m_position;
};

}  // namespace peru::gui
