// peru/win32/special_folders.cpp: CSIDL numbers to XDG folders and items of
// the shell namespace.
#include "peru/win32/special_folders.h"

#include <algorithm>

#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/item_id_list.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/os/user_dirs.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

/// The kind byte of the namespace root's own items, followed by the item's
/// UTF-8 name.
constexpr uint8_t kRootItem = 0x10;

std::string existingUserFolder(const std::string& kind) {
    std::string folder = os::userFolder(kind);
    return !folder.empty() && os::isExistingFolder(folder) ? folder : std::string();
}

std::string existingFolder(const std::string& folder) {
    return os::isExistingFolder(folder) ? folder : std::string();
}

P<IURI> rootItemURI(const char* name) {
    std::string text(name);
    CItemIDList list;
    CItemIDList::Bytes item(text.size() + 1, kRootItem);
    std::copy(text.begin(), text.end(), item.begin() + 1);
    list.appendItem(item);
    return itemIDListToShellURI(list, true);
}

P<IURI> folderURI(const std::string& path) {
    std::string text = path.empty() || path.back() != '/' ? path + "/" : path;
    return pathToURIViaSystem(fromUTF8Bytes(text));
}

}  // namespace

std::string specialFolderPath(int32_t csidl) {
    switch (csidl) {
    case kCsidlPersonal:
        return existingUserFolder("DOCUMENTS");
    case kCsidlStartup:
        return existingFolder(os::configHome() + "/autostart");
    case kCsidlMyMusic:
        return existingUserFolder("MUSIC");
    case kCsidlMyVideo:
        return existingUserFolder("VIDEOS");
    case kCsidlDesktopDirectory:
        return existingUserFolder("DESKTOP");
    case kCsidlAppData:
        return os::configHome();
    case kCsidlLocalAppData:
        return os::dataHome();
    case kCsidlMyPictures:
        return existingUserFolder("PICTURES");
    case kCsidlProfile:
        return os::homeFolder();
    case kCsidlCommonMusic:
    case kCsidlCommonPictures:
    case kCsidlCommonVideo:
        return existingUserFolder("PUBLICSHARE");
    default:
        return std::string();
    }
}

P<IURI> specialFolderURI(int32_t csidl) {
    switch (csidl) {
    case kCsidlDesktop:
    {
        const uint8_t empty[] = {0, 0};
        return itemIDListToShellURI(CItemIDList(empty, sizeof empty), true);
    }
    case kCsidlBitBucket:
        return rootItemURI("trash");
    case kCsidlDrives:
        return rootItemURI("computer");
    default:
        break;
    }
    std::string path = specialFolderPath(csidl);
    return path.empty() ? nullptr : folderURI(path);
}

bool isTrashURI(const IURI* uri) {
    if (uri == nullptr)
        return false;
    if (uri->isScheme("shellid")) {
        P<IURI> trash = rootItemURI("trash");
        std::string text = toUTF8Bytes(uri->getDescription());
        std::string folder = toUTF8Bytes(trash->getDescription());
        return text == folder || text + "/" == folder;
    }
    if (!uri->isScheme("file"))
        return false;
    std::string path = toUTF8Bytes(uriToPathViaSystem(uri, 0));
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return !path.empty() && path == os::dataHome() + "/Trash/files";
}

int32_t folderIdToCsidl(int32_t folderId) {
    static const int32_t kTable[] = {
        kCsidlPersonal,      kCsidlMyMusic,        kCsidlMyVideo,      kCsidlMyPictures,
        kCsidlPersonal,      kCsidlStartup,        kCsidlCommonPictures, kCsidlCommonVideo,
        kCsidlCommonMusic,   kCsidlProfile,        kCsidlNetwork,      kCsidlDrives};
    if (folderId < 0 || folderId >= static_cast<int32_t>(sizeof kTable / sizeof kTable[0]))
        return -1;
    return kTable[folderId];
}

}  // namespace peru::win32
