/*
 * Maps item ID lists to places and back. resolveShellList starts at the desktop and feeds each
 * item to resolveShellItem, the location of one item being the parent of the next;
 * resolveShellURI, toFileURI and itemIDListToPath build on that walk. listShellChildren and
 * itemIDListFromPath go the other way and make the item bytes with makeShellItem. The code keeps
 * no state of its own: user folders, trash and file status are asked for at each call, so one list
 * can resolve differently later.
 */
#include "peru/win32/shell_namespace.h"

#include <algorithm>

#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/uri_error.h"
#include "peru/uri_format_error.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/mount_table.h"
#include "peru/win32/os/trash.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

namespace {

using Bytes = CItemIDList::Bytes;
using EKind = SShellLocation::EKind;

constexpr char kHome[] = "home";
constexpr char kComputer[] = "computer";
constexpr char kTrash[] = "trash";

std::string utf8(const String& text) { return toUTF8Bytes(text); }

std::string baseName(const std::string& path) {
    if (path == "/")
        return path;
    return path.substr(path.find_last_of('/') + 1);
}

/// A name of one folder entry: no separator, no NUL, not "." or "..".
bool isEntryName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

/// An absolute path without empty, "." or ".." segments.
bool isCleanAbsolutePath(const std::string& path) {
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return false;
    if (path == "/")
        return true;
    // The bound is <= so that a trailing slash yields one more, empty segment and is refused:
    // "/a/" has size 3, and start reaches 3 after "a".
    for (size_t start = 1; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (!isEntryName(path.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

std::string childPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

SShellLocation pathLocation(const std::string& path, bool folderIfMissing,
                            const std::string& displayName) {
    SShellLocation location;
    location.kind = EKind::kPath;
    location.path = path;
    os::SEntryStatus status;
    // What is on disk wins over the caller's guess: a kFolder item whose name now belongs to a
    // file resolves as a file, and then nothing below it resolves. folderIfMissing counts when the
    // status cannot be read.
    location.isFolder = os::readEntryStatus(path, status) ? status.isFolder : folderIfMissing;
    location.displayName = displayName;
    return location;
}

SShellLocation virtualLocation(EKind kind, const char16_t* key, const char16_t* name) {
    SShellLocation location;
    location.kind = kind;
    location.displayName = utf8(localize(String(key), String(name)));
    return location;
}

bool resolvePlace(const std::string& name, SShellLocation& child) {
    if (name == kHome) {
        child =
            pathLocation(os::homeFolder(), true, utf8(localize(u"peru.win32.shell.Home", u"Home")));
    } else if (name == kComputer) {
        child = virtualLocation(EKind::kComputer, u"peru.win32.shell.Computer", u"Computer");
    } else if (name == kTrash) {
        child = virtualLocation(EKind::kTrash, u"peru.win32.shell.Trash", u"Trash");
    } else {
        return false;
    }
    return true;
}

bool resolveUserFolder(const std::string& key, SShellLocation& child) {
    // The key is looked up anew, so the item follows the folder to wherever it is now listed, and
    // stops resolving once the key is no longer listed.
    for (const os::SUserFolder& folder : os::listUserFolders()) {
        if (folder.key == key) {
            child = pathLocation(folder.path, true, baseName(folder.path));
            return true;
        }
    }
    return false;
}

}  // namespace

Bytes makeShellItem(EShellItemKind kind, const std::string& name) {
    // One kind byte, then the name without a terminator: kPlace with "home" gives the five bytes
    // 10 68 6f 6d 65.
    Bytes data(name.size() + 1);
    data[0] = static_cast<uint8_t>(kind);
    std::copy(name.begin(), name.end(), data.begin() + 1);
    return data;
}

// The kind byte decides which parent is acceptable and how the rest is read. child is assigned
// just when the result is true.
bool resolveShellItem(const SShellLocation& parent, const Bytes& data, SShellLocation& child) {
    if (data.empty() || !parent.isFolder)
        return false;
    auto kind = static_cast<EShellItemKind>(data[0]);
    std::string name(data.begin() + 1, data.end());
    switch (kind) {
    case EShellItemKind::kPlace:
        return parent.kind == EKind::kDesktop && resolvePlace(name, child);
    case EShellItemKind::kUserFolder:
        return parent.kind == EKind::kDesktop && resolveUserFolder(name, child);
    case EShellItemKind::kVolume:
        // The mount table is not consulted, so the item of a volume since unmounted still
        // resolves, as a folder if its mount point is gone.
        if (parent.kind != EKind::kComputer || !isCleanAbsolutePath(name))
            return false;
        child = pathLocation(name, true, baseName(name));
        return true;
    case EShellItemKind::kFolder:
    case EShellItemKind::kFile:
        // Home, user folders, volumes and trash items all resolve to kPath, so this one case
        // serves below each of them. isEntryName keeps a name such as ".." from leading out of the
        // parent.
        if (parent.kind != EKind::kPath || !isEntryName(name))
            return false;
        child = pathLocation(childPath(parent.path, name), kind == EShellItemKind::kFolder, name);
        return true;
    case EShellItemKind::kTrashItem: {
        if (parent.kind != EKind::kTrash || !isEntryName(name))
            return false;
        os::STrashItem item;
        if (!os::findTrashItem(name, item)) {
            // Gone from the trash: the item still names its place there.
            item.path = os::homeTrashFolder() + "/files/" + name;
            item.originalPath = name;
        }
        // The name in the trash can differ from the one the item had before, so the last segment
        // of the original path is shown, or the trash name if that segment is empty.
        std::string shown = baseName(item.originalPath);
        child = pathLocation(item.path, false, shown.empty() ? name : shown);
        return true;
    }
    }
    return false;
}

bool resolveShellList(const CItemIDList& list, SShellLocation& location) {
    // A list with no items skips the loop and stays the desktop. On false, location holds the last
    // item that did resolve, not a usable result.
    location = virtualLocation(EKind::kDesktop, u"peru.win32.shell.Desktop", u"Desktop");
    for (int32_t i = 0; i < list.getItemCount(); ++i) {
        SShellLocation child;
        if (!resolveShellItem(location, list.getItemData(i), child))
            return false;
        location = child;
    }
    return true;
}

std::vector<Bytes> listShellChildren(const SShellLocation& folder) {
    std::vector<Bytes> children;
    switch (folder.kind) {
    case EKind::kDesktop:
        children.push_back(makeShellItem(EShellItemKind::kPlace, kHome));
        for (const os::SUserFolder& userFolder : os::listUserFolders())
            children.push_back(makeShellItem(EShellItemKind::kUserFolder, userFolder.key));
        children.push_back(makeShellItem(EShellItemKind::kPlace, kComputer));
        children.push_back(makeShellItem(EShellItemKind::kPlace, kTrash));
        break;
    case EKind::kComputer:
        for (const std::string& point : os::listMountPoints()) {
            // Same test as in resolveShellItem, so that no volume is listed that would be refused
            // when resolved.
            if (isCleanAbsolutePath(point))
                children.push_back(makeShellItem(EShellItemKind::kVolume, point));
        }
        break;
    case EKind::kTrash:
        for (const os::STrashItem& item : os::listTrash())
            children.push_back(makeShellItem(EShellItemKind::kTrashItem, item.name));
        break;
    case EKind::kPath: {
        std::vector<os::SFolderEntry> entries = os::listFolder(folder.path);
        std::stable_sort(entries.begin(), entries.end(),
                         [](const os::SFolderEntry& a, const os::SFolderEntry& b) {
                             String first = fromLocal(a.name);
                             String second = fromLocal(b.name);
                             int order = first->compareIgnoreCase(second.get(), 0);
                             // Names equal but for case fall back to byte order, which keeps the
                             // result independent of the order the folder was read in: "README"
                             // comes before "readme".
                             return order != 0 ? order < 0 : a.name < b.name;
                         });
        for (const os::SFolderEntry& entry : entries) {
            children.push_back(makeShellItem(
                entry.isFolder ? EShellItemKind::kFolder : EShellItemKind::kFile, entry.name));
        }
        break;
    }
    }
    return children;
}

// The path must be absolute, as its first character is skipped unread. Cleaning is textual and
// follows no links: "/home/ann/../bob//x" becomes "/home/bob/x".
P<CItemIDList> itemIDListFromPath(const std::string& path, bool folder) {
    // Lexically clean first: "." and empty segments go, ".." climbs.
    std::vector<std::string> segments;
    for (size_t start = 1; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string clean;
    for (const std::string& segment : segments)
        clean += "/" + segment;
    if (clean.empty())
        clean = "/";

    P<CItemIDList> list = newObject<CItemIDList>();
    // Appending the empty list makes this the empty list rather than the null one.
    list->append(CItemIDList());
    std::string home = os::homeFolder();
    std::string base;
    // The slash is part of the comparison so that "/home/annex" is not taken to lie inside
    // "/home/ann". A home of "/" would hold every path, so it is left to the volume branch.
    if (home != "/" && (clean == home || clean.compare(0, home.size() + 1, home + "/") == 0)) {
        list->appendItem(makeShellItem(EShellItemKind::kPlace, kHome));
        base = home;
    } else {
        base = os::mountPointOf(clean);
        list->appendItem(makeShellItem(EShellItemKind::kPlace, kComputer));
        list->appendItem(makeShellItem(EShellItemKind::kVolume, base));
    }
    // rest keeps its leading slash in both cases: "/mnt/usb/a/b.txt" on volume "/mnt/usb" leaves
    // "/a/b.txt", while the volume "/" leaves the whole path.
    std::string rest = clean.substr(base == "/" ? 0 : base.size());
    // A rest of just "/" is the volume root itself; without the size test it would add an item
    // with an empty name.
    for (size_t start = 1; start <= rest.size() && rest.size() > 1;) {
        size_t end = rest.find('/', start);
        bool last = end == std::string::npos;
        if (last)
            end = rest.size();
        std::string name = rest.substr(start, end - start);
        // A segment with more after it must be a folder. For the last one the disk decides, and
        // the caller's flag counts if neither a folder nor a file exists there.
        bool isFolder =
            !last || (os::isExistingFolder(clean) || (folder && !os::isExistingFile(clean)));
        list->appendItem(
            makeShellItem(isFolder ? EShellItemKind::kFolder : EShellItemKind::kFile, name));
        start = end + 1;
    }
    return list;
}

SShellLocation resolveShellURI(const IURI* uri) {
    P<CItemIDList> list = shellURIToItemIDList(uri);
    SShellLocation location;
    if (!resolveShellList(*list, location))
        throw CURIFormatError(uri);
    return location;
}

P<IURI> toFileURI(const IURI* uri) {
    if (isFileURI(uri))
        return uri->clone();
    SShellLocation location = resolveShellURI(uri);
    // The desktop, the computer and the trash have no path to express as a "file" URI; an item
    // inside the trash has one.
    if (location.kind != EKind::kPath)
        throw CError(String(u"The ITEMIDLIST does not refer to a path."));
    return toFileURI(location.path, uri->isFolder());
}

P<CItemIDList> itemIDListFromURI(const IURI* uri) {
    if (uri != nullptr && uri->isScheme(u"shellid")) {
        P<CItemIDList> list = shellURIToItemIDList(uri);
        SShellLocation location;
        // Resolved just to validate: the location is dropped, and callers get no list that the
        // namespace would refuse.
        if (!resolveShellList(*list, location))
            throw CURIFormatError(uri);
        return list;
    }
    return itemIDListFromPath(toLocalPath(uri), uri->isFolder());
}

String itemIDListToPath(const CItemIDList& list, bool trailingSeparator) {
    SShellLocation location;
    if (!resolveShellList(list, location) || location.kind != EKind::kPath)
        throw CError(String(u"The ITEMIDLIST does not refer to a path."));
    std::string path = location.path;
    if (trailingSeparator && path.back() != '/')
        path += '/';
    return fromLocal(path);
}

P<IURI> itemIDListToFileURI(const CItemIDList& list, bool folder) {
    return toFileURI(toUTF8Bytes(itemIDListToPath(list, false)), folder);
}

P<CItemIDList> getSpecialFolderItemIDList(int32_t csidl) {
    P<CItemIDList> list = newObject<CItemIDList>();
    list->append(CItemIDList());
    const char* userFolder = nullptr;
    switch (csidl) {
    case CSIDL_DESKTOP:
        return list;
    case CSIDL_PROFILE:
        list->appendItem(makeShellItem(EShellItemKind::kPlace, kHome));
        return list;
    case CSIDL_DRIVES:
        list->appendItem(makeShellItem(EShellItemKind::kPlace, kComputer));
        return list;
    case CSIDL_BITBUCKET:
        list->appendItem(makeShellItem(EShellItemKind::kPlace, kTrash));
        return list;
    case CSIDL_DESKTOPDIRECTORY:
        userFolder = "DESKTOP";
        break;
    case CSIDL_PERSONAL:
        userFolder = "DOCUMENTS";
        break;
    case CSIDL_MYMUSIC:
        userFolder = "MUSIC";
        break;
    case CSIDL_MYVIDEO:
        userFolder = "VIDEOS";
        break;
    case CSIDL_MYPICTURES:
        userFolder = "PICTURES";
        break;
    default:
        return nullptr;
    }
    // The list stores the key, not the path, and is made only if the folder is listed now, since
    // resolveUserFolder would refuse an unlisted key.
    for (const os::SUserFolder& folder : os::listUserFolders()) {
        if (folder.key == userFolder) {
            list->appendItem(makeShellItem(EShellItemKind::kUserFolder, folder.key));
            return list;
        }
    }
    return nullptr;
}

P<IURI> getSpecialFolderShellURI(int32_t csidl) {
    P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
    return list ? itemIDListToShellURI(*list, true) : nullptr;
}

}  // namespace peru::win32
