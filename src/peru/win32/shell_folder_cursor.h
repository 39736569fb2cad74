// peru/win32/shell_folder_cursor.h: a cursor over the items of a folder of
// the shell namespace.
#pragma once

#include <vector>

#include "peru/i_file_object.h"
#include "peru/object.h"
#include "peru/win32/shell_file_object.h"
#include "peru/win32/shell_folder.h"

namespace peru::win32 {

/// Made for a "file" or "shellid" folder URI; the folder's items are listed
/// once, at construction (the desktop: home, the user folders, the computer
/// and the trash; the computer: the volumes; the trash: its items; a folder
/// with a path: its entries by name ignoring case, hidden ones included).
/// Items that vanish before the cursor reaches them are skipped. Raises
/// `CURITypeNotSupportedError` for other schemes, `CURIFormatError` for a
/// "shellid" URI our namespace never makes, and the folder's `CError`
/// ("Error binding to shell folder.") when the URI names no folder. A
/// folder that cannot be read gives an empty cursor. Used by one thread.
class PERU_EXPORT CShellFolderCursor : public CObject, public virtual IFileObjectCursor {
public:
    explicit CShellFolderCursor(const IURI* folder);

    bool moveToNext() override;
    /// The "file" URI of an item with a path, else its "shellid" URI.
    P<IURI> getURI() override;
    bool isFolder() override;
    bool isLink() override;
    /// A new file object of the current item (later moves leave it alone).
    P<IFileObject> getFileObject() override;
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;
    /// A shell cursor over the current item's URI; raises as the
    /// constructor does for an item that is no folder.
    P<IFileObjectCursor> createCursor() override;

private:
    const P<CShellFileObject>& current() const;

    P<CShellFolder> m_folder;
    std::vector<P<CItemIDList>> m_items;
    size_t m_next = 0;
    P<CShellFileObject> m_current;
};

}  // namespace peru::win32
