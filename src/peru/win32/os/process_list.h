// peru/win32/os/process_list.h: the running processes, from the proc file
// system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

struct SProcessEntry {
    uint32_t processId;
    uint32_t parentProcessId;
    /// The executable's file name: from the exe link where it can be read,
    /// else the kernel's short command name.
    std::string name;
};

/// The id of the own process.
PERU_EXPORT uint32_t currentProcessId();

/// Every process visible now, ordered by id. Processes that end while the
/// list is read are left out.
PERU_EXPORT std::vector<SProcessEntry> listProcesses();

/// The entry of one stat line ("pid (comm) state ppid ..."); false when the
/// line does not have that form. The command name may hold blanks and
/// parentheses: it ends at the last ")".
PERU_EXPORT bool parseProcessStat(const std::string& line, SProcessEntry& entry);

}  // namespace peru::win32::os
