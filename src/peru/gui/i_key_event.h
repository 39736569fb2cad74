// peru/gui/i_key_event.h: a key went down or up, as the toolkit tells its listeners.
#pragma once

#include <cstdint>

#include "peru/i_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A key went down or up. The core window builds a `CKeyEvent` for each dispatch on the GUI thread;
/// a listener copies what it needs and keeps no reference to it.
class PERU_GUI_EXPORT IKeyEvent : public virtual IEvent {
public:
    /// True for a key that went up, false for one that went down.
    virtual bool isReleased() = 0;
    /// The toolkit's key code (9 is Tab); never 0.
    virtual int32_t getKeyCode() = 0;
};

}  // namespace peru::gui
