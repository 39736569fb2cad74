// peru/win32/os/escaped_name.h: names of the system (mutexes, pipes) turned
// into one safe file-name component.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru {
class String;
}

namespace peru::win32::os {

/// The UTF-8 bytes of a text.
PERU_EXPORT std::string utf8Of(const String& text);

/// Letters, digits, "-", "_" and "." (not leading) stay; every other byte
/// of the UTF-8 name becomes "%XX", so no name can reach outside its folder.
PERU_EXPORT std::string escapeFileName(const std::string& name);

}  // namespace peru::win32::os
