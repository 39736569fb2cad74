// med/production/wizard/target_file_names.h: the production wizard's rules for the
// target file's name and the write speeds' texts. The target-file page and
// the save dialog live with the wizard.
#pragma once

#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// The path the production writes: `path` with "." and `extension` appended
/// unless it already ends in that extension (case-sensitive), so a.avi with
/// mp4 gives a.avi.mp4.
MED_PRODUCTION_EXPORT wxString targetFileName(const wxString& path, const wxString& extension);
/// The path the target-file page shows: a well-formed file name's extension
/// replaced by `extension` (a.avi with mp4 gives a.mp4); anything else
/// unchanged.
MED_PRODUCTION_EXPORT wxString withProfileExtension(const wxString& path,
                                                    const wxString& extension);
/// A write speed as the burner page lists it: "4.0x", "16.0x".
MED_PRODUCTION_EXPORT wxString formatWriteSpeed(double speed);

}  // namespace med
