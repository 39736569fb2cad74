// peru/time_manager.h: the global time manager.
#pragma once

#include "peru/i_time_manager.h"
#include "peru/p.h"

namespace peru {

/// The global time manager (a global object of the registry).
PERU_EXPORT const P<ITimeManager>& getTimeManager();

}  // namespace peru
