// peru/win32/os/default_browser.h: opening a page in the user's browser.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Opens the URI with the default handler of its scheme (GIO); false when no
/// handler could be started. Never runs the target itself as a program.
PERU_EXPORT bool openInDefaultBrowser(const std::string& uri);

}  // namespace peru::win32::os
