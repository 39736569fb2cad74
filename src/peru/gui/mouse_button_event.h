// peru/gui/mouse_button_event.h: the event object of IMouseButtonEvent.
#pragma once

#include <cstdint>

#include "peru/gui/event_base.h"
#include "peru/gui/i_mouse_button_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CMouseButtonEvent : public CEventBase, public virtual IMouseButtonEvent {
public:
    CMouseButtonEvent(IBase* source, int32_t action, int32_t button, const CPoint& position);
    ~CMouseButtonEvent() override;

    int32_t getAction() override;
    int32_t getButton() override;
    CPoint getPosition() override;

private:
    int32_t m_action;
    int32_t m_button;
    CPoint m_position;
};

}  // namespace peru::gui
