// peru/win32/shell_namespace.h: our shell namespace over the local file
// system: the desktop root with the home folder, the XDG user folders, the
// computer (its mounted volumes) and the trash; how its item IDs are made
// and where they lead. The text form of "shellid" URIs is in shell_uri.h.
#pragma once

#include <string>
#include <vector>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/win32/item_id_list.h"

namespace peru::win32 {

/// The first byte of an item's data; a UTF-8 name follows it.
enum class EShellItemKind : uint8_t {
    kPlace = 0x10,       // "home", "computer" or "trash", below the desktop
    kUserFolder = 0x11,  // an XDG user folder by its key ("DOCUMENTS"), below the desktop
    kVolume = 0x20,      // a mounted volume by its mount point, below the computer
    kFolder = 0x30,      // a folder by its name, below an item with a path
    kFile = 0x31,        // a file by its name, below an item with a path
    kTrashItem = 0x40,   // an item of the trash by its name there, below the trash
};

/// Where an item ID list leads.
struct SShellLocation {
    enum class EKind { kDesktop, kComputer, kTrash, kPath };
    EKind kind = EKind::kDesktop;
    std::string path;         // kPath: the local path (the item need not exist)
    bool isFolder = true;     // the three virtual folders are folders
    std::string displayName;  // UTF-8
};

/// The data of one item.
PERU_EXPORT CItemIDList::Bytes makeShellItem(EShellItemKind kind, const std::string& name);

/// Resolves an absolute list (the null list counts as the desktop). False
/// for a list our namespace never makes: an unknown kind or name, an entry
/// name that is empty, "." or ".." or holds "/", an item below the wrong
/// parent.
PERU_EXPORT bool resolveShellList(const CItemIDList& list, SShellLocation& location);

/// Resolves one item below `parent`; false as for `resolveShellList`.
PERU_EXPORT bool resolveShellItem(const SShellLocation& parent, const CItemIDList::Bytes& data,
                                  SShellLocation& child);

/// The items of a folder, each as its data, in the order they are shown
/// (folder entries by name ignoring case). A folder that cannot be read
/// raises `CError`.
PERU_EXPORT std::vector<CItemIDList::Bytes> listShellChildren(const SShellLocation& folder);

/// The absolute list of a local path: below the home folder when inside
/// it, else below the computer and the volume that holds it. The last item
/// is a folder when the path is an existing folder, or when it is missing
/// and `folder` is set.
PERU_EXPORT P<CItemIDList> itemIDListFromPath(const std::string& path, bool folder);

/// The location of a "shellid" URI; `CURITypeNotSupportedError` for another
/// scheme, `CURIFormatError` for a text or list our namespace never makes.
PERU_EXPORT SShellLocation resolveShellURI(const IURI* uri);

/// A "file" URI itself; for a "shellid" URI the "file" URI of its item's
/// path (in folder form when the shell URI is), `CError` "The ITEMIDLIST
/// does not refer to a path." for a virtual item; other schemes raise
/// `CURITypeNotSupportedError`.
PERU_EXPORT P<IURI> toFileURI(const IURI* uri);

/// The absolute list of a "file" or "shellid" URI (errors as above).
PERU_EXPORT P<CItemIDList> itemIDListFromURI(const IURI* uri);

/// The path of the item an absolute list names, with a "/" appended when
/// `trailingSeparator` is set; `CError` "The ITEMIDLIST does not refer to a
/// path." for a virtual item or a list our namespace never makes.
PERU_EXPORT String itemIDListToPath(const CItemIDList& list, bool trailingSeparator);

/// The "file" URI of `itemIDListToPath`, in folder form with `folder`.
PERU_EXPORT P<IURI> itemIDListToFileURI(const CItemIDList& list, bool folder);

/// The list of a special folder by its CSIDL number (win32_types.h): the
/// desktop, the home folder, the computer, the trash and the XDG user
/// folders (documents, music, videos, pictures, desktop folder). Null for
/// another number or a user folder the user does not have.
PERU_EXPORT P<CItemIDList> getSpecialFolderItemIDList(int32_t csidl);

/// The "shellid" URI (folder form) of `getSpecialFolderItemIDList`; null
/// when that is null.
PERU_EXPORT P<IURI> getSpecialFolderShellURI(int32_t csidl);

}  // namespace peru::win32
