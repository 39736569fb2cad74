// support/program_folder.h: where the test programs and their helpers lie.
#pragma once

#include <string>
#include <unistd.h>

namespace lumi_test {

/// The folder of the running test program, which also holds the helper
/// programs and modules built with it.
inline std::string programFolder() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

}  // namespace lumi_test
