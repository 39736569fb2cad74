// peru/win32/os/user_account.cpp: getpwuid_r and gethostname.
#include "peru/win32/os/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {
namespace {

/// The password entry's login name of the real user; false when there is
/// none (`error` then holds errno, 0 for "no such user").
bool readLoginName(std::string& name, int& error) {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr)
            return false;
        name = entry.pw_name ? entry.pw_name : "";
        return true;
    }
}

}  // namespace

std::string currentUserName() {
    std::string name;
    int error = 0;
    if (!readLoginName(name, error) || name.empty())
        raiseErrno("Could not read the user's name", error != 0 ? error : ENOENT);
    return name;
}

std::string hostName() {
    char buffer[256] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0')
        return "localhost";
    return buffer;
}

}  // namespace peru::win32::os
