// med/core/uri_functions.h: URIs as the editor's dialogs and drop handlers meet
// them: local paths, folder marks, non-file counts and local copies.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "med_export.h"

namespace peru {
class IArray;
class ICopyLocalProgessListener;
}  // namespace peru

namespace med {

/// The local POSIX path of a URI text, through the system object's path
/// service; an empty text for a URI that names no local file.
MED_EXPORT wxString uriToPath(const wxString& uriText);

/// Appends "/" to each "file" URI of `uris` that names an existing folder and
/// does not end with "/" yet; other elements stay as they are.
MED_EXPORT void markFolderUris(peru::IArray* uris);

/// How many elements of `uris` are not "file" URIs.
MED_EXPORT int countNonFileUris(peru::IArray* uris);

/// `source` itself when it is a "file" URI, else a copy made in `folder`
/// (the system object's local copy, with progress and cancel).
MED_EXPORT peru::P<peru::IURI> copyFileToLocal(const peru::IURI* folder, const peru::IURI* source,
                                               peru::ICopyLocalProgessListener* listener);

/// The "file" URI of a folder's full path, through the system object's path
/// service.
MED_EXPORT peru::P<peru::IURI> folderToUri(const wxFileName& folder);

/// A copy of `path` with every "\" replaced by "/".
MED_EXPORT wxString toForwardSlashes(const wxString& path);

}  // namespace med
