// peru/timer_manager.h: the accessor of the process-wide timer manager.
#pragma once

#include "peru/i_timer_manager.h"

namespace peru {

/// Made on the first request; its timers fire on the requesting thread, which
/// must run its message loop (the GUI thread).
PERU_EXPORT const P<ITimerManager>& getTimerManager();

}  // namespace peru
