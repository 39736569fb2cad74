// peru/win32/os/working_folder.cpp: getcwd.
#include "peru/win32/os/working_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

std::string currentFolder() {
    // glibc allocates a buffer of the right size for a null one.
    char* path = getcwd(nullptr, 0);
    if (path == nullptr)
        raiseErrno("Could not read the current folder", errno);
    std::string folder(path);
    std::free(path);
    return folder;
}

}  // namespace peru::win32::os
