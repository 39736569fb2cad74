// med/main_window/main_window_texts.h: the texts the main window shows about itself: its
// title, the status-bar fields, the failed-files and adapter messages, and the
// project file's dialog filter and wildcards. The window writes them where
// they belong (slideshow_movie_editor_frame_commands.cpp).
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"

namespace med {

/// The program's name at the start of the window title.
inline constexpr const char* kMainWindowProductName = "Tolmerra Lumivista 3";

/// "name - kind (path)" with a trailing "*" while `modified`; the path only
/// while `projectFile` names a file that exists.
MED_EXPORT wxString formatMainWindowTitle(const wxString& name, const wxString& kind,
                                          const wxFileName& projectFile, bool modified);
/// Status field 1: empty for 0, else "Itemcount: %COUNT%".
MED_EXPORT wxString formatItemCountStatus(int count);
/// Status field 2, "Position: %VIDEOPOSITION%" with the time as "%M:%S".
MED_EXPORT wxString formatPositionStatus(double seconds);
/// Status field 3, "Duration: %VIDEODURATION%" with the time as "%M:%S".
MED_EXPORT wxString formatDurationStatus(double seconds);
/// Status field 0: empty for 0 (or less), else "Creating previews: %COUNT% items left".
MED_EXPORT wxString formatPreviewStatus(int pending);
/// The message of the pictures the thumbnail resolver could not read, one name a line.
MED_EXPORT wxString formatFailedFilesMessage(const wxArrayString& files);
MED_EXPORT wxString failedFilesCaption();
/// The message of added files that could not be opened: the explanation, then each file's
/// full name followed by "\n".
MED_EXPORT wxString formatNotOpenedFilesMessage(const wxArrayString& names);
/// The message of files not added to a slideshow: those that could not be read under
/// `formatNotOpenedFilesMessage`, then those whose names are not of pictures under their
/// own explanation ("The slideshow takes pictures only. ..."), each name followed by "\n".
/// Either list may be empty.
MED_EXPORT wxString formatNotAddedFilesMessage(const wxArrayString& unreadable,
                                               const wxArrayString& notPictures);
MED_EXPORT wxString notOpenedFilesCaption();
/// The message of a graphics adapter the engine cannot render with.
MED_EXPORT wxString formatNoGraphicsAdapterMessage();
/// "Description (*.ext)|*.ext|All files (*.*)|*.*".
MED_EXPORT wxString formatProjectFileFilter(const wxString& description, const wxString& extension);
/// One entry: "*" + extension.
MED_EXPORT wxArrayString makeProjectFileWildcards(const wxString& extension);
/// Whether the lower-cased `fileName` ends with one of `suffixes` (given in lower case).
MED_EXPORT bool hasAnySuffix(const wxArrayString& suffixes, const wxString& fileName);

}  // namespace med
