// support/outside_tool.h: runs an outside program (jq, python3) over bytes
// written to a private temporary file, for tests that let it judge our
// output or produce our input.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumi_test {

struct SToolResult {
    int exitCode = -1;
    std::string output;
};

/// Runs `command` (a shell command line written by the test itself; "@FILE@"
/// stands for the path of a file holding `input`) and collects its standard
/// output.
inline SToolResult runTool(const std::string& command, const std::string& input = {}) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/lumi_tool_XXXXXX";
    const int fd = mkstemp(path.data());
    SToolResult result;
    if (fd < 0)
        return result;
    const bool written = write(fd, input.data(), input.size()) == ssize_t(input.size());
    close(fd);
    std::string line = command;
    for (size_t at = line.find("@FILE@"); at != std::string::npos; at = line.find("@FILE@"))
        line.replace(at, 6, "'" + path + "'");
    if (written) {
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
                result.output.append(buffer, n);
            const int status = pclose(pipe);
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    unlink(path.c_str());
    return result;
}

}  // namespace lumi_test
