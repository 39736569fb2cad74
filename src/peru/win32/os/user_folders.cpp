// peru/win32/os/user_folders.cpp: the private runtime folder.
#include "peru/win32/os/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

void makePrivateFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        raiseErrno("cannot create folder '" + path + "'", errno);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        raiseErrno("cannot inspect folder '" + path + "'", errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 0077) != 0)
        raiseErrno("folder '" + path + "' is not private to this user", EPERM);
}

}  // namespace

std::string privateRuntimeFolder() {
    std::string folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') {
        folder = std::string(runtime) + "/lumivista";
    } else {
        folder = "/tmp/lumivista-" + std::to_string(geteuid());
    }
    makePrivateFolder(folder);
    return folder;
}

}  // namespace peru::win32::os
