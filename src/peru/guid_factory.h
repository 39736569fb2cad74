// peru/guid_factory.h: the accessor of the process-wide GUID factory.
#pragma once

#include "peru/i_guid_factory.h"

namespace peru {

/// Made on first request by `win32::createGUIDFactory`.
PERU_EXPORT const P<IGUIDFactory>& getGUIDFactory();

}  // namespace peru
