// platform/dskb/private_temp.cpp: private job folders; the same rule for the
// private folder as the base library keeps (the stand-in links none of ours).
#include "platform/dskb/private_temp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/dskb/error.h"

namespace dskb2 {

namespace {

std::string privateFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = (base && *base == '/') ? std::string(base) : std::string("/tmp");
    folder += "/lumivista-" + std::to_string(geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw CError(16, "cannot create " + folder + ": " + std::strerror(errno));
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & 0077) != 0)
        throw CError(16, folder + " is not private to this user");
    return folder;
}

}  // namespace

CJobFolder::CJobFolder() {
    std::string pattern = privateFolder() + "/dskb2-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw CError(16, "cannot create a job folder: " + std::string(std::strerror(errno)));
    m_path = pattern;
}

CJobFolder::~CJobFolder() {
    std::error_code ignored;  // a leftover in the private folder harms nobody
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace dskb2
