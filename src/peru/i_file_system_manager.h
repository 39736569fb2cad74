// peru/i_file_system_manager.h: the process-wide list of file systems.
#pragma once

#include <cstdint>

#include "peru/i_file_system.h"
#include "peru/i_file_times.h"

namespace peru {

/// A file system that hands every operation to the file system responsible
/// for the URI, plus operations that work across file systems.
class PERU_EXPORT IFileSystemManager : public virtual IFileSystem {
public:
    virtual void addFileSystem(IFileSystem* fileSystem) = 0;
    virtual void removeFileSystem(IFileSystem* fileSystem) = 0;
    /// `CFileNotFoundError` for a missing file, a folder or a folder URI.
    virtual int64_t getFileSize(const IURI* uri) = 0;
    /// Times in milliseconds since 1900; `CFileNotFoundError` as for size.
    virtual P<IFileTimes> getFileTimes(const IURI* uri) = 0;
    virtual bool fileExists(const IURI* uri) = 0;
    /// Only for folder URIs (ending with "/"); false for any other.
    virtual bool folderExists(const IURI* uri) = 0;
    /// False when the copy was cancelled (the source stays).
    virtual bool moveFile(const IURI* source, const IURI* target, bool overwrite,
                          IFileCopyListener* listener) = 0;
    virtual bool moveFile(const IURI* source, const IURI* target, bool overwrite) = 0;
    virtual bool moveFolder(const IURI* source, const IURI* target, bool overwrite) = 0;
};

}  // namespace peru
