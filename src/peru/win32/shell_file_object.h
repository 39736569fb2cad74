// peru/win32/shell_file_object.h: an item of a shell folder as a file
// object.
#pragma once

#include <string>

#include "peru/i_file_object.h"
#include "peru/object.h"
#include "peru/win32/item_id_list.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/shell_folder.h"

namespace peru::win32 {

/// Unbound until `bind`; the folder cursor binds it again for each item.
/// An item with a path answers as that file or folder does (its URI is the
/// "file" URI); a virtual item (computer, trash) answers with its "shellid"
/// URI, -1 for size and times, and `CReadOnlyError` from every setter.
class PERU_EXPORT CShellFileObject : public CObject, public virtual IFileObject {
public:
    CShellFileObject() = default;
    /// Binds at once; `CFileNotFoundError` for an item whose path is gone,
    /// the folder's `CError` for an item the folder cannot hold.
    CShellFileObject(const P<CShellFolder>& folder, const CItemIDList& relative);

    /// Describes the item; false when its path no longer exists. Raises the
    /// folder's `CError` for an item the folder cannot hold.
    bool bind(const P<CShellFolder>& folder, const CItemIDList& relative);

    int32_t getKind() override;
    bool isFile() override;
    bool isFolder() override;
    bool hasSubFolders() override { return isFolder(); }
    bool isFileSystemAncestor() override;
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
    /// The folder's icon of the item, kept until the object is bound again.
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;

    /// The "shellid" URI of the item (in folder form for a folder).
    P<IURI> getShellURI();
    /// True when the item has a path and that path is a symbolic link.
    bool isLink();

private:
    bool hasPath() const;
    void requireBound() const;
    /// The path of an item that can be changed; `CReadOnlyError` otherwise.
    const std::string& changeablePath();
    void reread();

    P<CShellFolder> m_folder;
    P<CItemIDList> m_relative;
    P<CItemIDList> m_absolute;
    SShellLocation m_location;
    os::SEntryStatus m_status;
    bool m_iconLoaded[2] = {false, false};  // closed, open
    P<IIcon> m_icons[2];
};

}  // namespace peru::win32
