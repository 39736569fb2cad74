// peru/system.h: the accessor of the process-wide system object.
#pragma once

#include "peru/i_system.h"
#include "peru/p.h"

namespace peru {

/// Made on the first request, which must come from the thread that is to run
/// the periodic work.
PERU_EXPORT const P<ISystem>& getSystem();

}  // namespace peru
