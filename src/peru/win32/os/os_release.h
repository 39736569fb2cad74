// peru/win32/os/os_release.h: the readable name of the running system, from
// the os-release file and the kernel's release.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The value of PRETTY_NAME in an os-release text (quotes and backslash
/// escapes removed); NAME when there is no PRETTY_NAME; "Linux" when
/// neither is there.
PERU_EXPORT std::string parsePrettyName(const std::string& osReleaseText);

/// "<pretty name> (kernel <release>)" followed by ", 64-bit" or ", 32-bit"
/// by the machine's word size (nothing for others). Pure, for the tests.
PERU_EXPORT std::string composeOSDescription(const std::string& prettyName,
                                             const std::string& kernelRelease,
                                             const std::string& machine);

/// The text of `composeOSDescription` for this machine: /etc/os-release, else
/// /usr/lib/os-release, and `uname`.
PERU_EXPORT std::string describeOperatingSystem();

}  // namespace peru::win32::os
