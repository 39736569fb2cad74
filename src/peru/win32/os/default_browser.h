// peru/win32/os/default_browser.h: opening a page in the user's browser and a
// file in its default application.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Opens the URI with the default handler of its scheme (GIO); false when no
/// handler could be started. Never runs the target itself as a program.
PERU_EXPORT bool openInDefaultBrowser(const std::string& uri);

/// Opens a local file or folder with the default application of its content
/// type (GIO); the path reaches that application as one argument. False when
/// none could be started. Never runs the file itself as a program.
PERU_EXPORT bool openWithDefaultApplication(const std::string& path);

}  // namespace peru::win32::os
