// peru/win32/os/file_lock.cpp: lock files opened without following links.
#include "peru/win32/os/file_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "peru/string.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/system_error.h"
#include "peru/win32/os/user_folders.h"

namespace peru::win32::os {

CFileLock CFileLock::openNamed(const String& name) {
    return CFileLock(privateRuntimeFolder() + "/mutex-" + escapeFileName(utf8Of(name)) + ".lock");
}

CFileLock::CFileLock(const std::string& path) {
    // O_NOFOLLOW refuses a link as the last part of the path. O_CLOEXEC keeps the descriptor out
    // of programs started by exec, which would otherwise keep the lock held after this object is
    // gone.
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        raiseErrno("cannot open lock file '" + path + "'", errno);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
CFileLock::CFileLock(CFileLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

CFileLock::~CFileLock() {
    if (m_fd >= 0)
        close(m_fd);
}

void CFileLock::lockExclusive() {
    // A signal can interrupt the wait with EINTR; the request is then simply repeated.
    while (flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            raiseErrno("cannot lock", errno);
    }
}

bool CFileLock::tryLockExclusive() {
    while (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // Another open of the same file holds the lock, possibly in this same process, since flock
        // belongs to the open file and not to the process.
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            raiseErrno("cannot lock", errno);
    }
    return true;
}

void CFileLock::unlock() { flock(m_fd, LOCK_UN); }

}  // namespace peru::win32::os
