// med/recordings_folder.h: the folder of recordings beside a project file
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

/// Makes `folder` ready for the recordings: an editor-made one is moved to the
/// trash and made again with the marker, a missing one made with the marker,
/// a foreign one kept (an editor-made one the trash refused is kept too, its
/// copies under the recordings' names replaced). Then copies every recording of `recordings` into it and
/// checks that each is there. Raises `CError` (kCouldNotCreateDirectory, or
/// kFileNotReadable naming a recording that could not be copied). Answers the
/// log line of `removeEditorRecordingsFolder`.
MED_EXPORT wxString fillRecordingsFolder(const wxFileName& folder, const CRecordingManager& recordings);

}  // namespace med
