// Test support: the process table as ps shows it.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>

#include "support/outside_tool.h"

namespace lumi_test {

/// Process id -> parent process id of every process `ps -eo pid=,ppid=`
/// lists; empty when ps is not there.
inline std::map<uint32_t, uint32_t> psProcesses() {
    std::map<uint32_t, uint32_t> processes;
    std::istringstream lines(runTool("ps -eo pid=,ppid= 2>/dev/null").output);
    uint32_t id = 0;
    uint32_t parent = 0;
    while (lines >> id >> parent)
        processes[id] = parent;
    return processes;
}

}  // namespace lumi_test
