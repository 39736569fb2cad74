// peru/win32/os/unique_file.cpp: exclusive creation of unique files.
#include "peru/win32/os/unique_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

std::string randomDigits() {
    uint32_t value = 0;
    // A signal can interrupt the call before it delivers anything; only that case is retried.
    while (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        if (errno != EINTR)
            raiseErrno("cannot read random numbers", errno);
    }
    // Eight digits and the terminating zero. Zero padding keeps the length fixed: 0x2a becomes
    // "0000002a".
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

}  // namespace

SUniqueFile createUniqueFile(const std::string& folder, const std::string& prefix,
                             const std::string& suffix) {
    // 2^32 names: a thousand collisions in a row mean something else is wrong.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string path = folder + "/" + prefix + randomDigits() + suffix;
        // O_EXCL makes the existence check and the creation one step, so two processes that draw
        // the same digits cannot both get the file.
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return SUniqueFile{path, fd};
        // Only a taken name is worth new digits; a missing folder or a denied permission would
        // fail again for any name.
        if (errno != EEXIST)
            raiseErrno("cannot create file '" + path + "'", errno);
    }
    raiseErrno("cannot find a free file name in '" + folder + "'", EEXIST);
}

}  // namespace peru::win32::os
