// peru/win32/os/file_lock.cpp: lock files opened without following links.
#include "peru/win32/os/file_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "peru/string.h"
#include "peru/win32/os/system_error.h"
#include "peru/win32/os/user_folders.h"

namespace peru::win32::os {

namespace {

/// Letters, digits, "-", "_" and "." stay; every other byte of the UTF-8 name
/// becomes "%XX", so no name can reach outside the folder.
std::string escapeFileName(const std::string& name) {
    std::string escaped;
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || (c == '.' && !escaped.empty());
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace

CFileLock CFileLock::openNamed(const String& name) {
    String utf8 = name.toUTF8();
    std::string text(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
    return CFileLock(privateRuntimeFolder() + "/mutex-" + escapeFileName(text) + ".lock");
}

CFileLock::CFileLock(const std::string& path) {
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        raiseErrno("cannot open lock file '" + path + "'", errno);
}

CFileLock::CFileLock(CFileLock&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

CFileLock::~CFileLock() {
    if (m_fd >= 0)
        close(m_fd);
}

void CFileLock::lockExclusive() {
    while (flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            raiseErrno("cannot lock", errno);
    }
}

bool CFileLock::tryLockExclusive() {
    while (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            raiseErrno("cannot lock", errno);
    }
    return true;
}

void CFileLock::unlock() {
    flock(m_fd, LOCK_UN);
}

}  // namespace peru::win32::os
