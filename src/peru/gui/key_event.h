// peru/gui/key_event.h: the event object of IKeyEvent.
#pragma once

#include <cstdint>

#include "peru/gui/event_base.h"
#include "peru/gui/i_key_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Fields fixed at construction; the source is held until the event dies.
/// Made with `newObject` (or on the dispatcher's stack by its builder).
class PERU_GUI_EXPORT CKeyEvent : public CEventBase, public virtual IKeyEvent {
public:
    CKeyEvent(IBase* source, bool released, int32_t keyCode);
    ~CKeyEvent() override;

    bool isReleased() override;
    int32_t getKeyCode() override;

private:
    bool m_released;
    int32_t m_keyCode;
};

}  // namespace peru::gui
