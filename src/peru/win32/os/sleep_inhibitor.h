// peru/win32/os/sleep_inhibitor.h: keeping the machine and its screen awake
// through systemd-logind's inhibitor locks (D-Bus, GIO).
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Takes a blocking inhibitor lock of logind for `what` ("sleep", "idle" or
/// both as "sleep:idle") and answers its file descriptor, which holds the
/// lock until it is closed with `releaseSleepInhibitor`. -1 when the system
/// bus or logind cannot be reached or refuses (containers, no session).
PERU_EXPORT int takeSleepInhibitor(const std::string& what, const std::string& who,
                                   const std::string& why);

/// Ends a lock of `takeSleepInhibitor`; -1 is ignored.
PERU_EXPORT void releaseSleepInhibitor(int descriptor);

}  // namespace peru::win32::os
