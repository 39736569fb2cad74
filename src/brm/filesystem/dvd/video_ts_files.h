// brm/filesystem/dvd/video_ts_files.h: moving the movie engine's DVD video files from its
// temporary folder into the output folder's VIDEO_TS.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include "peru/string.h"

namespace peru {
class IArray;
class IURI;
}  // namespace peru

namespace brm::filesystem::dvd {

/// Moves every file of `tempFolder` whose name begins with "VTS_" or "VIDEO_" into
/// `outputPath`/VIDEO_TS (which must exist), replacing files of the same name, in the folder
/// cursor's order (by name, ignoring case), and appends "VIDEO_TS/<name>" to `createdFiles`
/// (may be null) after each move. Other entries stay. A rename where the file system allows
/// it, else a copy and a delete; the base library's file errors pass through.
BRM_FILESYSTEM_DVD_EXPORT void moveVideoTsFiles(const peru::IURI* tempFolder,
                                                const peru::String& outputPath,
                                                peru::IArray* createdFiles);

}  // namespace brm::filesystem::dvd
