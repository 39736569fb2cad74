// peru/win32/os/os_release.cpp: os-release and uname.
#include "peru/win32/os/os_release.h"

#include <fstream>
#include <sstream>
#include <sys/utsname.h>

namespace peru::win32::os {

namespace {

// A shell-style value: double or single quotes around it, backslash escapes
// inside double quotes.
std::string unquote(const std::string& raw) {
    if (raw.size() >= 2 && raw.front() == '\'' && raw.back() == '\'')
        return raw.substr(1, raw.size() - 2);
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') {
        std::string out;
        for (size_t i = 1; i + 1 < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 2 < raw.size())
                ++i;
            out += raw[i];
        }
        return out;
    }
    return raw;
}

std::string readFile(const char* path) {
    std::ifstream in(path);
    if (!in)
        return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string parsePrettyName(const std::string& osReleaseText) {
    std::istringstream lines(osReleaseText);
    std::string line, pretty, name;
    while (std::getline(lines, line)) {
        size_t equals = line.find('=');
        if (equals == std::string::npos || line[0] == '#')
            continue;
        std::string key = line.substr(0, equals);
        std::string value = unquote(line.substr(equals + 1));
        if (key == "PRETTY_NAME")
            pretty = value;
        else if (key == "NAME")
            name = value;
    }
    if (!pretty.empty())
        return pretty;
    return name.empty() ? std::string("Linux") : name;
}

std::string composeOSDescription(const std::string& prettyName, const std::string& kernelRelease,
                                 const std::string& machine) {
    std::string text = prettyName + " (kernel " + kernelRelease + ")";
    if (machine == "x86_64" || machine == "aarch64" || machine == "ppc64le" ||
        machine == "s390x" || machine == "riscv64")
        text += ", 64-bit";
    else if (machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0)
        text += ", 32-bit";
    else if (machine.compare(0, 3, "arm") == 0)
        text += ", 32-bit";
    return text;
}

std::string describeOperatingSystem() {
    std::string release = readFile("/etc/os-release");
    if (release.empty())
        release = readFile("/usr/lib/os-release");
    struct utsname names {};
    if (uname(&names) != 0)
        return composeOSDescription(parsePrettyName(release), "unknown", "");
    return composeOSDescription(parsePrettyName(release), names.release, names.machine);
}

}  // namespace peru::win32::os
