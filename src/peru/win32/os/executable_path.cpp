// peru/win32/os/executable_path.cpp: readlink of /proc/self/exe, growing the
// buffer while the path fills it.
#include "peru/win32/os/executable_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

std::string executablePath() {
    std::vector<char> buffer(1000);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            raiseErrno("cannot find the program file", errno);
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace peru::win32::os
