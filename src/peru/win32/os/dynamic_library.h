// peru/win32/os/dynamic_library.h: dlopen by absolute path, never through
// the system's search path or the current folder.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The folder of the running program (from the proc exe link), without a
/// trailing "/".
PERU_EXPORT std::string programFolder();
/// The absolute file a library name maps to (see `CDynamicLibraryLoader`),
/// empty when the name is refused.
PERU_EXPORT std::string resolveLibraryFile(const std::string& name, const std::string& folder);
/// The handle of the loaded library, null when it or a library it needs
/// cannot be loaded.
PERU_EXPORT void* openLibrary(const std::string& name);
PERU_EXPORT void closeLibrary(void* handle);
/// Null when the library exports no such name.
PERU_EXPORT void* findSymbol(void* handle, const std::string& name);

}  // namespace peru::win32::os
