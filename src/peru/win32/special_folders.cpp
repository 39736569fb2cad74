// peru/win32/special_folders.cpp: special folders through the shell
// namespace, and the local folders it has no item of its own for.
#include "peru/win32/special_folders.h"

#include <string>

#include "peru/exception.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {
namespace {

/// The folders the namespace has no item of its own for; empty when there
/// is none.
std::string localOnlyFolder(int32_t csidl) {
    switch (csidl) {
    case CSIDL_STARTUP: {
        std::string folder = os::configHomeFolder() + "/autostart";
        // A missing autostart folder counts as no folder, which becomes a null URI in the callers.
        return os::isExistingFolder(folder) ? folder : std::string();
    }
    case CSIDL_APPDATA:
        return os::configHomeFolder();
    case CSIDL_LOCAL_APPDATA:
        return os::dataHomeFolder();
    case CSIDL_COMMON_MUSIC:
    case CSIDL_COMMON_PICTURES:
    case CSIDL_COMMON_VIDEO:
        // The three public media folders share one answer, the PUBLICSHARE entry of the user
        // folders; without such an entry the result is empty.
        for (const os::SUserFolder& folder : os::listUserFolders())
            if (folder.key == "PUBLICSHARE")
                return folder.path;
        return std::string();
    default:
        return std::string();
    }
}

P<IURI> folderURI(std::string path) {
    // The closing slash marks the URI as a folder: "/home/a" becomes "/home/a/". An empty path
    // would turn into the root "/", so specialFolderURI tests the local folder for emptiness
    // before it comes here.
    if (path.empty() || path.back() != '/')
        path += '/';
    return pathToURIViaSystem(fromUTF8Bytes(path));
}

}  // namespace

P<IURI> specialFolderURI(int32_t csidl) {
    // The shell namespace has the first word; localOnlyFolder is asked only when it gives no list.
    if (P<CItemIDList> list = getSpecialFolderItemIDList(csidl)) {
        SShellLocation location;
        // A list that resolves to a real path gives a "file" URI, while a virtual folder such as
        // the trash keeps its "shellid" form.
        if (resolveShellList(*list, location) && location.kind == SShellLocation::EKind::kPath)
            return folderURI(location.path);
        return itemIDListToShellURI(*list, true);
    }
    std::string path = localOnlyFolder(csidl);
    return path.empty() ? nullptr : folderURI(path);
}

P<IURI> specialFolderShellURI(int32_t csidl) {
    if (P<IURI> uri = getSpecialFolderShellURI(csidl))
        return uri;
    std::string path = localOnlyFolder(csidl);
    if (path.empty())
        return nullptr;
    return itemIDListToShellURI(*itemIDListFromPath(path, true), true);
}

bool isTrashURI(const IURI* uri) {
    if (uri == nullptr)
        return false;
    if (uri->isScheme("shellid")) {
        try {
            return resolveShellURI(uri).kind == SShellLocation::EKind::kTrash;
        } catch (const CException&) {
            // A list our namespace never makes names no trash.
            return false;
        }
    }
    if (!uri->isScheme("file"))
        return false;
    std::string path = toUTF8Bytes(uriToPathViaSystem(uri, 0));
    // Trailing slashes are cut so that ".../Trash/files" and ".../Trash/files/" compare equal. A
    // lone "/" is kept.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return !path.empty() && path == os::dataHomeFolder() + "/Trash/files";
}

int32_t folderIdToCsidl(int32_t folderId) {
    static const int32_t kTable[] = {CSIDL_PERSONAL,        CSIDL_MYMUSIC,      CSIDL_MYVIDEO,
                                     CSIDL_MYPICTURES,      CSIDL_PERSONAL,     CSIDL_STARTUP,
                                     CSIDL_COMMON_PICTURES, CSIDL_COMMON_VIDEO, CSIDL_COMMON_MUSIC,
                                     CSIDL_PROFILE,         CSIDL_NETWORK,      CSIDL_DRIVES};
    // The id is the index into the table, so 5 gives CSIDL_STARTUP. With twelve entries, 0 to 11
    // are valid and 12 or a negative id gives -1.
    if (folderId < 0 || folderId >= static_cast<int32_t>(sizeof kTable / sizeof kTable[0]))
        return -1;
    return kTable[folderId];
}

}  // namespace peru::win32
