// peru/i_event.h: the root interface of the toolkit's input events.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

/// An event with the object it happened to (for input events, the window
/// that received the input).
class PERU_EXPORT IEvent : public virtual IBase {
public:
    /// A new reference to the source; null when the event has none.
    virtual P<IBase> getSource() = 0;
};

}  // namespace peru
