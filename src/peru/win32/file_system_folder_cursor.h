// peru/win32/file_system_folder_cursor.h: a cursor over the entries of a
// local folder.
#pragma once

#include <string>
#include <vector>

#include "peru/i_file_object.h"
#include "peru/object.h"
#include "peru/win32/os/file_tree.h"

namespace peru::win32 {

/// Lists the folder once, at construction: the entries whose names match
/// the pattern (a wildcard with "*" and "?", case ignored; "*.*", null or
/// empty match everything), sorted by name ignoring case. A missing folder
/// raises `CFileNotFoundError`.
class PERU_EXPORT CFileSystemFolderCursor : public CObject, public virtual IFileObjectCursor {
public:
    CFileSystemFolderCursor(const IURI* folder, const String& pattern);

    bool moveToNext() override;
    P<IURI> getURI() override;
    bool isFolder() override;
    bool isLink() override;
    P<IFileObject> getFileObject() override;
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;
    /// A cursor over the current entry with no pattern; `CError` ("The
    /// file object is not a folder.") for an entry that is no folder.
    P<IFileObjectCursor> createCursor() override;

private:
    const os::SFolderEntry& current() const;
    std::string currentPath() const;

    std::string m_folder;
    std::vector<os::SFolderEntry> m_entries;
    size_t m_next = 0;
    bool m_iconLoaded[2] = {false, false};  // closed, open; cleared by each move
    P<IIcon> m_icons[2];
};

/// True when `name` matches the wildcard `pattern`, ignoring case.
PERU_EXPORT bool matchesFileNamePattern(const String& name, const String& pattern);

}  // namespace peru::win32
