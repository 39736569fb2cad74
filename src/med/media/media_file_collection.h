// med/media/media_file_collection.h: the files of a choice of files and folders, searched
// behind the file collector's progress dialog, and the message that names the folders the
// search could not read.
#pragma once

#include <wx/arrstr.h>

#include "med_export.h"
#include "peru/i_array.h"
#include "peru/p.h"

class wxWindow;

namespace med {

class CMovieEditorApp;

/// What a search of chosen entries gave: the files to add and the folders it passed.
struct SCollectedMediaFiles {
    peru::P<peru::IArray> files;              // URIs
    peru::P<peru::IArray> unreadableFolders;  // URIs
};

/// Marks the entries that are folders, searches them for files with `extensions` (their
/// folder trees walked past any folder that cannot be listed) and returns what was found
/// with the chosen files. A search that fails as a whole leaves both lists empty and is
/// logged and told to the person. Main thread only.
MED_EXPORT SCollectedMediaFiles collectMediaFiles(wxWindow* parent, peru::IArray* entries,
                                                  const wxArrayString& extensions,
                                                  CMovieEditorApp& app);

/// The text that names folders (URIs) that could not be read, one path a line.
MED_EXPORT wxString formatUnreadableFoldersMessage(peru::IArray* folders);

/// Tells the person, in a message box over `parent`, which folders could not be read;
/// nothing when there are none.
MED_EXPORT void reportUnreadableFolders(wxWindow* parent, peru::IArray* folders);

}  // namespace med
