// peru/win32/special_folders.h: the special folders (CSIDL numbers of
// win32_types.h) as the system object answers them: the shell namespace's
// own (shell_namespace.h) and the local folders of the others, and the
// folder ids of the system object's folder operations.
#pragma once

#include <cstdint>

#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru::win32 {

/// The folder of a CSIDL: a "file" URI ending with "/" for a folder with a
/// local path, the "shellid" URI of a virtual one (the desktop root, the
/// computer, the trash); null for unknown numbers, the network and user
/// folders the user does not have. Beyond the namespace's own folders:
/// start-up programs (<config home>/autostart, when it exists), application
/// data (the XDG config home), local application data (the XDG data home)
/// and the public folders (the XDG public share).
PERU_EXPORT P<IURI> specialFolderURI(int32_t csidl);

/// The same folder as a "shellid" URI (folder form), also for folders with
/// a local path; null where `specialFolderURI` is null.
PERU_EXPORT P<IURI> specialFolderShellURI(int32_t csidl);

/// True for a "shellid" URI of the trash and for the "file" URI of the
/// user's trash folder (<data home>/Trash/files/).
PERU_EXPORT bool isTrashURI(const IURI* uri);

/// The CSIDL a folder id of `ISystem::getDocumentsFolder` and
/// `getSpecialFolder` asks first (0 and 4 documents, 1 music, 2 videos, 3
/// pictures, 5 start-up programs, 6 to 8 public pictures, videos, music, 9
/// the user's profile, 10 network, 11 computer); -1 for other ids.
PERU_EXPORT int32_t folderIdToCsidl(int32_t folderId);

}  // namespace peru::win32
