// peru/win32/os/temp_file.cpp: private temporary files.
#include "peru/win32/os/temp_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

// TMPDIR counts only as an absolute path; unset, empty or relative values lead to /tmp. The folder
// is checked on every call, not just when it is made.
std::string privateTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = (base && *base == '/') ? std::string(base) : std::string("/tmp");
    folder += "/lumivista-" + std::to_string(geteuid());
    makePrivateFolder(folder);
    return folder;
}

bool makePrivateFolder(const std::string& folder, bool mustBeNew) {
    if (mkdir(folder.c_str(), 0700) != 0) {
        if (errno != EEXIST)
            raiseErrno("cannot create folder '" + folder + "'", errno);
        // Answered before the checks below, so an existing entry is neither inspected nor refused
        // by an error.
        if (mustBeNew)
            return false;
    }
    struct stat info;
    // lstat does not follow a symbolic link, so a link to a suitable folder fails the directory
    // test.
    if (lstat(folder.c_str(), &info) != 0)
        raiseErrno("cannot inspect folder '" + folder + "'", errno);
    // Any permission bit for group or others refuses the folder: 0700 passes, 0750 does not.
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 0077) != 0)
        raiseErrno("folder '" + folder + "' is not private to this user", EPERM);
    return true;
}

std::string createUniqueFile(const std::string& folder, const std::string& prefix,
                             const std::string& suffix) {
    // Random start, then the following numbers: O_EXCL settles every race.
    std::random_device entropy;
    // Unsigned, so counting past FFFFFFFF continues at 00000000.
    uint32_t number = entropy();
    for (int attempt = 0; attempt < 10000; ++attempt, ++number) {
        // Eight hex digits and the terminating null.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08X", number);
        std::string path = folder + "/" + prefix + digits + suffix;
        // The file is left in place after closing, which keeps the name taken for the caller.
        int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another number; other errors would repeat for each attempt.
        if (errno != EEXIST)
            raiseErrno("cannot create a file in '" + folder + "'", errno);
    }
    raiseErrno("no free file name in '" + folder + "'", EEXIST);
}

int createNewFile(const std::string& path, unsigned mode) {
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// unlink removes a symbolic link itself, not its target.
bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace peru::win32::os
