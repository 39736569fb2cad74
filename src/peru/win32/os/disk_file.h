// peru/win32/os/disk_file.h: an open file descriptor of a disk file with the
// open, share and delete-on-close rules of the disk streams. Share modes are
// advisory flock locks, taken before an existing file is emptied.
#pragma once

#include <cstdint>
#include <string>

#include "peru_export.h"

namespace peru {
class IURI;
}

namespace peru::win32::os {

/// What the opener lets others do while the file is open.
enum class EShareLock {
    kExclusive,  // no sharing: LOCK_EX
    kShared,     // others may read: LOCK_SH
    kNone,       // others may read and write: no lock
};

/// How an existing or missing file is treated.
enum class ECreation {
    kOpenExisting,
    kCreateAlways,  // created, or emptied when it exists
    kOpenAlways,    // opened, or created when missing
};

/// One open disk file. Moves, never copies. Not locked: the disk streams
/// serialise their calls. Errors: a missing file or folder raises
/// `CFileNotFoundError`, a refused access `CFileAccessDeniedError` (both with
/// the URI given at opening), any other failure `CError` with the system's
/// text.
class PERU_EXPORT CDiskFile {
public:
    /// `read`/`write` give the access; `uri` names the file in errors (may
    /// be null).
    CDiskFile(const std::string& path, bool read, bool write, ECreation creation, EShareLock share,
              bool deleteOnClose, const IURI* uri);
    CDiskFile(CDiskFile&& other) noexcept;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;
    /// Closes the file when still open (errors are not reported here).
    ~CDiskFile();

    bool isOpen() const { return m_fd >= 0; }
    /// Reads until n bytes came or the file ended; the count read.
    int32_t read(void* buffer, int32_t n);
    /// Writes all n bytes.
    void write(const void* buffer, int32_t n);
    void flush();
    int64_t getPosition();
    int64_t getLength();
    /// `whence` is SEEK_SET, SEEK_CUR or SEEK_END; a negative result
    /// position raises `CError` with the system's text.
    void seek(int64_t offset, int whence);
    /// Closes the descriptor and, with delete-on-close, removes the file.
    void close();

private:
    int m_fd = -1;
    std::string m_pathToDelete;  // empty unless delete-on-close
};

}  // namespace peru::win32::os
