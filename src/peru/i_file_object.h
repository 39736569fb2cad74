// peru/i_file_object.h: a file or folder as the file systems hand it out.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_icon.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Flags of `IFileObject::getAttributes` and `setAttributes`.
enum EFileAttribute : int32_t { kFileAttributeHidden = 1, kFileAttributeReadOnly = 2 };

/// Answers of `IFileObject::getKind`.
enum EFileObjectKind : int32_t { kFileObjectFile = 0, kFileObjectFolder = 1 };

/// One file or folder. Times are microseconds since 1900-01-01 00:00 UTC
/// (earlier times negative, 0 when unknown; -1 for items that have none,
/// such as virtual folders). The answers describe the item as it was when
/// the object was made, or as its own setters left it. Setters raise
/// `CReadOnlyError` for a change the item does not allow, and change
/// nothing then.
class PERU_EXPORT IFileObject : public virtual IBase {
public:
    /// `kFileObjectFolder` or `kFileObjectFile`.
    virtual int32_t getKind() = 0;
    virtual bool isFile() = 0;
    virtual bool isFolder() = 0;
    /// Whether the item may hold folders (folders answer true without
    /// looking inside).
    virtual bool hasSubFolders() = 0;
    /// Whether the item is, or holds, items of the file system (folders
    /// with a path, the desktop and the computer).
    virtual bool isFileSystemAncestor() = 0;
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
    /// `kFileAttributeHidden` and `kFileAttributeReadOnly`.
    virtual int32_t getAttributes() = 0;
    /// Read-only sets or clears the write bits. Hidden is a name that
    /// begins with "." here, which only a rename changes: asking for the
    /// other hidden state raises `CReadOnlyError`.
    virtual void setAttributes(int32_t flags) = 0;
    /// The platform keeps no settable creation time: raises
    /// `CReadOnlyError` unless the time is the current one.
    virtual void setCreationTime(int64_t time) = 0;
    virtual void setLastAccessTime(int64_t time) = 0;
    virtual void setLastWriteTime(int64_t time) = 0;
    /// The description of the item's content type ("PNG image"); the null
    /// String when there is none.
    virtual String getTypeName() = 0;
    /// The item's small icon in the open state (folders) or the closed
    /// one; null when it has none. Each state is looked up once.
    virtual P<IIcon> getIcon(bool open) = 0;
    /// The URI of the icon `getIcon` loads (for the platform's items a
    /// "winsysicon" URI), so that callers can cache icons by URI; null when
    /// the item has none.
    virtual P<IURI> getIconURI(bool open) = 0;
};

/// Walks the entries of a folder. Starts before the first entry.
class PERU_EXPORT IFileObjectCursor : public virtual IBase {
public:
    /// Moves to the next entry; false past the last.
    virtual bool moveToNext() = 0;
    /// The current entry's URI (folders end with "/").
    virtual P<IURI> getURI() = 0;
    virtual bool isFolder() = 0;
    /// True when the current entry is a symbolic link (whatever it names).
    virtual bool isLink() = 0;
    /// The current entry as a file object.
    virtual P<IFileObject> getFileObject() = 0;
    /// The current entry's small icon (see `IFileObject::getIcon`), kept
    /// until the next move.
    virtual P<IIcon> getIcon(bool open) = 0;
    /// The URI of the current entry's icon (see `IFileObject::getIconURI`).
    virtual P<IURI> getIconURI(bool open) = 0;
    /// A new cursor, of the same kind, over the current entry.
    virtual P<IFileObjectCursor> createCursor() = 0;
};

}  // namespace peru
