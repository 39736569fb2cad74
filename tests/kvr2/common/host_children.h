// kvr2/common/host_children.h: the plug-in host processes this test program
// has started and not reaped, from the process list.
#pragma once

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "peru/win32/os/process_list.h"

namespace kvr2_test {

/// Pids of the children named "kvr2_slave" (zombies included).
inline std::vector<int> hostChildren() {
    std::vector<int> children;
    for (const peru::win32::os::SProcessEntry& entry : peru::win32::os::listProcesses())
        if (entry.parentProcessId == static_cast<uint32_t>(getpid()) && entry.name == "kvr2_slave")
            children.push_back(static_cast<int>(entry.processId));
    return children;
}

/// The argv of process `pid`, from its cmdline.
inline std::vector<std::string> commandLine(int pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

}  // namespace kvr2_test
