// peru/win32/os/machine_id.h: an identifier of this installation derived from
// the machine id, without giving the machine id itself away.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// HMAC-SHA256 keyed with the machine id (/etc/machine-id, else
/// /var/lib/dbus/machine-id) over `application`, as 64 lower-case hexadecimal
/// digits: stable for one machine and application, and useless for finding
/// the machine id or matching it across applications. Empty when no machine
/// id can be read.
PERU_EXPORT std::string applicationMachineId(const std::string& application);

/// The same from a given machine id text (its first line, blanks ignored).
PERU_EXPORT std::string deriveApplicationMachineId(const std::string& machineId,
                                                   const std::string& application);

}  // namespace peru::win32::os
