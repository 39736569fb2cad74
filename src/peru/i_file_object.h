// peru/i_file_object.h: a file or folder as the file systems hand it out.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// One file or folder. Times are microseconds since 1900-01-01 00:00 UTC
/// (earlier times negative, 0 when unknown). The answers describe the item
/// as it was when the object was made.
class PERU_EXPORT IFileObject : public virtual IBase {
public:
    virtual bool isFile() = 0;
    virtual bool isFolder() = 0;
    virtual bool isHidden() = 0;
    virtual bool isReadOnly() = 0;
    /// Bytes; 0 for a folder.
    virtual int64_t getSize() = 0;
    virtual int64_t getCreationTime() = 0;
    virtual int64_t getLastAccessTime() = 0;
    virtual int64_t getLastWriteTime() = 0;
    /// The item's name as shown to the user.
    virtual String getDisplayName() = 0;
    /// The item's URI; a folder's ends with "/".
    virtual P<IURI> getURI() = 0;
};

/// Walks the entries of a folder. Starts before the first entry.
class PERU_EXPORT IFileObjectCursor : public virtual IBase {
public:
    /// Moves to the next entry; false past the last.
    virtual bool moveToNext() = 0;
    /// The current entry's URI (folders end with "/").
    virtual P<IURI> getURI() = 0;
    virtual bool isFolder() = 0;
    /// The current entry as a file object.
    virtual P<IFileObject> getFileObject() = 0;
};

}  // namespace peru
