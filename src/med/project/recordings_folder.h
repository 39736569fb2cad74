// med/project/recordings_folder.h: the folder of recordings beside a project file
// ("<folder>/<project name>/", "autosave/" for the autosave file). The editor
// marks the folders it makes, and removes or replaces only those; a folder of
// the same name that someone else made is left with its files.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"

namespace med {

class CRecordingManager;

/// The file that marks a recordings folder as the editor's own.
MED_EXPORT extern const char* const kRecordingsFolderMarker;

/// "<folder of projectFile>/<its name without extension>/".
MED_EXPORT wxFileName recordingsFolderOf(const wxFileName& projectFile);

/// True when `folder` holds the marker and nothing but plain files.
MED_EXPORT bool isEditorMadeRecordingsFolder(const wxFileName& folder);

/// Moves `folder` to the trash when the editor made it; any other folder (or
/// none) stays. When the trash refuses, a folder of just the marker and WAV
/// recordings is removed for good and any other left in place. Answers a
/// line for the log in that case, empty otherwise.
MED_EXPORT wxString removeEditorRecordingsFolder(const wxFileName& folder);

/// Puts every recording of `recordings` into `folder`. For an editor-made
/// folder (or none) the copies are first made complete in a new marked
/// folder beside it; only then does the old one go as
/// `removeEditorRecordingsFolder` lets it and the new one take its place (into
/// one left in place, the copies move under their names). A foreign folder is
/// kept and the recordings added beside its files. Raises `CError`
/// (kFileNotReadable for a recording whose file is gone or that could not be
/// copied, kCouldNotCreateDirectory), with the folder as it was when a copy
/// failed. Answers the log line of `removeEditorRecordingsFolder`.
MED_EXPORT wxString fillRecordingsFolder(const wxFileName& folder, const CRecordingManager& recordings);

}  // namespace med
