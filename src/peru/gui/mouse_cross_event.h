// peru/gui/mouse_cross_event.h: the event object of IMouseCrossEvent.
#pragma once

#include "peru/gui/event_base.h"
#include "peru/gui/i_mouse_cross_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CMouseCrossEvent : public CEventBase, public virtual IMouseCrossEvent {
public:
    CMouseCrossEvent(IBase* source, bool left);
    ~CMouseCrossEvent() override;

    bool hasLeft() override;

private:
    bool m_left;
};

}  // namespace peru::gui
