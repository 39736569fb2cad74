// peru/dynamic_library_loader.h: the accessor of the process-wide library
// loader.
#pragma once

#include "peru/i_dynamic_library_loader.h"

namespace peru {

/// Made on first request by `win32::createDynamicLibraryLoader`.
PERU_EXPORT const P<IDynamicLibraryLoader>& getDynamicLibraryLoader();

}  // namespace peru
