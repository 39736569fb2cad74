// peru/win32/os/disk_file.cpp: disk files over open/flock/read/write/lseek.
#include "peru/win32/os/disk_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "peru/file_error.h"
#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

[[noreturn]] void raiseOpenError(const std::string& path, int error, const IURI* uri) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        throw CFileNotFoundError(uri);
    case EACCES:
    case EPERM:
    case EISDIR:
        throw CFileAccessDeniedError(uri);
    default:
        raiseErrno("cannot open '" + path + "'", error);
    }
}

// Later failures: a vanished file is reported without URI, as the stream
// keeps no path for it.
[[noreturn]] void raiseIoError(const char* what, int error) {
    if (error == ENOENT || error == ENOTDIR)
        throw CFileNotFoundError();
    raiseErrno(what, error);
}

}  // namespace

CDiskFile::CDiskFile(const std::string& path, bool read, bool write, ECreation creation,
                     EShareLock share, bool deleteOnClose, const IURI* uri) {
    int flags = O_CLOEXEC;
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    if (creation != ECreation::kOpenExisting)
        flags |= O_CREAT;
    // O_TRUNC is not used: an existing file is emptied only after its share
    // lock was granted, so that a refused opener destroys nothing.
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        raiseOpenError(path, errno, uri);
    m_fd = fd;
    if (share != EShareLock::kNone) {
        int operation = (share == EShareLock::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
        if (flock(m_fd, operation) != 0) {
            int error = errno;
            ::close(m_fd);
            m_fd = -1;
            raiseErrno("cannot open '" + path + "': sharing violation", error);
        }
    }
    struct stat info;
    if (fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        // A folder is no file to stream, as opening one for data is refused.
        throw CFileAccessDeniedError(uri);
    }
    if (creation == ECreation::kCreateAlways && ftruncate(m_fd, 0) != 0) {
        int error = errno;
        ::close(m_fd);
        m_fd = -1;
        raiseOpenError(path, error, uri);
    }
    if (deleteOnClose)
        m_pathToDelete = path;
}

CDiskFile::CDiskFile(CDiskFile&& other) noexcept
    : m_fd(other.m_fd), m_pathToDelete(std::move(other.m_pathToDelete)) {
    other.m_fd = -1;
    other.m_pathToDelete.clear();
}

CDiskFile::~CDiskFile() {
    if (m_fd >= 0) {
        try {
            close();
        } catch (...) {
            // A destructor reports nothing; close only fails for a bad
            // descriptor, and the descriptor is gone either way.
        }
    }
}

int32_t CDiskFile::read(void* buffer, int32_t n) {
    auto* at = static_cast<char*>(buffer);
    int32_t done = 0;
    while (done < n) {
        ssize_t got = ::read(m_fd, at + done, static_cast<size_t>(n - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            raiseIoError("cannot read file", errno);
        }
        if (got == 0)
            break;
        done += static_cast<int32_t>(got);
    }
    return done;
}

void CDiskFile::write(const void* buffer, int32_t n) {
    const auto* at = static_cast<const char*>(buffer);
    int32_t done = 0;
    while (done < n) {
        ssize_t put = ::write(m_fd, at + done, static_cast<size_t>(n - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            raiseIoError("cannot write file", errno);
        }
        done += static_cast<int32_t>(put);
    }
}

void CDiskFile::flush() {
    if (fsync(m_fd) != 0)
        raiseIoError("cannot flush file", errno);
}

int64_t CDiskFile::getPosition() {
    off_t position = lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        raiseIoError("cannot get file position", errno);
    return position;
}

int64_t CDiskFile::getLength() {
    struct stat info;
    if (fstat(m_fd, &info) != 0)
        raiseIoError("cannot get file length", errno);
    return info.st_size;
}

void CDiskFile::seek(int64_t offset, int whence) {
    if (lseek(m_fd, static_cast<off_t>(offset), whence) < 0)
        raiseIoError("cannot set file position", errno);
}

void CDiskFile::close() {
    if (m_fd < 0)
        return;
    int fd = m_fd;
    m_fd = -1;
    // The lock goes with the descriptor. Linux closes the descriptor even
    // when close reports an error, so it is never retried.
    ::close(fd);
    if (!m_pathToDelete.empty()) {
        unlink(m_pathToDelete.c_str());
        m_pathToDelete.clear();
    }
}

}  // namespace peru::win32::os
