// peru/win32/os/file_status.cpp: stat.
#include "peru/win32/os/file_status.h"

#include <sys/stat.h>

namespace peru::win32::os {

bool isExistingFile(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace peru::win32::os
