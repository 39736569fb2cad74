// peru/win32/shell_folder.h: one folder of our shell namespace, bound to
// its absolute item ID list, with the questions file objects ask it.
#pragma once

#include <vector>

#include "peru/i_icon.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/win32/item_id_list.h"
#include "peru/win32/shell_namespace.h"

namespace peru::win32 {

/// Made over an absolute list; reference counted; used by one thread at a
/// time. Relative lists name items below the folder (usually one item).
/// Raises `CError` with the texts named at each operation.
class PERU_EXPORT CShellFolder : public CObject {
public:
    /// "Error binding to shell folder." when the list names no folder of
    /// the namespace (a null list is the desktop).
    explicit CShellFolder(const CItemIDList& list);

    const CItemIDList& getList() const { return m_list; }
    const SShellLocation& getLocation() const { return m_location; }

    /// The folder's items as one-item lists, in display order. "Error
    /// enumerating shell folder contents." when the folder cannot be read.
    std::vector<P<CItemIDList>> enumObjects() const;

    /// Where an item leads. "Error obtaining shell folder item
    /// information." for an item this folder cannot hold.
    SShellLocation describeItem(const CItemIDList& relative) const;

    /// The name to show; with `forParsing` the item's path instead (the
    /// null String for a virtual item).
    String getDisplayNameOf(const CItemIDList& relative, bool forParsing) const;

    /// The description of the item's content type; null for virtual items.
    String getTypeName(const CItemIDList& relative) const;

    /// The item of a name: an entry name of a folder with a path, or the
    /// display name of an item of a virtual folder. "Error obtaining
    /// ITEMIDLIST from path or name:" + the name + " result:" + a code
    /// (-2 no such item, -22 a name that is no entry name).
    P<CItemIDList> parseDisplayName(const String& name) const;
    /// The item's SFGAO attributes (win32_types.h) within `mask`: file
    /// system for an item with a path, folder, file-system ancestor and has
    /// subfolders for folders with a path and for the computer, hidden for
    /// a name beginning with ".", read-only for an entry without write bit.
    /// "Error obtaining shell folder item information." for an item this
    /// folder cannot hold.
    uint32_t getAttributesOf(const CItemIDList& relative, uint32_t mask) const;
    /// The file of the item's icon (a theme's PNG file) and its index (0);
    /// false, with the null String and -1, when no theme has one.
    bool getIconLocation(const CItemIDList& relative, bool open, String& file,
                         int32_t& index) const;
    /// The system image list's index of the item's icon; -1 for an item
    /// this folder cannot hold.
    int32_t getIconIndexOf(const CItemIDList& relative, bool open) const;
    /// The item's small icon; null when it has none.
    P<IIcon> getIcon(const CItemIDList& relative, bool open) const;
    /// The URI of the item's small icon; null for an item this folder
    /// cannot hold.
    P<IURI> getIconURI(const CItemIDList& relative, bool open) const;
    /// The small icon of the item of an absolute list; null when the list
    /// names no item of our namespace or no theme has an icon for it.
    static P<IIcon> getShellIcon(const CItemIDList& absolute, bool open);
    /// The URI of that icon; null when the list names no item.
    static P<IURI> getShellIconURI(const CItemIDList& absolute, bool open);

private:
    CItemIDList m_list;
    SShellLocation m_location;
};

}  // namespace peru::win32
