// peru/system_information.h: the accessor of the process-wide
// system-information object.
#pragma once

#include "peru/i_system_information.h"
#include "peru/p.h"

namespace peru {

/// Made on the first request by the platform's creator.
PERU_EXPORT const P<ISystemInformation>& getSystemInformation();

}  // namespace peru
