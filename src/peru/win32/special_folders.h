// peru/win32/special_folders.h: the shell's special folders (CSIDL numbers)
// and the user folders of the system object's folder ids, mapped onto the
// XDG folders of the user.
#pragma once

#include <cstdint>
#include <string>

#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru::win32 {

/// The CSIDL numbers the platform answers.
enum ESpecialFolder : int32_t {
    kCsidlDesktop = 0,             // the namespace root ("shellid:/")
    kCsidlPersonal = 5,            // XDG documents
    kCsidlStartup = 7,             // <config home>/autostart
    kCsidlBitBucket = 10,          // the trash (virtual)
    kCsidlMyMusic = 13,            // XDG music
    kCsidlMyVideo = 14,            // XDG videos
    kCsidlDesktopDirectory = 16,   // XDG desktop
    kCsidlDrives = 17,             // the computer (virtual)
    kCsidlNetwork = 18,            // the network: none here
    kCsidlAppData = 26,            // XDG config home
    kCsidlLocalAppData = 28,       // XDG data home
    kCsidlMyPictures = 39,         // XDG pictures
    kCsidlProfile = 40,            // the home folder
    kCsidlCommonMusic = 53,        // XDG public share
    kCsidlCommonPictures = 54,     // XDG public share
    kCsidlCommonVideo = 55,        // XDG public share
};

/// The local folder of a CSIDL, without a trailing "/"; empty for virtual
/// folders, unknown numbers, and user folders that are not set or do not
/// exist.
PERU_EXPORT std::string specialFolderPath(int32_t csidl);

/// The folder URI of a CSIDL: a "file" URI ending with "/" for a local
/// folder, the "shellid" URI of a virtual one (the namespace root, or the
/// root's place "computer" or "trash"), null when there is none.
PERU_EXPORT P<IURI> specialFolderURI(int32_t csidl);

/// True for the "shellid" URI of the trash and for the "file" URI of the
/// user's trash folder (<data home>/Trash/files/).
PERU_EXPORT bool isTrashURI(const IURI* uri);

/// The CSIDL a folder id of `ISystem::getDocumentsFolder` and
/// `getSpecialFolder` asks first (0 and 4 documents, 1 music, 2 videos, 3
/// pictures, 5 start-up programs, 6 to 8 public pictures, videos, music, 9
/// the user's profile, 10 network, 11 computer); -1 for other ids.
PERU_EXPORT int32_t folderIdToCsidl(int32_t folderId);

}  // namespace peru::win32
