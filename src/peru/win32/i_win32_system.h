// peru/win32/i_win32_system.h: the platform's extension of the system object.
#pragma once

#include <cstddef>
#include <cstdint>

#include "peru/i_file_object.h"
#include "peru/i_system.h"
#include "peru/p.h"
#include "peru/win32/item_id_list.h"
#include "peru/win32/shell_folder.h"

namespace peru::win32 {

class PERU_EXPORT IWin32System : public virtual ISystem {
public:
    // Versions, item ID lists and special folders. Any thread; none of them
    // takes the system lock.
    /// (major << 16) | minor of a module's version; 0 for modules that
    /// report none, which on this platform is every module.
    virtual int32_t getDllVersion(const String& name) = 0;
    /// The cached versions of the shell modules; 0x40000 (4.0) when the
    /// module reports none.
    virtual int32_t getShell32Version() = 0;
    virtual int32_t getShlwapiVersion() = 0;
    virtual int32_t getComctl32Version() = 0;
    virtual bool isShell32VersionAtLeast(uint32_t major, uint32_t minor) = 0;
    virtual bool isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) = 0;
    virtual bool isComctl32VersionAtLeast(uint32_t major, uint32_t minor) = 0;
    /// A new list of every item but the last; with `last`, a new one-item
    /// list of the last item goes there. The empty or null list gives two
    /// empty lists.
    virtual P<CItemIDList> splitItemIDList(const CItemIDList* list, P<CItemIDList>* last) = 0;
    /// A new copy; the empty list for null.
    virtual P<CItemIDList> copyItemIDList(const CItemIDList* list) = 0;
    /// A new shell folder of the desktop, the root of the namespace; null
    /// when it cannot be bound.
    virtual P<CShellFolder> getDesktopShellFolder() = 0;
    /// A new shell folder of the folder an absolute list names (the null or
    /// empty list: the desktop); null when the list names no folder of the
    /// namespace, a file, or a folder that is gone.
    virtual P<CShellFolder> bindToObject(const CItemIDList* list) = 0;
    /// The shell folder of the item's parent (`bindToObject` of the first
    /// part of `splitItemIDList`); with `last`, the item as a one-item list
    /// relative to that folder goes there. Null (and a null `last`) when the
    /// parent cannot be bound.
    virtual P<CShellFolder> bindToParent(const CItemIDList* list, P<CItemIDList>* last) = 0;
    /// The item an absolute list names as a file object of its parent
    /// folder (names, kind, attributes and times as the file dialogs show
    /// them); null for the desktop itself, an item its parent cannot hold or
    /// an item whose path is gone.
    virtual P<IFileObject> getUIObjectOf(const CItemIDList* list) = 0;
    /// Blocks for callers that hand memory to the shell's owner: item ID
    /// lists are objects here, so these are the process heap's blocks.
    /// `allocShellMemory` answers null when no memory is left; freeing null
    /// does nothing.
    virtual void* allocShellMemory(size_t size) = 0;
    virtual void freeShellMemory(void* block) = 0;
    /// The absolute list of the target of the symbolic link an absolute list
    /// names; when it names no link (or a dangling one) a copy of `list` with
    /// `copyWhenNoLink`, else null.
    virtual P<CItemIDList> resolveShellLink(const CItemIDList* list, bool copyWhenNoLink) = 0;
    /// The local path of an absolute list, ending with "/" for a folder
    /// (after resolving a link with `resolveLink`); the null String for a
    /// virtual item or a list the namespace never makes.
    virtual String getPathFromItemIDList(const CItemIDList* list, bool resolveLink) = 0;
    /// The "file" URI of `getPathFromItemIDList`; null where that is null.
    virtual P<IURI> getURIFromItemIDList(const CItemIDList* list, bool resolveLink) = 0;
    /// The version tests of windows_version.h.
    virtual bool isWindowsNT() = 0;
    virtual bool isAtLeastWindows2000Or98() = 0;
    virtual bool isAtLeastWindows2000OrMe() = 0;
    virtual bool isAtLeastWindows2000() = 0;
    virtual bool isWindowsXP() = 0;
    virtual bool isAtLeastWindowsXP() = 0;
    virtual bool isAtLeastWindowsVista() = 0;
    virtual bool isAtLeastWindows7() = 0;
    virtual bool isAtLeastWindows8() = 0;
    /// The folder of a CSIDL number (win32_types.h, special_folders.h): a
    /// "file" URI for a local folder, a "shellid" URI for a virtual one;
    /// null when none.
    virtual P<IURI> getSpecialFolderURI(int32_t csidl) = 0;
    /// Whether the URI names the user's trash.
    virtual bool isRecycleBin(const IURI* uri) = 0;
};

}  // namespace peru::win32
