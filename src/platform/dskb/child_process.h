// platform/dskb/child_process.h: a helper program run with an argument
// vector (never a shell), its error output read line by line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dskb2 {

struct SChildResult {
    bool cancelled = false;
    int exitCode = -1;  // -1: ended by a signal
};

/// Runs argv[0] (searched on PATH) with standard input and output on
/// /dev/null. `onLine` gets each line of its error output; `keepGoing` is
/// asked about every 100 ms and, answering false, ends the child (SIGTERM,
/// then SIGKILL) and gives cancelled. Throws CError 1 when it cannot start.
SChildResult runChild(const std::vector<std::string>& argv,
                      const std::function<void(const std::string&)>& onLine,
                      const std::function<bool()>& keepGoing);

}  // namespace dskb2
