// peru/win32/file_system_file_object.h: a file or folder of the local file
// system.
#pragma once

#include <string>

#include "peru/i_file_object.h"
#include "peru/object.h"
#include "peru/win32/os/file_tree.h"

namespace peru::win32 {

/// Reads the item's status once, at construction (links followed), and again
/// after each change through its setters. Hidden means a name beginning
/// with "."; read-only means no write bit. Raises `CFileNotFoundError` for a
/// missing item.
class PERU_EXPORT CFileSystemFileObject : public CObject, public virtual IFileObject {
public:
    explicit CFileSystemFileObject(const IURI* uri);
    CFileSystemFileObject(const std::string& path, const os::SEntryStatus& status);

    int32_t getKind() override;
    bool isFile() override;
    bool isFolder() override;
    bool hasSubFolders() override { return isFolder(); }
    bool isFileSystemAncestor() override { return isFolder(); }
    bool isHidden() override;
    bool isReadOnly() override;
    int64_t getSize() override;
    int64_t getCreationTime() override;
    int64_t getLastAccessTime() override;
    int64_t getLastWriteTime() override;
    String getDisplayName() override;
    P<IURI> getURI() override;
    int32_t getAttributes() override;
    void setAttributes(int32_t flags) override;
    void setCreationTime(int64_t time) override;
    void setLastAccessTime(int64_t time) override;
    void setLastWriteTime(int64_t time) override;
    String getTypeName() override;
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;

private:
    void reread();

    std::string m_path;
    os::SEntryStatus m_status;
    bool m_iconLoaded[2] = {false, false};  // closed, open
    P<IIcon> m_icons[2];
};

}  // namespace peru::win32
