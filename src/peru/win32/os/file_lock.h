// peru/win32/os/file_lock.h: an advisory lock (flock) on a lock file.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru {
class String;
}

namespace peru::win32::os {

/// Owns one open lock file. Confined to its owner, which serialises calls.
class PERU_EXPORT CFileLock {
public:
    /// The lock file for a mutex name in the private runtime folder; the name
    /// is escaped so that it cannot leave that folder.
    static CFileLock openNamed(const String& name);

    explicit CFileLock(const std::string& path);
    CFileLock(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    void lockExclusive();
    bool tryLockExclusive();
    void unlock();

private:
    int m_fd = -1;
};

}  // namespace peru::win32::os
