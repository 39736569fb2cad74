// peru/win32/desktop_file_object.h: the root of the shell namespace as a
// file object.
#pragma once

#include "peru/i_file_object.h"
#include "peru/object.h"

namespace peru::win32 {

/// The desktop: a folder with subfolders and no path ("shellid:/"); size and
/// times -1, no attributes, no type name; every setter raises
/// `CReadOnlyError` naming "desktop".
class PERU_EXPORT CDesktopFileObject : public CObject, public virtual IFileObject {
public:
    CDesktopFileObject();

    int32_t getKind() override { return kFileObjectFolder; }
    bool isFile() override { return false; }
    bool isFolder() override { return true; }
    bool hasSubFolders() override { return true; }
    bool isFileSystemAncestor() override { return true; }
    bool isHidden() override { return false; }
    bool isReadOnly() override { return false; }
    int64_t getSize() override { return -1; }
    int64_t getCreationTime() override { return -1; }
    int64_t getLastAccessTime() override { return -1; }
    int64_t getLastWriteTime() override { return -1; }
    String getDisplayName() override { return m_name; }
    P<IURI> getURI() override;
    int32_t getAttributes() override { return 0; }
    void setAttributes(int32_t flags) override;
    void setCreationTime(int64_t time) override;
    void setLastAccessTime(int64_t time) override;
    void setLastWriteTime(int64_t time) override;
    String getTypeName() override;
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;

private:
    String m_name;
};

}  // namespace peru::win32
